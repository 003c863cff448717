// The threaded PNG writer: what it writes reads back as the picture, by the format's own rules and by
// Qt's reader, across the sizes that split its rows into parts; and a file it cannot write is said so,
// with the old file kept.

#include "common/pictures/PngFile.h"

#include "tests/common_text/FullDisk.h"
#include "tests/shared/QStringPrinting.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cerrno>

#include <zlib.h>

namespace {

// What is wrong with a PNG file of a picture of `size` in 8-bit RGB, read by the format's own rules: its
// signature, its chunks with their lengths and CRC-32s, the header first and the end last, and the one
// zlib stream of its IDAT chunks, whose Adler-32 zlib checks, holding a filter byte and the pixels of
// each row, and nothing after it. Empty where nothing is.
QString PngProblem(const QByteArray& png, const QSize& size) {
    if (!png.startsWith("\x89PNG\r\n\x1a\n"))
        return QStringLiteral("no PNG signature");
    QStringList types;
    QByteArray header;
    QByteArray compressed;
    for (qsizetype at = 8; at < png.size();) {
        if (png.size() - at < 12)
            return QStringLiteral("a chunk cut short at %1").arg(at);
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        if (length > quint32(png.size() - at - 12))
            return QStringLiteral("a chunk at %1 longer than the file").arg(at);
        const QByteArray type = png.mid(at + 4, 4);
        const QByteArray data = png.mid(at + 8, length);
        const quint32 crc = qFromBigEndian<quint32>(png.constData() + at + 8 + length);
        const uLong computed = crc32(crc32(0, reinterpret_cast<const Bytef*>(type.constData()), 4),
                                     reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()));
        if (computed != crc)
            return QStringLiteral("the CRC of the chunk %1 at %2").arg(QString::fromLatin1(type)).arg(at);
        types << QString::fromLatin1(type);
        if (type == "IHDR")
            header = data;
        else if (type == "IDAT")
            compressed += data;
        at += 12 + qsizetype(length);
    }
    if (types.value(0) != QStringLiteral("IHDR") || types.count(QStringLiteral("IHDR")) != 1 ||
        types.constLast() != QStringLiteral("IEND") || types.count(QStringLiteral("IEND")) != 1)
        return QStringLiteral("chunks out of order: ") + types.join(u' ');
    QByteArray expectedHeader(8, '\0');
    qToBigEndian<quint32>(quint32(size.width()), expectedHeader.data());
    qToBigEndian<quint32>(quint32(size.height()), expectedHeader.data() + 4);
    expectedHeader.append("\x08\x02\x00\x00\x00", 5);
    if (header != expectedHeader)
        return QStringLiteral("the header ") + QString::fromLatin1(header.toHex());
    const qsizetype rowBytes = 1 + qsizetype(size.width()) * 3;
    QByteArray rows(rowBytes * size.height() + 1, '\0');
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return QStringLiteral("no zlib");
    stream.next_in = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_in = uInt(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(rows.data());
    stream.avail_out = uInt(rows.size());
    const int inflated = inflate(&stream, Z_FINISH);
    const QString zlibSays = QString::fromLatin1(stream.msg ? stream.msg : "");
    const uLong taken = stream.total_in, given = stream.total_out;
    inflateEnd(&stream);
    if (inflated != Z_STREAM_END)
        return QStringLiteral("the zlib stream: %1 %2").arg(inflated).arg(zlibSays);
    if (taken != uLong(compressed.size()))
        return QStringLiteral("%1 bytes after the zlib stream").arg(uLong(compressed.size()) - taken);
    if (given != uLong(rows.size() - 1))
        return QStringLiteral("%1 bytes of rows, not %2").arg(given).arg(rows.size() - 1);
    for (int y = 0; y < size.height(); ++y)
        if (quint8(rows[y * rowBytes]) > 4)
            return QStringLiteral("row %1 has the filter %2").arg(y).arg(quint8(rows[y * rowBytes]));
    return {};
}

// Noise, which compresses badly, beside a flat colour, which compresses well; more or less
// transparent where `alpha`.
QImage Drawn(const QSize& size, QImage::Format format, bool alpha) {
    QImage drawn(size, QImage::Format_ARGB32);
    quint32 noise = 12345;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(drawn.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            noise = noise * 1103515245u + 12345u;
            const quint32 opacity = alpha ? (noise & 0xFFu) << 24 : 0xFF000000u;
            line[x] = x < size.width() / 2 ? opacity | (noise >> 8) : (alpha ? 0x80FFFBF0u : 0xFFFFFBF0u);
        }
    }
    return drawn.convertToFormat(format);
}

