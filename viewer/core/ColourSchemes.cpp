#include "viewer/core/ColourSchemes.h"

const QString kHeadText =
    QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
                   "<html>\r\n<head>\r\n<title>Vivevovuzedera in HTML</title>\r\n</head>\r\n");

namespace {

TColourScheme Scheme(int number, const char16_t* caption, const char16_t* text, const char16_t* background) {
    const QString backgroundColour = QString::fromUtf16(background);
    return {number, QString::fromUtf16(caption),
            QStringLiteral("<body style=\"color:") + QString::fromUtf16(text) +
                QStringLiteral("; background-color:") + backgroundColour + QStringLiteral(";\">"),
            backgroundColour};
}

} // namespace

const std::array<TColourScheme, kColourSchemeCount>& ColourSchemes() {
    static const std::array<TColourScheme, kColourSchemeCount> schemes = {
        Scheme(1, u"Crème", u"#B08000", u"#FFFBF0"), Scheme(2, u"MosGroen", u"#74743A", u"#D1D1A5"),
        Scheme(3, u"Grijs", u"#696969", u"#E6E6E6"), Scheme(4, u"Mint", u"#3A7474", u"#C4E1E1"),
        Scheme(5, u"Blauw", u"#0054A8", u"#D7EBFF"), Scheme(6, u"Roze", u"#AD0AAD", u"#FEEDFE"),
        Scheme(7, u"WIT", u"#000000", u"#FFFFFF"),   Scheme(8, u"ZWART", u"#FFFFFF", u"#000000"),
        Scheme(9, u"Sepia", u"#522B1C", u"#BB9F82"),
    };
    return schemes;
}

const TColourScheme& ColourScheme(int number) {
    return ColourSchemes().at(size_t(number - 1));
}

const std::array<int, kColourSchemeCount>& ColourSchemeScreenOrder() {
    static const std::array<int, kColourSchemeCount> order = {1, 2, 4, 5, 6, 9, 3, 7, 8};
    return order;
}
