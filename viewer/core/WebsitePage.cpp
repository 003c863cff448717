/*
 * Turns the viewer's shown text into a page for a website. WebsitePageText runs the text through a
 * chain of rewrites: alt texts for known card pictures, a title from the first heading text or the
 * file name, picture sizes, tables and presentation attributes as CSS, and the background and
 * quirks look. It then adds sharing tags when a site address is given, and finally the doctype,
 * language, viewport and a single UTF-8 charset declaration. The rewrites here walk the tags with
 * ForEachTag, whose callback returns whether to go on, and either collect edits or positions that
 * are applied after the walk.
 */
#include "viewer/core/WebsitePage.h"

#include "decks/DeckRegistry.h"
#include "viewer/core/Html5Page.h"
#include "viewer/core/HtmlTags.h"
#include "viewer/core/PictureReferences.h"

#include <QFileInfo>
#include <QList>
#include <QUrl>

#include <utility>

namespace {

const QString kCardBackName = QStringLiteral("Kaartachterkant");
const QString kUtf8Declaration = QStringLiteral("<meta charset=\"utf-8\">");

// Tags that a line of text runs through; every other tag ends the heading.
bool IsInline(const QString& name) {
    // Static, so the list is built once, on the first call.
    static const QStringList kInline = {
        "a",      "abbr", "b",   "bdi",  "bdo",  "big", "cite", "code", "data",  "dfn",  "em",
        "font",   "i",    "kbd", "mark", "nobr", "q",   "s",    "samp", "small", "span", "strike",
        "strong", "sub",  "sup", "time", "tt",   "u",   "var",  "wbr",  "label", "ins",  "del"};
    return kInline.contains(name);
}

// Runs of white space (the no-break space among it) as one space, trimmed at both ends.
QString Simplified(const QString& text) {
    QString result = text;
    result.replace(QChar(0x00A0), u' ');
    return result.simplified();
}

} // namespace

QString WebsitePageName(const QString& documentFileName) {
    // Only the last path component is kept; an empty result, such as from an empty name, gives
    // "index.html".
    const QString name = QFileInfo(documentFileName).fileName();
    return name.isEmpty() ? QStringLiteral("index.html") : name;
}

// Collects the text between tags that lies outside the head and outside script, style, title and
// textarea content. It stops at the first non-inline tag once that text holds more than space.
// Example: "<h1>Mijn <b>kaart</b></h1><p>x" gives "Mijn kaart", because b and /b go on and /h1
// ends it.
QString PageHeading(const QString& text) {
    QString heading;
    bool inHead = false;
    QString rawElement; // the script, style, title or textarea whose content comes next
    const qsizetype rest = ForEachTag(text, [&](QStringView before, const THtmlTag& tag) {
        if (rawElement.isEmpty() && !inHead)
            heading += DecodedEntities(before);
        // Cleared at every tag, so only the text right after an opening raw tag, up to the next
        // tag, is skipped.
        rawElement.clear();
        if (!tag.Closing && (tag.Name == u"script" || tag.Name == u"style" || tag.Name == u"title" ||
                             tag.Name == u"textarea")) {
            rawElement = tag.Name;
        }
        if (tag.Name == u"head")
            inHead = !tag.Closing;
        else if (tag.Name == u"body")
            inHead = false;
        return Simplified(heading).isEmpty() || IsInline(tag.Name);
    });
    // When the walk ran to the end, the text after the last tag counts too, under the same
    // conditions.
    if (rest >= 0 && rawElement.isEmpty() && !inHead)
        heading += DecodedEntities(QStringView(text).mid(rest));
    return Simplified(heading);
}

QString CardPictureName(const QString& path) {
    // Without a slash there is no set folder, so there is no name. The first set whose folder
    // equals everything before the last slash decides: back files give the card-back name, numbers
    // 1 to CardCount give the deck's names, and anything else gives none.
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    const QStringView set = QStringView(path).left(slash);
    const QStringView file = QStringView(path).mid(slash + 1);
    for (const TDeck& deck : Decks()) {
        for (const TPictureSet& pictureSet : deck.Sets) {
            if (pictureSet.Folder != set)
                continue;
            if (file == TransparentBackFile() || file == BackPictureFile())
                return kCardBackName;
            for (int number = 1; number <= deck.CardCount(); ++number)
                if (file == CardPictureFile(number))
                    return deck.CardName(number);
            return {};
        }
    }
    return {};
}

