/*
 * Reads a GIF back with giflib and measures how far two pictures differ, for the demo-deck tests.
 * ReadGif fills a TGifPicture from the first image only; when the file cannot be opened or decoded
 * it sets Error and leaves the sizes at zero and the vectors empty. At then indexes Indices row by
 * row. ClearlyDifferentPixels, MeanColour and ColourDistance first convert to RGB32, so any QImage
 * format compares the same way, and they look only at red, green and blue, never at alpha.
 */
#pragma once
// Small helpers for the demo-deck tests: reading GIFs back with giflib and comparing pictures.

#include "tests/shared/QStringPrinting.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <gif_lib.h>

#include <ostream>
#include <vector>

// A GIF as giflib reads it: the first image's palette indices, its palette and the transparent index.
struct TGifPicture {
    // Check this before any other field: on failure Width and Height stay 0 and Palette and
    // Indices stay empty.
    QString Error; // empty when the file was read
    int Width = 0;
    int Height = 0;
    // Stays NO_TRANSPARENT_COLOR when image 0 has no graphics control block.
    int TransparentIndex = NO_TRANSPARENT_COLOR;
    std::vector<QRgb> Palette;
    std::vector<int> Indices;
    // Row-major with no bounds check, so x must be below Width and y below Height; in a 4 by 2
    // picture, At(1, 1) reads Indices[5].
    int At(int x, int y) const { return Indices[size_t(y) * size_t(Width) + size_t(x)]; }
};

inline TGifPicture ReadGif(const QString& path) {
    TGifPicture picture;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (!gif) {
        picture.Error = QString::fromLatin1(GifErrorString(error));
        return picture;
    }
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1) {
        picture.Error = QStringLiteral("cannot read the image");
    } else {
        const SavedImage& image = gif->SavedImages[0];
        picture.Width = image.ImageDesc.Width;
        picture.Height = image.ImageDesc.Height;
        // A local colour map wins over the global one; with neither, Palette stays empty and no
        // index can be looked up in it.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        for (int i = 0; map && i < map->ColorCount; ++i)
            picture.Palette.push_back(qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
        GraphicsControlBlock control;
        if (DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK)
            picture.TransparentIndex = control.TransparentColor;
        picture.Indices.assign(image.RasterBits, image.RasterBits + picture.Width * picture.Height);
    }
    // Closed on both paths, and only after the raster has been copied out, because SavedImages
    // belongs to gif.
    DGifCloseFile(gif, &error);
    return picture;
}

// Pixels that differ clearly in some channel; JPEG noise stays well below the threshold.
inline int ClearlyDifferentPixels(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    // A size mismatch counts as every pixel of the left image differing.
    if (left.size() != right.size())
        return left.width() * left.height();
    int count = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            // A pixel counts only when some channel moves by more than 96: red 200 against 100
            // differs by 100 and counts, while a shift of 20 does not.
            if (qAbs(qRed(p) - qRed(q)) > 96 || qAbs(qGreen(p) - qGreen(q)) > 96 ||
                qAbs(qBlue(p) - qBlue(q)) > 96)
                ++count;
        }
    return count;
}

inline QRgb MeanColour(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 red = 0, green = 0, blue = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = rgb.pixel(x, y);
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
        }
    // The sums are 64-bit so large images cannot overflow; each channel's mean is its sum divided
    // by the pixel count.
    const qint64 n = qint64(rgb.width()) * rgb.height();
    return qRgb(int(red / n), int(green / n), int(blue / n));
}

// The city-block distance over the three channels, from 0 to 765; (10, 20, 30) against black gives
// 60.
inline int ColourDistance(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}
