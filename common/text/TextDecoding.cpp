/*
 * Turns file bytes into text by trying a byte-order mark, then strict UTF-8, then Windows-1252.
 */
#include "common/text/TextDecoding.h"

#include "common/text/Windows1252.h"

#include <QStringDecoder>

#include <cstring>

QString DecodeText(const QByteArray& bytes) {
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*encoding);
        return decoder.decode(bytes);
    }
    // Stateless also counts a sequence cut off at the end as an error.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return DecodeWindows1252(bytes);
}

bool IsBinary(const QByteArray& bytes) {
    // UTF-16 and UTF-32 text holds zero bytes of its own.
    if (const auto encoding = QStringConverter::encodingForData(bytes))
        if (*encoding != QStringConverter::Utf8)
            return false;
    return std::memchr(bytes.constData(), 0, size_t(bytes.size())) != nullptr;
}
