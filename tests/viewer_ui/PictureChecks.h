#pragma once
// Looking at what an export wrote: the colours in a picture, and the pages of a PDF as pictures.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QString>

inline bool NearColour(const QColor& a, const QColor& b, int tolerance) {
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// How many pixels of the picture have about the colour.
inline int CountNear(const QImage& picture, const QColor& colour, int tolerance) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += NearColour(picture.pixelColor(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

// Where the picture's last column or last row is not about `colour`: a picture that holds its whole page
// shows only the page's background there. Empty when both are.
inline QString EdgesOtherThan(const QImage& picture, const QColor& colour, int tolerance) {
    if (picture.isNull())
        return QStringLiteral("no picture");
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    for (int y = 0; y <= bottom; ++y)
        if (!NearColour(picture.pixelColor(right, y), colour, tolerance))
            return QStringLiteral("the last column at row %1 of %2 is %3")
                .arg(y)
                .arg(picture.height())
                .arg(picture.pixelColor(right, y).name());
    for (int x = 0; x <= right; ++x)
        if (!NearColour(picture.pixelColor(x, bottom), colour, tolerance))
            return QStringLiteral("the last row at column %1 of %2 is %3")
                .arg(x)
                .arg(picture.width())
                .arg(picture.pixelColor(x, bottom).name());
    return {};
}

// The pages of a PDF as poppler's pdftoppm draws them at `dotsPerInch` (50 unless given), through files
// named after `prefix`; none when it cannot read the PDF.
inline QList<QImage> PdfPages(const QString& pdf, const QString& prefix, int dotsPerInch = 50) {
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {"-r", QString::number(dotsPerInch), "-png", pdf, prefix});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    const QFileInfo name(prefix);
    QList<QImage> pages;
    for (const QString& page :
         QDir(name.absolutePath())
             .entryList({name.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
        pages << QImage(name.absoluteDir().filePath(page));
    return pages;
}

// How a page's content ends on the right of a sheet: the last column that holds more than a speck of
// something other than the page's colour, the columns of page colour after it up to the paper's edge,
// and how many pixels of that column are not the page's colour (a table's right border runs down it).
struct TRightEdge {
    int Column = -1;
    int Margin = 0;
    int Drawn = 0;
};

inline TRightEdge RightEdge(const QImage& sheet, const QColor& pageColour) {
    TRightEdge edge;
    for (int x = sheet.width() - 1; x >= 0 && edge.Column < 0; --x) {
        int drawn = 0;
        for (int y = 0; y < sheet.height(); ++y)
            drawn += NearColour(sheet.pixelColor(x, y), pageColour, 40) ? 0 : 1;
        if (drawn > 3)
            edge = {x, sheet.width() - 1 - x, drawn};
    }
    return edge;
}
