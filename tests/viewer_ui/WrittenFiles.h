#pragma once
// What the window tests write for a window to show, each write checked: card pictures of one colour
// and files of given bytes.

#include "tests/shared/TestFiles.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QTest>

// The colours of the two cards most spreads of the tests show.
inline const QColor kCard1(220, 30, 30);
inline const QColor kCard2(30, 160, 60);

// A card picture of 60 × 100 pixels in one colour, a JPEG at full quality so that its colour stays
// exact, in its folder made where missing.
inline void WritePicture(const QString& name, const QColor& colour) {
    QVERIFY(QDir().mkpath(QFileInfo(name).absolutePath()));
    QImage picture(60, 100, QImage::Format_RGB32);
    picture.fill(colour);
    QVERIFY(picture.save(name, "JPG", 100));
}

inline void WriteFile(const QString& name, const QByteArray& bytes) {
    QVERIFY(WriteBytes(name, bytes));
}
