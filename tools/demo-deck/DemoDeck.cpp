/*
 * Draws the demo deck's card pictures and writes them as files. DemoPictureSets turns the deck
 * registry into one entry per picture set, with the set's folder, its deck and its colour.
 * WriteDemoDeck walks those entries and, for each set, draws a back as number 0, then a face for
 * every card number, then a transparent GIF outline. A face picks its name size with
 * NamePixelSize, which tries fonts from large to small against the name box. The set list is built
 * on the first call and shared by every later call.
 */
#include "tools/demo-deck/DemoDeck.h"

#include "common/pictures/GifFile.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

const QRect kNumberBox(4, 8, kCardWidth - 8, 32);
// The name's box is 74 × 60 pixels on a 90-pixel card, below the rule drawn at y 44. NamePixelSize
// measures against it, and the face clips to it.
const QRect kNameBox(8, 50, kCardWidth - 16, 60);
const QRect kSetLabelBox(4, kCardHeight - 24, kCardWidth - 8, 16);
constexpr int kLargestNamePixels = 14;
constexpr int kFrame = 5;
const QColor kInk(30, 30, 30);

// The colour mixed with white; amount 1 is white.
QColor Tint(const QColor& colour, double amount) {
    // Moves each channel the given share of the way to 255 and truncates. Red 30 at amount 0.75
    // gives 30 + 225 × 0.75 = 198.75, which becomes 198.
    auto mix = [amount](int c) { return int(c + (255 - c) * amount); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

QFont CardFont(int pixels) {
    // Liberation Sans comes with the build's packages, so every machine draws the same deck; it is
    // narrow enough for the longest names at a readable size.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// The last part of the set's folder: tells the sets of one deck apart on the card itself.
QString SetLabel(const TDemoSet& set) {
    // "len/leno1" gives "leno1"; a folder without a slash is returned whole.
    return set.Folder.section(QLatin1Char('/'), -1);
}

} // namespace

const std::vector<TDemoSet>& DemoPictureSets() {
    // Built on the first call only, in the registry's order: deck by deck, then set by set within
    // each deck.
    static const std::vector<TDemoSet> sets = [] {
        std::vector<TDemoSet> all;
        for (const TDeck& deck : Decks())
            for (const TPictureSet& set : deck.Sets)
                all.push_back({set.Folder, &deck, QColor(QRgb(set.DemoColour))});
        return all;
    }();
    return sets;
}

int NamePixelSize(const QString& name) {
    // Tries the six sizes 14, 13, …, 9 with word wrap inside the box's width. The first size whose
    // wrapped text also fits the box's height wins.
    for (int pixels = kLargestNamePixels; pixels >= kSmallestNamePixels; --pixels) {
        const QRect needed =
            QFontMetrics(CardFont(pixels)).boundingRect(kNameBox, Qt::AlignCenter | Qt::TextWordWrap, name);
        if (needed.width() <= kNameBox.width() && needed.height() <= kNameBox.height())
            return pixels;
    }
    return 0;
}

QImage DrawCardFace(const TDemoSet& set, int number, const QString& name) {
    QImage image(kCardWidth, kCardHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(image.rect(), set.Colour);
    painter.fillRect(image.rect().adjusted(kFrame, kFrame, -kFrame, -kFrame), Tint(set.Colour, 0.75));

    painter.setPen(set.Colour);
    painter.setFont(CardFont(24));
    painter.drawText(kNumberBox, Qt::AlignCenter, QString::number(number));
    painter.drawLine(14, 44, kCardWidth - 15, 44);
    painter.setFont(CardFont(9));
    painter.drawText(kSetLabelBox, Qt::AlignCenter, SetLabel(set));

    // A name too long even at the smallest size is still drawn, clipped, rather than left out.
    painter.setPen(kInk);
    // NamePixelSize returns 0 for a name that never fits; std::max turns that into the smallest
    // size, 9.
    painter.setFont(CardFont(std::max(NamePixelSize(name), kSmallestNamePixels)));
    // The clip keeps wrapped lines that run past the box from painting over the frame and the set
    // label.
    painter.setClipRect(kNameBox);
    painter.drawText(kNameBox, Qt::AlignCenter | Qt::TextWordWrap, name);
    return image;
}

QImage DrawCardBack(const TDemoSet& set) {
    QImage image(kCardWidth, kCardHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), set.Colour);

    const QRect inner = image.rect().adjusted(kFrame + 2, kFrame + 2, -kFrame - 2, -kFrame - 2);
    const QColor light = Tint(set.Colour, 0.45);
    painter.save();
    painter.setClipRect(inner);
    painter.setPen(QPen(light, 1));
    // Diagonals 10 pixels apart, in both directions, make the lattice. Offsets run from -135 to
    // 224, so lines that start left of the card or end right of it still cross every part of it;
    // the clip keeps them inside the frame.
    for (int offset = -kCardHeight; offset < kCardWidth + kCardHeight; offset += 10) {
        painter.drawLine(offset, 0, offset + kCardHeight, kCardHeight);
        painter.drawLine(offset, kCardHeight, offset + kCardHeight, 0);
    }
    // Drops the clip, so the border drawn next is not cut along the clip's edge.
    painter.restore();
    painter.setPen(QPen(light, 2));
    painter.drawRect(inner);

    // A 44-pixel circle centred on the card: 90/2 − 22 = 23 and 135/2 − 22 = 45.
    const QRect medallion(kCardWidth / 2 - 22, kCardHeight / 2 - 22, 44, 44);
    painter.setBrush(Tint(set.Colour, 0.75));
    painter.drawEllipse(medallion);
    painter.setPen(set.Colour);
    painter.setFont(CardFont(10));
    painter.drawText(medallion, Qt::AlignCenter, SetLabel(set));
    return image;
}

QImage DrawTransparentBack(const TDemoSet& set) {
    QImage image(kCardWidth, kCardHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Plain rectangles without smoothing: a GIF has one transparent colour and no partial alpha.
    QPainter painter(&image);
    constexpr int line = 2;
    painter.fillRect(0, 0, kCardWidth, line, set.Colour);
    painter.fillRect(0, kCardHeight - line, kCardWidth, line, set.Colour);
    painter.fillRect(0, 0, line, kCardHeight, set.Colour);
    painter.fillRect(kCardWidth - line, 0, line, kCardHeight, set.Colour);
    return image;
}

QString WriteDemoDeck(const QString& root) {
    for (const TDemoSet& set : DemoPictureSets()) {
        const QString folder = root + QLatin1Char('/') + set.Folder;
        if (!QDir().mkpath(folder))
            return folder + QStringLiteral(": cannot make the folder");
        // Number 0 is the back, 00.jpg, so a deck of N cards gets N + 1 JPEGs.
        for (int number = 0; number <= set.Deck->CardCount(); ++number) {
            const QImage picture =
                number == 0 ? DrawCardBack(set) : DrawCardFace(set, number, set.Deck->CardName(number));
            const QString path = folder + QLatin1Char('/') + CardPictureFile(number);
            // The first failure ends the whole run; folders and pictures already written stay in
            // place.
            if (!picture.save(path, "JPG", 90))
                return path + QStringLiteral(": cannot write the picture");
        }
        const QString error =
            WriteTransparentGif(folder + QLatin1Char('/') + TransparentBackFile(), DrawTransparentBack(set));
        if (!error.isEmpty())
            return error;
    }
    return {};
}
