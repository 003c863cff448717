/*
 * Turns an image into an indexed GIF89a with giflib. A first pass gives every pixel a palette
 * slot, slot 0 for transparency and each new opaque colour the next free slot. The palette is then
 * padded to a power of two and the file is written as screen descriptor, graphics control
 * extension, image descriptor and rows, in that order. The descriptor is opened here and handed to
 * giflib, whose handle closes it on every return after that.
 */
#include "common/pictures/GifFile.h"

#include <QFile>
#include <QHash>

#include <gif_lib.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// With slot 0 reserved, 255 opaque colours fill a 256-entry palette, the most an 8-bit index can
// address.
constexpr int kMaxOpaqueColours = 255; // index 0 is the transparent colour

// Closes the giflib handle, and with it the descriptor, on the early returns; the close's error
// code is ignored there.
struct TGifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

QString GifError(int code) {
    const char* text = GifErrorString(code);
    return QString::fromLatin1(text ? text : "unknown GIF error");
}

// The smallest power of two not below the count, and at least 2: 1 colour gives 2, 3 give 4, 256
// give 256.
int PaletteSizeFor(int colours) {
    int size = 2;
    while (size < colours)
        size *= 2;
    return size;
}

} // namespace

QString WriteTransparentGif(const QString& path, const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();

    std::vector<GifPixelType> pixels(size_t(width) * size_t(height));
    QHash<QRgb, int> index;
    std::vector<GifColorType> colours{{0, 0, 0}};
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            int slot = 0;
            // Alpha 128 and above is opaque; the check comes before the lookup, so transparent
            // pixels never add a palette entry.
            if (qAlpha(line[x]) >= 128) {
                // Alpha is forced to full, so colours that differ only in alpha share one slot.
                const QRgb rgb = line[x] | 0xff000000u;
                auto found = index.constFind(rgb);
                if (found == index.constEnd()) {
                    // colours.size() counts slot 0 too: at 256, 255 opaque colours are already in,
                    // and a new one is refused.
                    if (int(colours.size()) > kMaxOpaqueColours)
                        return QStringLiteral("%1: more than %2 colours").arg(path).arg(kMaxOpaqueColours);
                    found = index.insert(rgb, int(colours.size()));
                    colours.push_back(
                        {GifByteType(qRed(rgb)), GifByteType(qGreen(rgb)), GifByteType(qBlue(rgb))});
                }
                slot = *found;
            }
            pixels[size_t(y) * size_t(width) + size_t(x)] = GifPixelType(slot);
        }
    }
    // The padding entries are black and no pixel uses them.
    colours.resize(size_t(PaletteSizeFor(int(colours.size()))), GifColorType{0, 0, 0});

    // Opened here rather than by giflib, which makes the file readable by its owner only: the deck's
    // pictures take the umask's permissions, as every other file of the deck does.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    int error = 0;
    // Once opened, closing the handle closes the descriptor.
    std::unique_ptr<GifFileType, TGifCloser> gif(EGifOpenFileHandle(descriptor, &error));
    if (!gif) {
        ::close(descriptor);
        return QStringLiteral("%1: %2").arg(path, GifError(error));
    }
    // Transparency lives in a graphics control extension, which GIF87a lacks.
    EGifSetGifVersion(gif.get(), true);

    ColorMapObject* map = GifMakeMapObject(int(colours.size()), colours.data());
    if (!map)
        return QStringLiteral("%1: no colour map").arg(path);
    // 8 is the colour resolution and 0 the background slot, which is the transparent one.
    const int described = EGifPutScreenDesc(gif.get(), width, height, 8, 0, map);
    GifFreeMapObject(map);
    if (described == GIF_ERROR)
        return QStringLiteral("%1: %2").arg(path, GifError(gif->Error));

    // Fields are disposal, user input, delay and transparent index: slot 0 is transparent and
    // there is no delay.
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, 0};
    GifByteType extension[4];
    const size_t extensionLength = EGifGCBToExtension(&control, extension);
    // The image has no local colour map and is not interlaced, so its rows go top to bottom with
    // the global palette.
    if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(extensionLength), extension) == GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) == GIF_ERROR)
        return QStringLiteral("%1: %2").arg(path, GifError(gif->Error));
    for (int y = 0; y < height; ++y)
        if (EGifPutLine(gif.get(), &pixels[size_t(y) * size_t(width)], width) == GIF_ERROR)
            return QStringLiteral("%1: %2").arg(path, GifError(gif->Error));

    // Released first so the deleter does not close a second time, and so a failing close is
    // reported rather than ignored.
    GifFileType* open = gif.release();
    if (EGifCloseFile(open, &error) == GIF_ERROR)
        return QStringLiteral("%1: %2").arg(path, GifError(error));
    return {};
}
