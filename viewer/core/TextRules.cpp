/*
 * Applies the viewer's text rules as literal substring passes over a text. Each pass goes through
 * Rewrite, which uses a TFinder in one of three ways: it compacts an unshared text in place,
 * copies and patches in one pass when the lengths match, or builds a new text piece by piece. The
 * rules chain such passes, and a pass after the first copying one can rework that pass's buffer in
 * place.
 */
#include "viewer/core/TextRules.h"

#include "decks/DeckRegistry.h"
#include "viewer/core/TextSearch.h"

#include <algorithm>

namespace {

// The program's body line is 19 characters of marker, 7 of colour, 19 of background piece, 7 of
// colour and 3 of ending, which makes 55.
constexpr int kBodyLineLength = 55;
const QString kBodyColourMarker = QStringLiteral("<body style=\"color:");
const QString kBackgroundMarker = QStringLiteral("background-color:");
const QString kBackgroundPiece = QStringLiteral("; background-color:");
const QString kBodyLineEnd = QStringLiteral(";\">");
const QString kDocumentClosing = QStringLiteral("<br><br></body></html>");

// ReplaceEveryIn, with `spare` room kept at the end of a new buffer for what the caller appends.
void Rewrite(QString& text, QStringView what, QStringView by, Qt::CaseSensitivity cs, qsizetype spare) {
    // An empty needle would match everywhere, so nothing is replaced.
    if (what.isEmpty())
        return;
    const TFinder finder(what, cs, text);
    qsizetype at = finder.IndexIn(text, 0);
    if (at < 0)
        return;
    // Calling data() on a shared text would copy it whole first. Only an unshared text is
    // therefore rewritten in place; a shared one goes to a path that builds the new buffer
    // directly.
    if (text.isDetached() && by.size() <= what.size()) {
        QChar* data = text.data();
        const QStringView all(data, text.size());
        // The write position never passes the read position, because `by` is not longer than
        // `what`, so each character is read before it is overwritten. For example, "a--b--c" with
        // "--" replaced by "-" becomes "a-b-c", truncated from 7 to 5.
        qsizetype write = at;
        while (at >= 0) {
            std::copy(by.begin(), by.end(), data + write);
            write += by.size();
            const qsizetype read = at + what.size();
            at = finder.IndexIn(all, read);
            const qsizetype end = at >= 0 ? at : all.size();
            std::copy(data + read, data + end, data + write);
            write += end - read;
        }
        text.truncate(write);
        return;
    }
    // The places CopyAndFind returns do not overlap, so the patches never collide.
    if (by.size() == what.size()) {
        // The copy and the search in one pass, then the changes in their places.
        QString result;
        result.reserve(text.size() + spare);
        result.resize(text.size());
        char16_t* data = reinterpret_cast<char16_t*>(result.data());
        for (const qsizetype found : finder.CopyAndFind(text, data))
            std::copy(by.utf16(), by.utf16() + by.size(), data + found);
        text = std::move(result);
        return;
    }
    QString result;
    // A quarter more is reserved for a longer `by`; appending grows the buffer further when
    // needed.
    result.reserve((by.size() <= what.size() ? text.size() : text.size() + text.size() / 4) + spare);
    qsizetype done = 0;
    while (at >= 0) {
        result.append(QStringView(text).mid(done, at - done));
        result.append(by);
        done = at + what.size();
        at = finder.IndexIn(text, done);
    }
    result.append(QStringView(text).mid(done));
    text = std::move(result);
}

bool Contains(QStringView text, QStringView what) {
    return TFinder(what, Qt::CaseSensitive, text).IndexIn(text, 0) >= 0;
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
    const qsizetype at = TFinder(marker, Qt::CaseSensitive, text).IndexIn(text, 0);
    if (at < 0)
        return fallback;
    const QStringView colour = text.mid(at + marker.size()).left(7);
    return IsHexColour(colour) ? colour : fallback;
}

} // namespace

void ReplaceEveryIn(QString& text, QStringView what, QStringView by, Qt::CaseSensitivity cs) {
    Rewrite(text, what, by, cs, 0);
}

