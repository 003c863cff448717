#include "viewer/window/WindowPlace.h"

#include <algorithm>

namespace {

// Centred in the span, or at its start when the length does not fit.
int Centred(int start, int span, int length) {
    return start + std::max(0, (span - length) / 2);
}

} // namespace

TWindowPlace FittedWindow(const QSize& designedClient, const QSize& minClient, const QSize& maxClient,
                          const QMargins& frame, const QRect& available) {
    const QSize room = available.size().shrunkBy(frame);
    const QSize client = designedClient.boundedTo(room).boundedTo(maxClient).expandedTo(minClient);
    const QSize outer = client.grownBy(frame);
    return {{Centred(available.left(), available.width(), outer.width()),
             Centred(available.top(), available.height(), outer.height())},
            client};
}
