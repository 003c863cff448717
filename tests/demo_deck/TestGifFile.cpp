// The GIF writer, read back with giflib.

#include "common/pictures/GifFile.h"
#include "tests/demo_deck/Helpers.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Alpha values 0, 100, 200 and 255 test the half-alpha cut; the opaque pixels use three distinct
// colours, with red and blue each appearing twice.
QImage Fixture() {
    // Row 0: clear, red, red, blue; row 1: faint (alpha below half), green (alpha above half), clear, blue.
    QImage image(4, 2, QImage::Format_ARGB32);
    const QRgb rows[2][4] = {
        {qRgba(0, 0, 0, 0), qRgba(255, 0, 0, 255), qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 255)},
        {qRgba(9, 9, 9, 100), qRgba(0, 200, 0, 200), qRgba(255, 255, 255, 0), qRgba(0, 0, 255, 255)},
    };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, rows[y][x]);
    return image;
}

// Every pixel gets its own colour because (x % 256, x / 256) never repeats; below 256 columns the
// green is always 0.
QImage Gradient(int colours) {
    QImage image(colours, 1, QImage::Format_RGB32);
    for (int x = 0; x < colours; ++x)
        image.setPixel(x, 0, qRgb(x % 256, x / 256, 7));
    return image;
}

} // namespace

TEST(GifFile, KeepsEveryColourAndMakesLowAlphaTransparent) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("back.gif"));
    // An empty string means the writer succeeded.
    ASSERT_EQ(WriteTransparentGif(path, Fixture()), QString());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The header must be GIF89a, the GIF version that carries the graphics control extension
    // holding the transparent index.
    EXPECT_EQ(file.read(6), QByteArray("GIF89a"));

    const TGifPicture gif = ReadGif(path);
    ASSERT_TRUE(gif.Error.isEmpty()) << gif.Error.toStdString();
    ASSERT_EQ(gif.Width, 4);
    ASSERT_EQ(gif.Height, 2);
    // The fixture has clear pixels, so the writer must have declared a transparent index.
    ASSERT_NE(gif.TransparentIndex, NO_TRANSPARENT_COLOR);

    const struct {
        int X, Y;
        bool Transparent;
        QRgb Colour;
    } expected[] = {
        {0, 0, true, 0},
        {1, 0, false, qRgb(255, 0, 0)},
        {2, 0, false, qRgb(255, 0, 0)},
        {3, 0, false, qRgb(0, 0, 255)},
        {0, 1, true, 0},
        {1, 1, false, qRgb(0, 200, 0)},
        {2, 1, true, 0},
        {3, 1, false, qRgb(0, 0, 255)},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(std::to_string(e.X) + "," + std::to_string(e.Y));
        const int index = gif.At(e.X, e.Y);
        // Transparent pixels are checked by index only; the palette colour behind that index is
        // not compared.
        EXPECT_EQ(index == gif.TransparentIndex, e.Transparent);
        if (!e.Transparent) {
            // Opaque pixels must keep their exact RGB; the green with alpha 200 comes back as (0,
            // 200, 0).
            EXPECT_EQ(gif.Palette.at(size_t(index)), e.Colour);
        }
    }
}

// One palette entry is the transparent colour, so 255 opaque colours fit and 256 do not; the
// writer refuses rather than change a colour.
TEST(GifFile, HoldsAtMost255OpaqueColours) {
    QTemporaryDir dir;
    const QString fits = dir.filePath(QStringLiteral("fits.gif"));
    ASSERT_EQ(WriteTransparentGif(fits, Gradient(255)), QString());
    const TGifPicture gif = ReadGif(fits);
    ASSERT_TRUE(gif.Error.isEmpty());
    // Each of the 255 pixels must map to its own exact colour, so no two were merged or rounded.
    for (int x = 0; x < 255; ++x)
        ASSERT_EQ(gif.Palette.at(size_t(gif.At(x, 0))), qRgb(x, 0, 7)) << x;

    const QString many = dir.filePath(QStringLiteral("many.gif"));
    // The 256th colour leaves no room for the transparent entry, so an error must come back.
    EXPECT_FALSE(WriteTransparentGif(many, Gradient(256)).isEmpty());
    // A refused write must not leave a partial file behind.
    EXPECT_FALSE(QFile::exists(many));
}

TEST(GifFile, SaysWhyAFileCannotBeWritten) {
    QTemporaryDir dir;
    // The folder missing does not exist inside the temporary directory, so opening the file fails.
    const QString path = dir.filePath(QStringLiteral("missing/back.gif"));
    const QString error = WriteTransparentGif(path, Fixture());
    // The message must begin with the path so the user can see which file failed.
    EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
}

TEST(GifFile, TakesTheSamePermissionsAsAnyOtherNewFile) {
    QTemporaryDir dir;
    const QString gif = dir.filePath(QStringLiteral("back.gif"));
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    ASSERT_EQ(WriteTransparentGif(gif, Fixture()), QString());
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Under the usual umask 022 both are readable by everyone; under any umask they agree.
    EXPECT_EQ(QFileInfo(gif).permissions(), QFileInfo(other).permissions());
    // The owner must at least be able to read the GIF back.
    EXPECT_TRUE(QFileInfo(gif).permissions() & QFileDevice::ReadOwner);
}