QString ReplaceEvery(const QString& text, QStringView what, QStringView by, Qt::CaseSensitivity cs) {
    QString result = text;
    // `result` still shares `text`'s buffer, so Rewrite takes a copying path and `text` itself is
    // never changed.
    ReplaceEveryIn(result, what, by, cs);
    return result;
}

QString RemoveEvery(const QString& text, QStringView what, Qt::CaseSensitivity cs) {
    return ReplaceEvery(text, what, QStringView(), cs);
}

qsizetype PositionOf(QStringView text, QStringView what) {
    return TFinder(what, Qt::CaseSensitive, text).IndexIn(text, 0) + 1;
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
    // The tests run in this order, so a text without "!DOCTYPE" is never tested for "rgb(".
    if (!Contains(text, u"!DOCTYPE"))
        return {headText + bodyLine + text, false};
    if (Contains(text, u"rgb("))
        return {text, true};
    const qsizetype at = PositionOf(text, u"<body") - 1;
    if (at < 0)
        return {bodyLine + text, false};
    const qsizetype tagEnd = text.indexOf(u'>', at);
    // For example, "<body bgcolor=x>" starting at 10 has its '>' at 25, so 16 characters are
    // replaced.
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
    // `current` is read by fixed offsets, so it must be in the program's 55-character form: the
    // text colour at 19, the background at 45.
    const QStringView textColour = line.mid(kBodyColourMarker.size(), 7);
    const QStringView background = line.mid(kBodyColourMarker.size() + 7 + kBackgroundPiece.size(), 7);
    QString result = kBodyColourMarker;
    result += ColourAfter(workText, kBodyColourMarker, textColour);
    result += kBackgroundPiece;
    // The first "background-color:" anywhere in the text counts, not only one inside the body tag.
    result += ColourAfter(workText, kBackgroundMarker, background);
    result += kBodyLineEnd;
    return result;
}

QString ClosedDocumentText(const QString& text) {
    QString result = text;
    // The spare room lets the closing appended below fit into the buffer that the first copying
    // pass makes. Later passes compact that buffer in place.
    for (const char16_t* closing : {u"</body>", u"</html>", u"<br><br>", u"\r\n\r\n"})
        Rewrite(result, QStringView(closing), QStringView(), Qt::CaseInsensitive, kDocumentClosing.size());
    result += kDocumentClosing;
    return result;
}

QString BacksToSpacesText(const QString& text) {
    // Built once from each back file for every set of every deck. Only an exact tag such as <img
    // src="folder/file">, with nothing else in it, is replaced.
    static const QStringList kBackTags = [] {
        QStringList tags;
        for (const QString& back : {BackPictureFile(), TransparentBackFile()})
            for (const TDeck& deck : Decks())
                for (const TPictureSet& set : deck.Sets)
                    tags.append(QStringLiteral("<img src=\"") + set.Folder + u'/' + back +
                                QStringLiteral("\">"));
        return tags;
    }();
    QString result = text;
    for (const QString& tag : kBackTags)
        ReplaceEveryIn(result, tag, u"&nbsp&nbsp&nbsp&nbsp&nbsp");
    return result;
}

QString AppendedText(const QString& shownText, const QString& added) {
    QString result;
    // The 6 is the "<br>" and the "\r\n" appended below.
    result.reserve(shownText.size() + added.size() + 6 + kDocumentClosing.size());
    result += shownText;
    // These removals run before `added` is appended, so its own closing tags stay. The blank-line
    // removal below runs after it and also reaches into `added`.
    for (const char16_t* closing : {u"</body>", u"</html>", u"<br><br>"})
        ReplaceEveryIn(result, QStringView(closing), QStringView(), Qt::CaseInsensitive);
    result += added;
    result += u"<br>";
    ReplaceEveryIn(result, u"\r\n\r\n", QStringView(), Qt::CaseInsensitive);
    result += u"\r\n";
    result += kDocumentClosing;
    return result;
}
