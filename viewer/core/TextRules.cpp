#include "TextRules.h"

#include <QStringMatcher>

#include <optional>

namespace {

constexpr int kBodyLineLength = 55;
const QString kBodyColourMarker = QStringLiteral("<body style=\"color:");
const QString kBackgroundMarker = QStringLiteral("background-color:");
const QString kBackgroundPiece = QStringLiteral("; background-color:");
const QString kBodyLineEnd = QStringLiteral(";\">");
const QString kDocumentClosing = QStringLiteral("<br><br></body></html>");

bool IsAsciiLetter(char16_t c) {
    return (c | 0x20) >= u'a' && (c | 0x20) <= u'z';
}

bool SameIgnoringCase(char16_t a, char16_t b) {
    if (a == b)
        return true;
    if (a < 0x80 && b < 0x80)
        return IsAsciiLetter(a) && (a | 0x20) == (b | 0x20);
    return QChar(a).toCaseFolded() == QChar(b).toCaseFolded();
}

// A character is a safe anchor for a search that ignores case when no other character folds to it.
bool IsCaseless(QChar c) {
    return c.unicode() < 0x80 ? !IsAsciiLetter(c.unicode())
                              : c.toCaseFolded() == c && c.toUpper() == c && c.toLower() == c;
}

// Finds a needle by scanning for one of its characters (a vectorised character search) and
// comparing the rest at each hit: linear in the text's length for the short needles of the rules.
// A needle made only of letters, searched ignoring case, falls back to Boyer-Moore.
class TFinder {
public:
    TFinder(QStringView what, Qt::CaseSensitivity cs) : m_what(what), m_cs(cs) {
        for (qsizetype i = 0; i < what.size(); ++i) {
            if (cs == Qt::CaseSensitive || IsCaseless(what[i])) {
                m_anchor = i;
                break;
            }
        }
        if (m_anchor < 0)
            m_matcher.emplace(what.toString(), cs);
    }

    qsizetype IndexIn(QStringView text, qsizetype from) const {
        const qsizetype n = m_what.size();
        if (m_matcher)
            return m_matcher->indexIn(text, from);
        const QChar anchor = m_what[m_anchor];
        const qsizetype last = text.size() - n;
        qsizetype at = from + m_anchor;
        while (true) {
            at = text.indexOf(anchor, at);
            if (at < 0)
                return -1;
            const qsizetype start = at - m_anchor;
            if (start > last)
                return -1;
            if (Matches(text, start))
                return start;
            ++at;
        }
    }

private:
    bool Matches(QStringView text, qsizetype start) const {
        const char16_t* t = text.utf16() + start;
        const char16_t* w = m_what.utf16();
        const qsizetype n = m_what.size();
        if (m_cs == Qt::CaseSensitive) {
            for (qsizetype i = 0; i < n; ++i)
                if (t[i] != w[i])
                    return false;
            return true;
        }
        for (qsizetype i = 0; i < n; ++i)
            if (!SameIgnoringCase(t[i], w[i]))
                return false;
        return true;
    }

    QStringView m_what;
    Qt::CaseSensitivity m_cs;
    qsizetype m_anchor = -1;
    std::optional<QStringMatcher> m_matcher;
};

bool Contains(QStringView text, QStringView what) {
    return TFinder(what, Qt::CaseSensitive).IndexIn(text, 0) >= 0;
}

bool IsHexColour(QStringView colour) {
    if (colour.size() != 7 || colour[0] != u'#')
        return false;
    for (QChar c : colour.mid(1))
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}

// The seven characters after the first `marker`, when they form a colour; else `fallback`.
QStringView ColourAfter(QStringView text, QStringView marker, QStringView fallback) {
    const qsizetype at = TFinder(marker, Qt::CaseSensitive).IndexIn(text, 0);
    if (at < 0)
        return fallback;
    const QStringView colour = text.mid(at + marker.size()).left(7);
    return IsHexColour(colour) ? colour : fallback;
}

} // namespace

