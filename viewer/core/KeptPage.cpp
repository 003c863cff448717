/*
 * Saves the page that the viewer shows, with the settings it was shown with, as one file in a data
 * folder, and reads it back. KeptPageBytes writes a header line and named fields, and ReadFields
 * parses them back. KeptPageFrom turns the fields into a TKeptPage, with defaults for missing
 * settings. KeepPage and ReadKeptPage add the size limit, folder creation and the atomic save.
 * They return an empty string on success and a message otherwise, and write the caller's page only
 * on success.
 */
#include "viewer/core/KeptPage.h"

#include "viewer/core/ColourSchemes.h"

#include "common/text/AtomicSave.h"
#include "common/text/FileReading.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace KeptPageTexts {
QString None() {
    return QCoreApplication::translate("KeptPage", "Er is geen vorige pagina bewaard.");
}
QString Damaged() {
    return QCoreApplication::translate("KeptPage", "Het bestand is beschadigd.");
}
} // namespace KeptPageTexts

namespace {

// ReadFields refuses any bytes that do not start with this header.
const QByteArray kHeader = QByteArrayLiteral("vistarel-vorige-pagina 1\n");

// Room for the shown and the original text, each as large as a file that is opened, and what the
// restyling adds to them.
constexpr qint64 kMaxKeptPageBytes = 3 * kMaxTextFileBytes;

// Example: "caption" with "Hello" gives "caption 5\nHello\n". The length, not a line end, ends the
// value, so a value may hold newlines.
void AddField(QByteArray& bytes, const char* name, const QByteArray& value) {
    bytes += name;
    bytes += ' ';
    bytes += QByteArray::number(value.size());
    bytes += '\n';
    bytes += value;
    bytes += '\n';
}

// The fields of the bytes by their names; false for bytes that are no kept page.
bool ReadFields(const QByteArray& bytes, QHash<QByteArray, QByteArray>& fields) {
    if (!bytes.startsWith(kHeader))
        return false;
    qsizetype at = kHeader.size();
    while (at < bytes.size()) {
        const qsizetype lineEnd = bytes.indexOf('\n', at);
        if (lineEnd < 0)
            return false;
        const QByteArray line = bytes.mid(at, lineEnd - at);
        const qsizetype space = line.indexOf(' ');
        bool ok = false;
        // A line without a space, with the space first, or with a size that is not a number makes
        // the bytes damaged.
        const qint64 size = space > 0 ? line.mid(space + 1).toLongLong(&ok) : 0;
        // The value fills lineEnd+1 to lineEnd+size, and its closing "\n" at lineEnd+1+size must
        // be inside the bytes. Hence size may be at most bytes.size() - lineEnd - 2.
        if (!ok || size < 0 || size > bytes.size() - lineEnd - 2 || bytes.at(lineEnd + 1 + size) != '\n')
            return false;
        // For a repeated name the last value wins. Unknown names are kept but never read.
        fields.insert(line.left(space), bytes.mid(lineEnd + 1, size));
        at = lineEnd + 1 + size + 1;
    }
    // A header alone passes with no fields, and KeptPageFrom then refuses it for lacking "shown"
    // and "original".
    return true;
}

} // namespace

QString KeptPagePath(const QString& folder) {
    return QDir(folder).filePath(QLatin1String(kKeptPageFileName));
}

QByteArray KeptPageBytes(const TKeptPage& page) {
    QByteArray bytes = kHeader;
    AddField(bytes, "colour-scheme", QByteArray::number(page.ColourScheme));
    AddField(bytes, "body-line", page.BodyLine.toUtf8());
    AddField(bytes, "transparent-backs", page.TransparentBacks ? "1" : "0");
    AddField(bytes, "picture-folder", page.PictureFolder.toUtf8());
    AddField(bytes, "caption", page.Caption.toUtf8());
    AddField(bytes, "original", page.Original.toUtf8());
    AddField(bytes, "shown", page.Shown.toUtf8());
    return bytes;
}

QString KeptPageFrom(const QByteArray& bytes, TKeptPage& page) {
    QHash<QByteArray, QByteArray> fields;
    if (!ReadFields(bytes, fields) || !fields.contains("shown") || !fields.contains("original"))
        return KeptPageTexts::Damaged();
    TKeptPage read;
    read.Shown = QString::fromUtf8(fields.value("shown"));
    read.Original = QString::fromUtf8(fields.value("original"));
    const int scheme = fields.value("colour-scheme").toInt();
    // A missing field reads as 0, so it falls back to scheme 1, like any value out of range.
    read.ColourScheme = scheme >= 1 && scheme <= kColourSchemeCount ? scheme : 1;
    read.BodyLine = QString::fromUtf8(fields.value("body-line"));
    // A missing field counts as true, and so does any value but "0".
    read.TransparentBacks = fields.value("transparent-backs", "1") != "0";
    read.PictureFolder = QString::fromUtf8(fields.value("picture-folder"));
    read.Caption = QString::fromUtf8(fields.value("caption"));
    // The page is assigned only here, so on failure the caller's page is left as it was.
    page = std::move(read);
    return {};
}

QString KeepPage(const QString& folder, const TKeptPage& page) {
    if (folder.isEmpty())
        return QCoreApplication::translate("KeptPage", "Er is geen map voor gegevens.");
    const QByteArray bytes = KeptPageBytes(page);
    // The size is checked before the folder is made, so a refused page leaves no new folder.
    if (QString refused = RefusedSize(bytes.size(), kMaxKeptPageBytes); !refused.isEmpty())
        return refused;
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("KeptPage", "De map %1 kan niet gemaakt worden.")
            .arg(QDir::toNativeSeparators(folder));
    return SaveAtomically(KeptPagePath(folder), bytes);
}

QString ReadKeptPage(const QString& folder, TKeptPage& page) {
    const QString path = KeptPagePath(folder);
    // An empty folder or a missing file is reported as no kept page, without a path.
    if (folder.isEmpty() || !QFileInfo::exists(path))
        return KeptPageTexts::None();
    QByteArray bytes;
    QString reason = ReadFileBytes(path, bytes, kMaxKeptPageBytes);
    TKeptPage read;
    if (reason.isEmpty())
        reason = KeptPageFrom(bytes, read);
    if (!reason.isEmpty())
        return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
    // The picture folder is cleared unless it names an existing folder outside "/proc/".
    if (read.PictureFolder.startsWith(QStringLiteral("/proc/")) || !QFileInfo(read.PictureFolder).isDir())
        read.PictureFolder.clear();
    page = std::move(read);
    return {};
}
