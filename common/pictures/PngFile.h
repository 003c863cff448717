#pragma once
// PNG output for large pictures (the viewer's whole page, up to 4096 x 16384): its rows filtered by
// their left neighbours and compressed fast, in parts side by side, one for each core (up to four). On
// a page of card pictures it takes a fraction of Qt's own writer's time (bench/pictures).

#include <QByteArray>
#include <QImage>
#include <QString>

// The picture in PNG, as RGB without alpha (a picture with alpha loses it, as in a conversion to
// QImage::Format_RGB888); empty for a null picture, or where there was no memory to make it.
QByteArray PngBytes(const QImage& picture);

// Writes the picture in PNG to `fileName` at once or not at all. Returns an empty text, or why nothing
// was written.
QString WritePngFile(const QString& fileName, const QImage& picture);
