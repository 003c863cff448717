// The meanings a reading page shows beside each card: one for every card of every deck, short enough to
// stand beside a card, and none shared, so that a reader can tell the cards apart by their meaning.

#include "decks/CardMeanings.h"

#include <QSet>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const QString& s) {
    return s.toStdString();
}

// Counts blank-separated words, ignoring runs of blanks; a comma stays with its word.
qsizetype WordCount(const QString& meaning) {
    return meaning.split(u' ', Qt::SkipEmptyParts).size();
}

} // namespace

TEST(CardMeanings, EveryCardOfEveryDeckHasAShortMeaningOfItsOwn) {
    // Only the tarot reads reversed cards. Every other deck must leave Reversed empty.
    const QSet<QString> readReversed = {QStringLiteral("tar")};
    for (const TDeck& deck : Decks()) {
        SCOPED_TRACE(Text(deck.Folder));
        const QList<TCardMeaning>& meanings = CardMeanings(deck.Folder);
        ASSERT_EQ(meanings.size(), deck.CardCount());
        // One set per deck, shared by upright and reversed texts, so no text may repeat within a
        // deck, even between a card's two readings.
        QSet<QString> seen;
        for (int number = 1; number <= deck.CardCount(); ++number) {
            // Card numbers start at 1 while the list is indexed from 0.
            const TCardMeaning& meaning = meanings.at(number - 1);
            SCOPED_TRACE(Text(deck.CardName(number)));
            QStringList kinds = {meaning.Upright};
            if (readReversed.contains(deck.Folder))
                kinds.append(meaning.Reversed);
            else
                EXPECT_TRUE(meaning.Reversed.isEmpty());
            for (const QString& text : kinds) {
                EXPECT_GE(WordCount(text), 2) << Text(text);
                EXPECT_LE(WordCount(text), 6) << Text(text);
                EXPECT_EQ(text, text.simplified()) << Text(text);
                EXPECT_FALSE(seen.contains(text)) << "shared: " << Text(text);
                seen.insert(text);
            }
        }
    }
}

TEST(CardMeanings, AReversedCardOfADeckReadUprightMeansWhatItMeansUpright) {
    const TDeck& lenormand = DeckIn(u"len");
    // For Lenormand, asking for the reversed reading gives the upright text.
    EXPECT_EQ(CardMeaning(lenormand, 25, false), QStringLiteral("trouw, verbintenis"));
    EXPECT_EQ(CardMeaning(lenormand, 25, true), QStringLiteral("trouw, verbintenis"));
    const TDeck& tarot = DeckIn(u"tar");
    EXPECT_EQ(CardMeaning(tarot, 13, false), QStringLiteral("einde, transformatie, nieuw begin"));
    EXPECT_EQ(CardMeaning(tarot, 13, true), QStringLiteral("vastklampen, angst voor verandering"));
    // Numbers outside 1..CardCount, here 0 and 79 for the 78-card tarot, give an empty meaning,
    // and so does an unknown folder.
    EXPECT_TRUE(CardMeaning(tarot, 0, false).isEmpty());
    EXPECT_TRUE(CardMeaning(tarot, 79, false).isEmpty());
    EXPECT_TRUE(CardMeanings(u"xyz").isEmpty());
}
