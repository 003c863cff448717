#pragma once
// Looking at what an export wrote: the colours in a picture, and the pages of a PDF as pictures.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QProcess>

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

// The pages of a PDF as poppler's pdftoppm draws them at 50 dots an inch, through files named after
// `prefix`; none when it cannot read the PDF.
inline QList<QImage> PdfPages(const QString& pdf, const QString& prefix) {
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {"-r", "50", "-png", pdf, prefix});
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