QByteArray ReadFile(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

TEST(PngFile, TheBytesGiveThePictureBack) {
    const QImage::Format rgb32 = QImage::Format_RGB32, rgb888 = QImage::Format_RGB888;
    const struct {
        const char* What;
        QSize Size;
        QImage::Format Format;
        bool Alpha; // the picture's pixels more or less transparent
    } cases[] = {
        {"one pixel", QSize(1, 1), rgb32, false},
        {"one column", QSize(1, 700), rgb32, false},
        {"a few rows", QSize(300, 3), rgb32, false},
        // Rows enough for parts compressed side by side.
        {"many rows", QSize(257, 2049), rgb32, false},
        // The format that the viewer's whole-page picture is drawn in.
        {"one row, as drawn", QSize(701, 1), rgb888, false},
        {"two by two, as drawn", QSize(2, 2), rgb888, false},
        {"one row short of two parts", QSize(3, 511), rgb888, false},
        {"two parts exactly", QSize(3, 512), rgb888, false},
        {"parts of unequal rows", QSize(5, 1025), rgb888, false},
        {"odd sizes", QSize(1023, 777), rgb888, false},
        // The largest whole-page picture the viewer draws.
        {"the largest picture", QSize(4096, 16384), rgb888, false},
        // A picture with an alpha channel is written without it.
        {"alpha, opaque", QSize(33, 300), QImage::Format_ARGB32, false},
        {"alpha", QSize(333, 517), QImage::Format_ARGB32, true},
        {"alpha, premultiplied", QSize(641, 1281), QImage::Format_ARGB32_Premultiplied, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const QImage picture = Drawn(c.Size, c.Format, c.Alpha);
        const QByteArray png = PngBytes(picture);
        EXPECT_EQ(PngProblem(png, c.Size), QString());
        // Read back by Qt's own reader, which takes a picture of the largest size only above its usual
        // limit.
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(1024);
        const QImage back = QImage::fromData(png, "PNG");
        QImageReader::setAllocationLimit(limit);
        ASSERT_EQ(back.size(), c.Size);
        EXPECT_FALSE(back.hasAlphaChannel());
        // Every pixel's colour, exactly; an opaque picture as it was.
        EXPECT_TRUE(back.convertToFormat(rgb888) == picture.convertToFormat(rgb888));
        if (!c.Alpha) {
            EXPECT_TRUE(back.convertToFormat(picture.format()) == picture);
        }
    }
    EXPECT_TRUE(PngBytes(QImage()).isEmpty());
}

TEST(PngFile, TheFileIsThePictureAndItsFailuresAreSaid) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QImage picture = Drawn(QSize(40, 600), QImage::Format_RGB32, false);
    const QString name = folder.filePath("page.png");
    ASSERT_EQ(WritePngFile(name, picture), QString());
    EXPECT_EQ(ReadFile(name), PngBytes(picture));

    const QString missing = folder.filePath("no-such-folder/page.png");
    EXPECT_NE(WritePngFile(missing, picture), QString());
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_NE(WritePngFile(QStringLiteral("/dev/full"), picture), QString());
    EXPECT_FALSE(WritePngFile(folder.path(), picture).isEmpty());
    // A null picture has no PNG: nothing is written over the old file.
    EXPECT_FALSE(WritePngFile(name, QImage()).isEmpty());
    EXPECT_EQ(ReadFile(name), PngBytes(picture));
}

TEST(PngFile, AFullDiskIsSaidAndTheOldFileStays) {
    if (!OnFullDisk())
        return RunOnFullDisk();
    const QString folder = FullDiskFolder();
    const QString name = QDir(folder).filePath("page.png");
    ASSERT_TRUE(WriteFile(name, "old picture"));
    ASSERT_TRUE(FillDisk(folder));
    EXPECT_EQ(WritePngFile(name, Drawn(QSize(300, 700), QImage::Format_RGB32, false)),
              qt_error_string(ENOSPC));
    EXPECT_EQ(ReadFile(name), QByteArray("old picture"));
}
