#include "common/pictures/PngFile.h"

#include "common/text/AtomicSave.h"

#include <QBuffer>
#include <QImageWriter>
#include <QThread>

#include <algorithm>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include <zlib.h>

namespace {

// A PNG file's parts, as the format has them: numbers big-endian, and each chunk with its length and a
// CRC-32 of its type and data.
void AppendBigEndian(QByteArray& bytes, quint32 value) {
    const char big[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    bytes.append(big, 4);
}

void AppendChunk(QByteArray& png, const char* type, const QByteArray& data) {
    AppendBigEndian(png, quint32(data.size()));
    const qsizetype start = png.size();
    png.append(type, 4);
    png += data;
    AppendBigEndian(png, quint32(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + start),
                                       uInt(png.size() - start))));
}

// A picture's rows are compressed in parts of at least this many rows.
constexpr int kRowsPerPart = 256;

// Runs zlib's deflate() on `stream`'s input until it has taken all of it and, for a flush, given all of
// its output, into `out` from the stream's total so far; `out` grows where zlib needs more room.
bool Deflate(z_stream& stream, QByteArray& out, int flush) {
    for (;;) {
        if (qsizetype(stream.total_out) == out.size())
            out.resize(out.size() + 65536);
        stream.next_out = reinterpret_cast<Bytef*>(out.data()) + stream.total_out;
        stream.avail_out = uInt(out.size() - qsizetype(stream.total_out));
        const int result = deflate(&stream, flush);
        if (result == Z_STREAM_ERROR)
            return false;
        // A flush is whole once zlib leaves room unused; the last part once zlib says the stream ends.
        if (flush == Z_FINISH ? result == Z_STREAM_END : stream.avail_in == 0 && stream.avail_out != 0)
            return true;
        // No progress, with room to make it in.
        if (result == Z_BUF_ERROR && stream.avail_out != 0)
            return false;
    }
}

// Rows `from` to `to` of a picture in RGB888, filtered as PNG's "Sub" (each byte less the one a pixel
// before), which needs no other row, and compressed with zlib's level 2, fast for about the size of Qt's
// own writer, a row at a time. The part ends on a byte boundary (a full flush) where another follows, so
// that the parts join into one stream; the stream's Adler-32 is made of the parts' own.
struct TDeflated {
    QByteArray Bytes;
    uLong Adler = 0;
    size_t Length = 0;
    bool Ok = false;
};

TDeflated DeflatedRows(const QImage& rows, int from, int to, bool last) noexcept {
    TDeflated part;
    const size_t width = size_t(rows.width()) * 3;
    z_stream stream{};
    if (deflateInit2(&stream, 2, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return part;
    try {
        part.Length = (width + 1) * size_t(to - from);
        part.Adler = adler32(0, nullptr, 0);
        // Room for the whole part as zlib bounds it, and for the flush's empty block.
        part.Bytes.resize(qsizetype(deflateBound(&stream, uLong(part.Length)) + 16));
        std::vector<Bytef> row(width + 1);
        row[0] = 1; // the filter: Sub
        bool ok = true;
        for (int y = from; y < to && ok; ++y) {
            const uchar* in = rows.constScanLine(y);
            Bytef* out = row.data() + 1;
            for (size_t i = 0; i < 3 && i < width; ++i)
                out[i] = in[i];
            for (size_t i = 3; i < width; ++i)
                out[i] = Bytef(in[i] - in[i - 3]);
            part.Adler = adler32_z(part.Adler, row.data(), row.size());
            stream.next_in = row.data();
            stream.avail_in = uInt(row.size());
            ok = Deflate(stream, part.Bytes, y < to - 1 ? Z_NO_FLUSH : last ? Z_FINISH : Z_FULL_FLUSH);
        }
        part.Ok = ok && from < to;
        part.Bytes.resize(qsizetype(stream.total_out));
    } catch (const std::bad_alloc&) {
        part.Ok = false;
    }
    deflateEnd(&stream);
    return part;
}

// The picture in PNG by Qt's own writer, slower; empty where it fails.
QByteArray QtPngBytes(const QImage& rows) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "PNG").write(rows))
        return {};
    return buffer.data();
}

} // namespace

QByteArray PngBytes(const QImage& picture) {
    if (picture.isNull())
        return {};
    const QImage rows = picture.convertToFormat(QImage::Format_RGB888);
    if (rows.isNull())
        return {};
    // The rows in parts, one for each core (up to four), compressed side by side into one stream. A part
    // that no thread can be started for is compressed here.
    const int parts = std::max(1, std::min({QThread::idealThreadCount(), 4, rows.height() / kRowsPerPart}));
    std::vector<TDeflated> deflated(static_cast<size_t>(parts));
    {
        std::vector<std::thread> helpers;
        helpers.reserve(size_t(parts));
        for (int part = 0; part < parts; ++part) {
            const auto deflate = [&rows, &deflated, part, parts] {
                deflated[size_t(part)] =
                    DeflatedRows(rows, int(qint64(rows.height()) * part / parts),
                                 int(qint64(rows.height()) * (part + 1) / parts), part == parts - 1);
            };
            bool started = false;
            if (part < parts - 1) {
                try {
                    helpers.emplace_back(deflate);
                    started = true;
                } catch (const std::system_error&) {
                }
            }
            if (!started)
                deflate();
        }
        for (std::thread& helper : helpers)
            helper.join();
    }
    // zlib's header for a 32K window and fast compression, the parts, and the whole's Adler-32.
    QByteArray stream("\x78\x01", 2);
    uLong adler = adler32(0, nullptr, 0);
    for (const TDeflated& part : deflated) {
        if (!part.Ok)
            return QtPngBytes(rows); // zlib could not (no memory)
        stream += part.Bytes;
        adler = adler32_combine(adler, part.Adler, z_off_t(part.Length));
    }
    AppendBigEndian(stream, quint32(adler));

    QByteArray header;
    AppendBigEndian(header, quint32(rows.width()));
    AppendBigEndian(header, quint32(rows.height()));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits a colour, RGB, deflate, filters, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", stream);
    AppendChunk(png, "IEND", QByteArray());
    return png;
}

QString WritePngFile(const QString& fileName, const QImage& picture) {
    const QByteArray png = PngBytes(picture);
    if (png.isEmpty())
        return QStringLiteral("Er was niet genoeg geheugen om het plaatje samen te stellen.");
    return SaveAtomically(fileName, png);
}
