#include "common/text/FileReading.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/stat.h>

namespace ReadTexts {
QString Missing() {
    return QCoreApplication::translate("ReadTexts", "Het bestand bestaat niet.");
}
QString NotAFile() {
    return QCoreApplication::translate("ReadTexts", "Dit is geen bestand.");
}
QString TooLarge(qint64 maxBytes) {
    return QCoreApplication::translate("ReadTexts", "Het bestand is groter dan %1 MB.")
        .arg(maxBytes / (1024 * 1024));
}
} // namespace ReadTexts

QString RefusedSize(qint64 bytes, qint64 maxBytes) {
    return bytes > maxBytes ? ReadTexts::TooLarge(maxBytes) : QString();
}

qint64 Utf8Size(QStringView text) {
    qint64 bytes = 0;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            bytes += 1;
        } else if (unit < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(unit) && i + 1 < length &&
                   QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else if (QChar::isSurrogate(unit)) {
            bytes += 1; // a surrogate without its partner, which Qt's UTF-8 writes as "?"
        } else {
            bytes += 3;
        }
    }
    return bytes;
}

QString RefusedSource(const QByteArray& nativeName) {
    // stat follows links, as the open would: a link to a FIFO is a FIFO, a link loop is nothing.
    struct stat status {};
    if (nativeName.isEmpty() || ::stat(nativeName.constData(), &status) != 0)
        return ReadTexts::Missing();
    if (!S_ISREG(status.st_mode))
        return ReadTexts::NotAFile();
    return {};
}

QString RefusedSource(const QString& fileName) {
    return RefusedSource(QFile::encodeName(fileName));
}

QString ReadFileBytes(const QString& fileName, QByteArray& bytes, qint64 maxBytes) {
    if (const QString refusal = RefusedSource(fileName); !refusal.isEmpty())
        return refusal;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // Read one byte past the limit, so that a file whose size the system does not report is refused too.
    QByteArray content = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (QString refused = RefusedSize(content.size(), maxBytes); !refused.isEmpty())
        return refused;
    bytes = std::move(content);
    return {};
}