QString WithCardAlts(const QString& text) {
    QList<TTextEdit> insertions;
    ForEachTag(text, [&](QStringView, const THtmlTag& tag) {
        // An existing alt is never replaced.
        if (tag.Closing || tag.Name != u"img" || tag.Attribute(u"alt"))
            return true;
        const THtmlAttribute* source = tag.Attribute(u"src");
        const QString name = source ? CardPictureName(PictureReferencePath(source->Value)) : QString();
        // Just after the tag name: a tag starting at 10 begins "<img", so the place is 14 and the
        // text reads "<img alt=...".
        const qsizetype place = tag.Start + 1 + tag.Name.size();
        if (!name.isEmpty())
            insertions.append({place, place, QStringLiteral(" alt=\"") + name.toHtmlEscaped() + u'"'});
        return true;
    });
    return insertions.isEmpty() ? text : WithEdits(text, insertions);
}

// Only the first title element counts: a closing title before any opening one is passed over, and
// the walk stops at the first closing title after it. Its content is replaced; with no title, one
// is put first in the head.
QString WithTitle(const QString& text, const QString& title) {
    qsizetype contentStart = -1;
    qsizetype contentEnd = -1;
    ForEachTag(text, [&](QStringView, const THtmlTag& tag) {
        if (tag.Name != u"title")
            return true;
        if (!tag.Closing) {
            contentStart = tag.End;
            return true;
        }
        if (contentStart < 0)
            return true;
        contentEnd = tag.Start;
        return false;
    });
    const QString escaped = title.toHtmlEscaped();
    if (contentStart >= 0) {
        // A title that is never closed runs to the end of the page, as in a browser.
        if (contentEnd < 0)
            contentEnd = text.size();
        return QString(text).replace(contentStart, contentEnd - contentStart, escaped);
    }
    return WithFirstInHead(text, QStringLiteral("<title>") + escaped + QStringLiteral("</title>"));
}

// Drops each meta that declares a charset, whether by attribute or by an http-equiv content-type
// whose content names a charset, by copying only the text between them. It then adds the one UTF-8
// declaration.
QString WithUtf8Charset(const QString& text) {
    QList<std::pair<qsizetype, qsizetype>> declarations;
    ForEachTag(text, [&](QStringView, const THtmlTag& tag) {
        if (tag.Closing || tag.Name != u"meta")
            return true;
        const THtmlAttribute* httpEquiv = tag.Attribute(u"http-equiv");
        const THtmlAttribute* content = tag.Attribute(u"content");
        if (tag.Attribute(u"charset") ||
            (httpEquiv && httpEquiv->Value.trimmed().compare(u"content-type", Qt::CaseInsensitive) == 0 &&
             content && content->Value.contains(u"charset", Qt::CaseInsensitive)))
            declarations.append({tag.Start, tag.End});
        return true;
    });
    QString result;
    qsizetype copied = 0;
    for (const auto& [start, end] : declarations) {
        result += QStringView(text).mid(copied, start - copied);
        copied = end;
    }
    result += QStringView(text).mid(copied);
    return WithFirstInHead(result, kUtf8Declaration);
}

QString WebsitePageTitle(const QString& text, const QString& pageName) {
    const QString heading = PageHeading(text);
    // Without a heading, the page name minus its last extension is used: "k.legging.html" gives
    // "k.legging".
    return heading.isEmpty() ? QFileInfo(pageName).completeBaseName() : heading;
}

QString SiteAddress(const QString& siteUrl, const QString& fileName) {
    // The trailing slash keeps the site's last folder when resolving. The file name is
    // percent-encoded whole, slashes included, so it stays one path segment and a space becomes
    // %20.
    QString folder = siteUrl.trimmed();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return QUrl(folder)
        .resolved(QUrl(QString::fromLatin1(QUrl::toPercentEncoding(fileName))))
        .toString(QUrl::FullyEncoded);
}

QString WebsitePageText(const QString& shownText, const TWebsitePage& page) {
    // A given title wins over the derived one.
    const QString title = page.Title.isEmpty() ? WebsitePageTitle(shownText, page.PageName) : page.Title;
    QString text = WithTitle(WithCardAlts(shownText), title);
    text = WithPictureSizes(text, page.PictureSizes);
    text = WithReferencesClosed(text);
    text = WithEvenRows(WithWholeTables(text));
    text = WithPresentationAsCss(text);
    if (!page.Background.isEmpty())
        text = WithBackground(text, page.Background);
    // Quirks mode is judged on the shown text, before WithHtml5Doctype adds a doctype further
    // down.
    if (ShownInQuirksMode(shownText))
        text = WithQuirksLook(text);
    text = WithFitToScreen(text);
    if (!page.SiteUrl.trimmed().isEmpty())
        text = WithOpenGraph(text, title, SiteAddress(page.SiteUrl, page.PageName),
                             SiteAddress(page.SiteUrl, kPreviewPictureName));
    text = WithViewport(WithLanguage(WithHtml5Doctype(text), QStringLiteral("nl")));
    // Runs last, so charset declarations left by any earlier step are dropped too.
    return WithUtf8Charset(text);
}
