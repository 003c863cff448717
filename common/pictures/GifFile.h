#pragma once
// GIF output for the transparent card back; QImage cannot write GIF, so giflib does.

#include <QImage>
#include <QString>

// Writes the image as a GIF89a with one transparent colour: every pixel whose alpha is below half
// becomes transparent, every other pixel keeps its colour (alpha dropped). An image of more than
// 255 opaque colours is refused, since the picture must come out exactly as drawn. Returns an
// empty string, or why the file could not be written.
QString WriteTransparentGif(const QString& path, const QImage& image);
