#pragma once
// A card's meaning where a reader of the page looks for it: as the title of its picture (the tooltip
// of the display, the title of a published page), and in a list after the spread.

#include "viewer/core/CardMeaningBook.h"

#include <QString>

// What a card picture shows: "len/leno1/25.jpg" gives "25) Ring: trouw, verbintenis", a reversed card
// (its tag turned by style="transform: rotate(180deg)") "XIII De Dood (omgekeerd): vastklampen, ...".
// Empty for a card back and for a path that is no card picture of a deck's picture set.
QString CardMeaningTitle(const QString& path, bool reversed, const TCardMeaningBook& book);

// The deck of the first card picture of the page; nullptr for a page that shows no card.
const TDeck* FirstCardDeck(const QString& text);

// Every <img> of a card that has no title attribute gets title="its CardMeaningTitle" after its other
// attributes. Other pictures, and titles that stand already, are left alone.
QString WithCardMeaningTitles(const QString& text, const TCardMeaningBook& book);

// The page with a list of the cards it shows after the spread: each card once, in the order it first
// appears, with its name and meaning; before the end of the body when there is one, else at the end.
// The page as it was when it shows no card.
QString WithMeaningsList(const QString& text, const TCardMeaningBook& book);

// What a published page gets of the meanings: every card picture its title, a reversed card's alt text
// (the card's name) " (omgekeerd)" after the name, and with List the list after the spread.
struct TPublishedMeanings {
    TCardMeaningBook Book;
    bool List = false;
};
QString WithPublishedMeanings(const QString& page, const TPublishedMeanings& meanings);
