/*
 * Finds card pictures in a page's img tags by their src path. To each card it adds its name and
 * meaning as a title attribute, optionally a list of meanings before the end of the body, and the
 * reversed suffix after a reversed card's alt text. Edits are collected during a ForEachTag walk
 * and applied at once by WithEdits, so every position found in a walk refers to the unchanged
 * text.
 */
#include "viewer/core/CardMeaningTitles.h"

#include "decks/CardMeanings.h"
#include "viewer/core/HtmlTags.h"
#include "viewer/core/PictureReferences.h"

#include <QList>
#include <QSet>

#include <utility>

namespace {

// The deck and number of the card a picture path shows; number 0 for no card (a back included).
std::pair<const TDeck*, int> PictureCard(const QString& path) {
    // The part before the last "/" must equal a picture set's folder and the part after it a
    // card's file name: "len/leno1/25.jpg" gives set "len/leno1" and file "25.jpg". Numbers start
    // at 1, so a back never matches.
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {nullptr, 0};
    const QStringView set = QStringView(path).left(slash);
    const QStringView file = QStringView(path).mid(slash + 1);
    for (const TDeck& deck : Decks())
        for (const TPictureSet& pictureSet : deck.Sets)
            if (pictureSet.Folder == set)
                for (int number = 1; number <= deck.CardCount(); ++number)
                    if (file == CardPictureFile(number))
                        return {&deck, number};
    return {nullptr, 0};
}

// Whether the tag ends in its own ">", after its attributes: a tag that the text never closes is left alone.
bool EndsInItsBracket(const THtmlTag& tag, const QString& text) {
    // tag.End lies one past the tag, so the character at End - 1 must be ">", and the tag must be
    // longer than that bracket alone. Every attribute must end before the bracket.
    if (tag.End <= tag.Start + 1 || text.at(tag.End - 1) != u'>')
        return false;
    for (const THtmlAttribute& attribute : tag.Attributes)
        if (attribute.End > tag.End - 1)
            return false;
    return true;
}

bool IsReversed(const THtmlTag& tag) {
    const THtmlAttribute* style = tag.Attribute(u"style");
    // All spaces are removed first, so "rotate( 180deg )" also counts; case is ignored.
    return style && QString(style->Value).remove(u' ').contains(u"rotate(180deg)", Qt::CaseInsensitive);
}

// The title of a card picture's tag; empty for a tag that shows no card.
QString TagTitle(const THtmlTag& tag, const TCardMeaningBook& book) {
    // Closing tags and tags other than img get no title.
    if (tag.Closing || tag.Name != u"img")
        return {};
    const THtmlAttribute* source = tag.Attribute(u"src");
    return source ? CardMeaningTitle(PictureReferencePath(source->Value), IsReversed(tag), book) : QString();
}

} // namespace

QString CardMeaningTitle(const QString& path, bool reversed, const TCardMeaningBook& book) {
    const auto [deck, number] = PictureCard(path);
    if (!deck)
        return {};
    // The title is the card name, the reversed suffix when reversed, ": ", and the book's meaning.
    return deck->CardName(number) + (reversed ? ReversedSuffix() : QString()) + QStringLiteral(": ") +
           book.Meaning(*deck, number, reversed);
}

const TDeck* FirstCardDeck(const QString& text) {
    const TDeck* found = nullptr;
    // Returning false stops the walk, which happens at the first img whose src is a card picture;
    // a non-card img resets found to nullptr and the walk goes on.
    ForEachTag(text, [&](QStringView, const THtmlTag& tag) {
        const THtmlAttribute* source = tag.Closing || tag.Name != u"img" ? nullptr : tag.Attribute(u"src");
        if (source)
            found = PictureCard(PictureReferencePath(source->Value)).first;
        return found == nullptr;
    });
    return found;
}

QString WithCardMeaningTitles(const QString& text, const TCardMeaningBook& book) {
    QList<TTextEdit> insertions;
    ForEachTag(text, [&](QStringView, const THtmlTag& tag) {
        // A tag that has a title already keeps it, whatever it says.
        if (tag.Attribute(u"title"))
            return true;
        const QString title = TagTitle(tag, book);
        if (title.isEmpty() || !EndsInItsBracket(tag, text))
            return true;
        // After the attributes that stand, before "/>" or ">": the tag reads on as it was written.
        const qsizetype end = text.at(tag.End - 2) == u'/' ? tag.End - 2 : tag.End - 1;
        insertions.append({end, end, QStringLiteral(" title=\"") + title.toHtmlEscaped() + u'"'});
        return true;
    });
    // The text is returned unchanged when there is nothing to insert.
    return insertions.isEmpty() ? text : WithEdits(text, insertions);
}

QString WithMeaningsList(const QString& text, const TCardMeaningBook& book) {
    QStringList items;
    QSet<QString> seen;
    qsizetype bodyEnd = -1;
    ForEachTag(text, [&](QStringView, const THtmlTag& tag) {
        // Only the first closing body tag counts.
        if (tag.Closing && tag.Name == u"body" && bodyEnd < 0)
            bodyEnd = tag.Start;
        const QString title = TagTitle(tag, book);
        // Items are de-duplicated by title text, so one card shown both upright and reversed gives
        // two items.
        if (!title.isEmpty() && !seen.contains(title)) {
            seen.insert(title);
            items.append(title);
        }
        return true;
    });
    if (items.isEmpty())
        return text;
    QString list = QStringLiteral("<ul class=\"betekenissen\">\r\n");
    for (const QString& item : items)
        list += QStringLiteral("<li>") + item.toHtmlEscaped() + QStringLiteral("</li>\r\n");
    list += QStringLiteral("</ul>\r\n");
    // The list goes just before "</body>", or at the very end when the page has no body end.
    return QString(text).insert(bodyEnd < 0 ? text.size() : bodyEnd, list);
}

QString WithPublishedMeanings(const QString& page, const TPublishedMeanings& meanings) {
    // The alt texts of reversed cards, then the titles, at their places in one walk each.
    QList<TTextEdit> insertions;
    ForEachTag(page, [&](QStringView, const THtmlTag& tag) {
        const THtmlAttribute* alt = tag.Attribute(u"alt");
        const THtmlAttribute* source = tag.Attribute(u"src");
        if (tag.Closing || tag.Name != u"img" || !alt || !source || !IsReversed(tag))
            return true;
        const auto [deck, number] = PictureCard(PictureReferencePath(source->Value));
        // alt->End - 1 is the closing quote of the alt value. The suffix is added only inside a
        // quoted value that equals the card's escaped name, so a custom or unquoted alt text is
        // left alone.
        const QChar quote = alt->End > 0 ? page.at(alt->End - 1) : QChar();
        if (deck && alt->Value == deck->CardName(number).toHtmlEscaped() && (quote == u'"' || quote == u'\''))
            insertions.append({alt->End - 1, alt->End - 1, ReversedSuffix().toHtmlEscaped()});
        return true;
    });
    // The alt insertions are applied first; the title step then walks the edited page anew, so
    // offsets from the two walks never mix.
    const QString result = WithCardMeaningTitles(WithEdits(page, insertions), meanings.Book);
    return meanings.List ? WithMeaningsList(result, meanings.Book) : result;
}
