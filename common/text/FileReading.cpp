#include "common/text/FileReading.h"

#include <QFile>
#include <QFileInfo>

namespace ReadTexts {
const QString kMissing = QStringLiteral("Het bestand bestaat niet.");
const QString kNotAFile = QStringLiteral("Dit is geen bestand.");
QString TooLarge(qint64 maxBytes) {
    return QStringLiteral("Het bestand is groter dan %1 MB.").arg(maxBytes / (1024 * 1024));
}
} // namespace ReadTexts

QString ReadFileBytes(const QString& fileName, QByteArray& bytes, qint64 maxBytes) {
    const QFileInfo info(fileName);
    if (!info.exists())
        return ReadTexts::kMissing;
    if (!info.isFile())
        return ReadTexts::kNotAFile;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    // Read one byte past the limit, so that a file whose size the system does not report is refused too.
    QByteArray content = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    if (content.size() > maxBytes)
        return ReadTexts::TooLarge(maxBytes);
    bytes = std::move(content);
    return {};
}
