/*
 * Prepares a document's text for the display. WithoutRefresh renames each refresh attribute of a
 * <meta> tag so that the page cannot navigate away. DisplayPageBytes encodes the result as UTF-8
 * behind a byte-order mark, with a <base> element for the picture folder that BaseElementPlace
 * puts after a leading doctype. LiesInFolder says whether a path that the page asks for lies under
 * its folder, comparing both the written and the resolved paths with IsWithin.
 */
#include "viewer/core/DisplayPage.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QUrl>

namespace {

// Where the <base> element goes: after the doctype that begins the document, else at the start.
qsizetype BaseElementPlace(QStringView text) {
    // Spaces and whole comments before the doctype are skipped in turns, and an unclosed comment
    // puts the element first. Example: a line break (two characters), then "<!-- a -->", then
    // "<!DOCTYPE html><p>" gives 27, just past the doctype's ">".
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
    // A doctype without ">" runs to the end of the text, so the element is appended after all of
    // it.
    return close < 0 ? text.size() : close + 1;
}

bool IsHtmlSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

// Where the names of the http-equiv="refresh" attributes of the <meta> tag from `at` (just after
// "<meta") begin; `at` ends after the tag.
void FindRefreshNames(QStringView text, qsizetype& at, QList<qsizetype>& names) {
    // Attributes are read as HTML reads them: a name up to a space, "/", ">" or "=", then an
    // optional value, quoted or bare. Only the start of a matching name is recorded, so that
    // "data-" can go before it; values are compared, never changed.
    const qsizetype n = text.size();
    while (at < n) {
        while (at < n && (IsHtmlSpace(text[at]) || text[at] == u'/'))
            ++at;
        if (at >= n || text[at] == u'>')
            break;
        const qsizetype nameStart = at;
        while (at < n && !IsHtmlSpace(text[at]) && text[at] != u'/' && text[at] != u'>' && text[at] != u'=')
            ++at;
        const QStringView name = text.mid(nameStart, at - nameStart);
        qsizetype after = at;
        while (after < n && IsHtmlSpace(text[after]))
            ++after;
        QStringView value;
        // A name without "=" has an empty value, and `at` stays just past the name for the next
        // attribute.
        if (after < n && text[after] == u'=') {
            at = after + 1;
            while (at < n && IsHtmlSpace(text[at]))
                ++at;
            if (at < n && (text[at] == u'"' || text[at] == u'\'')) {
                // The value runs to the same quote character; an unclosed quote takes the rest of
                // the text, which also ends the tag.
                const qsizetype close = text.indexOf(text[at], at + 1);
                const qsizetype end = close < 0 ? n : close;
                value = text.mid(at + 1, end - at - 1);
                at = close < 0 ? n : close + 1;
            } else {
                const qsizetype valueStart = at;
                while (at < n && !IsHtmlSpace(text[at]) && text[at] != u'>')
                    ++at;
                value = text.mid(valueStart, at - valueStart);
            }
        }
        // Example: <meta HTTP-EQUIV=" Refresh " content="0"> records where "HTTP-EQUIV" starts,
        // because the case of both and spaces around the value do not matter.
        if (name.compare(u"http-equiv", Qt::CaseInsensitive) == 0 &&
            value.trimmed().compare(u"refresh", Qt::CaseInsensitive) == 0)
            names.append(nameStart);
    }
}

} // namespace

QString WithoutRefresh(const QString& text) {
    static const QString meta = QStringLiteral("<meta");
    QList<qsizetype> names;
    qsizetype at = 0;
    while ((at = text.indexOf(meta, at, Qt::CaseInsensitive)) >= 0) {
        at += meta.size();
        // A "<meta" followed by another letter, as in "<metadata", is not a meta tag and is
        // skipped. Text that ends in "<meta" reaches FindRefreshNames, which then finds nothing.
        if (at < text.size() && !IsHtmlSpace(text[at]) && text[at] != u'/' && text[at] != u'>')
            continue;
        // FindRefreshNames leaves `at` after the tag, so the search for "<meta" does not look
        // inside that tag's attribute values again.
        FindRefreshNames(text, at, names);
    }
    if (names.isEmpty())
        return text;
    QString result;
    // Each recorded name grows by the five characters of "data-".
    result.reserve(text.size() + names.size() * 5);
    qsizetype from = 0;
    // The positions come in rising order because the search only moves forward, so the text is
    // copied in pieces with "data-" before each name: http-equiv="refresh" becomes
    // data-http-equiv="refresh".
    for (const qsizetype name : names) {
        result += QStringView(text).mid(from, name - from);
        result += QStringLiteral("data-");
        from = name;
    }
    result += QStringView(text).mid(from);
    return result;
}

QByteArray DisplayPageBytes(const QString& text, const QString& baseFolder) {
    return DisplayPageBytes(
        text, baseFolder.isEmpty() ? QUrl() : QUrl::fromLocalFile(QDir(baseFolder).absolutePath() + u'/'));
}

QByteArray DisplayPageBytes(const QString& document, const QUrl& baseUrl) {
    const QString text = WithoutRefresh(document);
    if (baseUrl.isEmpty())
        return "\xEF\xBB\xBF" + text.toUtf8();
    // The address is percent-encoded and then HTML-escaped, so a quote or an ampersand in it
    // cannot end the href attribute.
    const QString href = baseUrl.toString(QUrl::FullyEncoded);
    const QByteArray base = "<base href=\"" + href.toHtmlEscaped().toUtf8() + "\">";
    const qsizetype place = BaseElementPlace(text);
    QByteArray bytes;
    // Room for the three-byte mark, the element and the text, plus an eighth for characters that
    // take several bytes in UTF-8; this only saves regrowing.
    bytes.reserve(3 + base.size() + text.size() + text.size() / 8);
    bytes += "\xEF\xBB\xBF";
    // The text is split at a character position and each part is encoded on its own, so the
    // element lands exactly at `place` in the bytes.
    bytes += QStringView(text).left(place).toUtf8();
    bytes += base;
    bytes += QStringView(text).mid(place).toUtf8();
    return bytes;
}

namespace {
// Compares path texts only. "/a/b/c" and "/a/b" itself lie within "/a/b", but "/a/bc" does not,
// because the character after the prefix must be "/". The root "/" holds every non-empty path, and
// an empty text holds nothing and lies in nothing.
bool IsWithin(const QString& inside, const QString& outer) {
    if (inside.isEmpty() || outer.isEmpty())
        return false;
    if (outer == QStringLiteral("/"))
        return true;
    return inside == outer || (inside.startsWith(outer) && inside[outer.size()] == u'/');
}
} // namespace

bool LiesInFolder(const QString& path, const QString& folder) {
    // Both must exist, since canonicalFilePath gives an empty text for a path that does not exist.
    if (path.isEmpty() || folder.isEmpty() || !QFileInfo::exists(path) || !QFileInfo::exists(folder))
        return false;
    // As written, with ".." taken away: a link that the user laid in the folder (the demo folder links its
    // picture sets) is part of the folder. As on disk: the folder may be given through a link itself.
    return IsWithin(QDir::cleanPath(QFileInfo(path).absoluteFilePath()),
                    QDir::cleanPath(QFileInfo(folder).absoluteFilePath())) ||
           IsWithin(QFileInfo(path).canonicalFilePath(), QFileInfo(folder).canonicalFilePath());
}
