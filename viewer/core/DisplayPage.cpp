#include "viewer/core/DisplayPage.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// Where the <base> element goes: after the doctype that begins the document, else at the start.
qsizetype BaseElementPlace(QStringView text) {
    qsizetype at = 0;
    while (true) {
        while (at < text.size() && (text[at] == u' ' || text[at] == u'\t' || text[at] == u'\r' ||
                                    text[at] == u'\n' || text[at] == u'\f'))
            ++at;
        if (!text.mid(at).startsWith(u"<!--"))
            break;
        const qsizetype end = text.indexOf(u"-->", at + 4);
        if (end < 0)
            return 0;
        at = end + 3;
    }
    if (!text.mid(at).startsWith(u"<!doctype", Qt::CaseInsensitive))
        return 0;
    const qsizetype close = text.indexOf(u'>', at);
    return close < 0 ? text.size() : close + 1;
}

} // namespace

QByteArray DisplayPageBytes(const QString& text, const QString& baseFolder) {
    return DisplayPageBytes(
        text, baseFolder.isEmpty() ? QUrl() : QUrl::fromLocalFile(QDir(baseFolder).absolutePath() + u'/'));
}

QByteArray DisplayPageBytes(const QString& text, const QUrl& baseUrl) {
    if (baseUrl.isEmpty())
        return "\xEF\xBB\xBF" + text.toUtf8();
    const QString href = baseUrl.toString(QUrl::FullyEncoded);
    const QByteArray base = "<base href=\"" + href.toHtmlEscaped().toUtf8() + "\">";
    const qsizetype place = BaseElementPlace(text);
    QByteArray bytes;
    bytes.reserve(3 + base.size() + text.size() + text.size() / 8);
    bytes += "\xEF\xBB\xBF";
    bytes += QStringView(text).left(place).toUtf8();
    bytes += base;
    bytes += QStringView(text).mid(place).toUtf8();
    return bytes;
}

namespace {
bool IsWithin(const QString& inside, const QString& outer) {
    if (inside.isEmpty() || outer.isEmpty())
        return false;
    if (outer == QStringLiteral("/"))
        return true;
    return inside == outer || (inside.startsWith(outer) && inside[outer.size()] == u'/');
}
} // namespace

bool LiesInFolder(const QString& path, const QString& folder) {
    if (path.isEmpty() || folder.isEmpty() || !QFileInfo::exists(path) || !QFileInfo::exists(folder))
        return false;
    // As written, with ".." taken away: a link that the user laid in the folder (the demo folder links its
    // picture sets) is part of the folder. As on disk: the folder may be given through a link itself.
    return IsWithin(QDir::cleanPath(QFileInfo(path).absoluteFilePath()),
                    QDir::cleanPath(QFileInfo(folder).absoluteFilePath())) ||
           IsWithin(QFileInfo(path).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
}
