/*
 * Encodes and decodes Windows-1252 through QStringEncoder and QStringDecoder. The encoding with
 * references scans UTF-16 units and hands runs of encodable text to the encoder in one call. It
 * breaks a run only at a character the code page lacks.
 */
#include "common/text/Windows1252.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const char* const kWindows1252 = "windows-1252";

// Whether Windows-1252 holds the code point: it survives the round trip through the library's converter.
bool InWindows1252(char32_t codePoint) {
    const QString character = QString::fromUcs4(&codePoint, 1);
    QStringEncoder encoder(kWindows1252);
    const QByteArray bytes = encoder.encode(character);
    // Besides raising no error, the character must give exactly one byte that decodes back to
    // itself.
    return !encoder.hasError() && bytes.size() == 1 && DecodeWindows1252(bytes) == character;
}

} // namespace

QByteArray EncodeWindows1252(QStringView text) {
    QStringEncoder encoder(kWindows1252);
    return encoder.encode(text);
}

QByteArray EncodeWindows1252WithReferences(QStringView text) {
    QStringEncoder encoder(kWindows1252);
    const bool haveConverter = encoder.isValid();
    QByteArray result;
    result.reserve(text.size());
    // Caches each code point's answer for this call, so each distinct character builds an
    // InWindows1252 encoder at most once.
    QHash<char32_t, bool> known;
    qsizetype runStart = 0;
    auto flushRun = [&](qsizetype end) {
        const QStringView run = text.mid(runStart, end - runStart);
        result += haveConverter ? QByteArray(encoder.encode(run)) : run.toLatin1();
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = text[i].unicode();
        // ASCII and U+00A0..U+00FF are the same bytes in Windows-1252.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            ++i;
            continue;
        }
        char32_t codePoint = c;
        qsizetype length = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            length = 2;
        }
        auto it = known.find(codePoint);
        if (it == known.end())
            it = known.insert(codePoint, haveConverter && InWindows1252(codePoint));
        // A lacking character ends the run before it. For example, "a😀b" encodes "a", then writes
        // "&#128512;" (U+1F600 in decimal), and the next run starts at "b".
        if (!*it) {
            flushRun(i);
            result += "&#" + QByteArray::number(quint32(codePoint)) + ';';
            runStart = i + length;
        }
        i += length;
    }
    flushRun(n);
    return result;
}

QString DecodeWindows1252(const QByteArray& bytes) {
    QStringDecoder decoder(kWindows1252);
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}
