// Waits until the X screen shows cards of a demo picture set: enough pixels in the set's colour for
// a given number of cards drawn by the demo deck. What the user sees decides, not how the viewer
// got there.
//   package_screen_probe SET CARDS SECONDS     e.g. len/leno1 9 60
// Exit status 0 when the screen shows them within the time, 1 when not, 2 for wrong arguments.

#include "tools/demo-deck/DemoDeck.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

// JPEG and scaling shift the colours a little.
bool Near(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) <= 24 && std::abs(qGreen(pixel) - colour.green()) <= 24 &&
           std::abs(qBlue(pixel) - colour.blue()) <= 24;
}

qint64 CountNear(const QImage& picture, const QColor& colour) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += Near(line[x], colour) ? 1 : 0;
    }
    return count;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool cardsOk = false, secondsOk = false;
    const int cards = args.value(2).toInt(&cardsOk);
    const int seconds = args.value(3).toInt(&secondsOk);
    const TDemoSet* set = nullptr;
    for (const TDemoSet& candidate : DemoPictureSets())
        if (candidate.Folder == args.value(1))
            set = &candidate;
    if (args.size() != 4 || !set || !cardsOk || !secondsOk || cards < 1) {
        std::fprintf(stderr, "usage: package_screen_probe SET CARDS SECONDS\n");
        return 2;
    }

    const qint64 perCard = CountNear(DrawCardFace(*set, 1, set->Deck->CardName(1)), set->Colour);
    const qint64 wanted = perCard * cards;
    qint64 seen = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < seconds * 1000LL) {
        seen = CountNear(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), set->Colour);
        if (seen >= wanted) {
            std::printf("the screen shows %lld cards' worth of %s after %lld ms\n", seen / perCard,
                        qPrintable(set->Folder), timer.elapsed());
            return 0;
        }
        QThread::msleep(250);
    }
    std::printf("the screen shows %lld of the %lld pixels of %d cards of %s\n", seen, wanted, cards,
                qPrintable(set->Folder));
    return 1;
}
