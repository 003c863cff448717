/*
 * Holds the fixed document head and the nine colour schemes in tables built once, on first use.
 * Each scheme's body line is assembled from its text and background colours, and the background is
 * also kept on its own for the display.
 */
#include "viewer/core/ColourSchemes.h"

const QString kHeadText =
    QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
                   "<html>\r\n<head>\r\n<title>Vivevovuzedera in HTML</title>\r\n</head>\r\n");

namespace {

// The caption is the button's designed Dutch text, which the viewer window translates.
TColourScheme Scheme(int number, const char* caption, const char16_t* text, const char16_t* background) {
    const QString backgroundColour = QString::fromUtf16(background);
    return {number, QString::fromUtf8(caption),
            QStringLiteral("<body style=\"color:") + QString::fromUtf16(text) +
                QStringLiteral("; background-color:") + backgroundColour + QStringLiteral(";\">"),
            backgroundColour};
}

} // namespace

const std::array<TColourScheme, kColourSchemeCount>& ColourSchemes() {
    // QT_TRANSLATE_NOOP only marks each caption for translation under the context "TForm1"; the
    // stored caption stays the Dutch text.
    static const std::array<TColourScheme, kColourSchemeCount> schemes = {
        Scheme(1, QT_TRANSLATE_NOOP("TForm1", "Crème"), u"#B08000", u"#FFFBF0"),
        Scheme(2, QT_TRANSLATE_NOOP("TForm1", "MosGroen"), u"#74743A", u"#D1D1A5"),
        Scheme(3, QT_TRANSLATE_NOOP("TForm1", "Grijs"), u"#696969", u"#E6E6E6"),
        Scheme(4, QT_TRANSLATE_NOOP("TForm1", "Mint"), u"#3A7474", u"#C4E1E1"),
        Scheme(5, QT_TRANSLATE_NOOP("TForm1", "Blauw"), u"#0054A8", u"#D7EBFF"),
        Scheme(6, QT_TRANSLATE_NOOP("TForm1", "Roze"), u"#AD0AAD", u"#FEEDFE"),
        Scheme(7, QT_TRANSLATE_NOOP("TForm1", "WIT"), u"#000000", u"#FFFFFF"),
        Scheme(8, QT_TRANSLATE_NOOP("TForm1", "ZWART"), u"#FFFFFF", u"#000000"),
        Scheme(9, QT_TRANSLATE_NOOP("TForm1", "Sepia"), u"#522B1C", u"#BB9F82"),
    };
    return schemes;
}

const TColourScheme& ColourScheme(int number) {
    // There is no check of its own: std::array::at throws std::out_of_range for any number outside
    // 1..9.
    return ColourSchemes().at(size_t(number - 1));
}

const std::array<int, kColourSchemeCount>& ColourSchemeScreenOrder() {
    // Each scheme number appears exactly once.
    static const std::array<int, kColourSchemeCount> order = {1, 2, 4, 5, 6, 9, 3, 7, 8};
    return order;
}