QString ReplaceEvery(const QString& text, QStringView what, QStringView by, Qt::CaseSensitivity cs) {
    if (what.isEmpty())
        return text;
    const TFinder finder(what, cs);
    qsizetype at = finder.IndexIn(text, 0);
    if (at < 0)
        return text;
    QString result;
    result.reserve(by.size() <= what.size() ? text.size() : text.size() + text.size() / 4);
    qsizetype done = 0;
    while (at >= 0) {
        result.append(QStringView(text).mid(done, at - done));
        result.append(by);
        done = at + what.size();
        at = finder.IndexIn(text, done);
    }
    result.append(QStringView(text).mid(done));
    return result;
}

QString RemoveEvery(const QString& text, QStringView what, Qt::CaseSensitivity cs) {
    return ReplaceEvery(text, what, QStringView(), cs);
}

qsizetype PositionOf(QStringView text, QStringView what) {
    return TFinder(what, Qt::CaseSensitive).IndexIn(text, 0) + 1;
}

QString ZeroCardText(const QString& text, bool transparentBacks) {
    return transparentBacks ? ReplaceEvery(text, u"00.jpg", u"00.gif")
                            : ReplaceEvery(text, u"00.gif", u"00.jpg");
}

QString TableBordersText(const QString& text, bool hideBorders) {
    return hideBorders ? ReplaceEvery(text, u"border=\"1\"", u"border=\"0\"")
                       : ReplaceEvery(text, u"border=\"0\"", u"border=\"1\"");
}

TBodyLineResult BodyLineText(const QString& text, const QString& headText, const QString& bodyLine) {
    if (!Contains(text, u"!DOCTYPE"))
        return {headText + bodyLine + text, false};
    if (Contains(text, u"rgb("))
        return {text, true};
    const qsizetype at = PositionOf(text, u"<body") - 1;
    if (at < 0)
        return {bodyLine + text, false};
    const qsizetype tagEnd = text.indexOf(u'>', at);
    const qsizetype length =
        tagEnd >= 0 ? tagEnd + 1 - at : qMin<qsizetype>(kBodyLineLength, text.size() - at);
    QString result = text;
    result.replace(at, length, bodyLine);
    return {result, false};
}

QString BodyLineFrom(const QString& workText, const QString& current) {
    if (!Contains(workText, u"<body"))
        return current;
    const QStringView line(current);
    const QStringView textColour = line.mid(kBodyColourMarker.size(), 7);
    const QStringView background = line.mid(kBodyColourMarker.size() + 7 + kBackgroundPiece.size(), 7);
    QString result = kBodyColourMarker;
    result += ColourAfter(workText, kBodyColourMarker, textColour);
    result += kBackgroundPiece;
    result += ColourAfter(workText, kBackgroundMarker, background);
    result += kBodyLineEnd;
    return result;
}

QString ClosedDocumentText(const QString& text) {
    QString result = RemoveEvery(text, u"</body>", Qt::CaseInsensitive);
    result = RemoveEvery(result, u"</html>", Qt::CaseInsensitive);
    result = RemoveEvery(result, u"<br><br>", Qt::CaseInsensitive);
    result = RemoveEvery(result, u"\r\n\r\n", Qt::CaseInsensitive);
    return result + kDocumentClosing;
}

QString BacksToSpacesText(const QString& text) {
    static const char16_t* const kFolders[] = {u"tar/taro1/", u"tar/taro2/", u"tar/taro3/", u"tar/taro4/",
                                               u"len/leno1/", u"len/leno2/", u"len/leno3/", u"len/leno4/",
                                               u"spk/spka1/", u"spk/spka2/"};
    QString result = text;
    for (const char16_t* back : {u"00.jpg", u"00.gif"})
        for (const char16_t* folder : kFolders) {
            const QString tag = QStringLiteral("<img src=\"") + QString::fromUtf16(folder) +
                                QString::fromUtf16(back) + QStringLiteral("\">");
            result = ReplaceEvery(result, tag, u"&nbsp&nbsp&nbsp&nbsp&nbsp");
        }
    return result;
}

QString AppendedText(const QString& shownText, const QString& added) {
    QString result = RemoveEvery(shownText, u"</body>", Qt::CaseInsensitive);
    result = RemoveEvery(result, u"</html>", Qt::CaseInsensitive);
    result = RemoveEvery(result, u"<br><br>", Qt::CaseInsensitive);
    result += added;
    result += u"<br>";
    result = RemoveEvery(result, u"\r\n\r\n", Qt::CaseInsensitive);
    result += u"\r\n";
    return result + kDocumentClosing;
}
