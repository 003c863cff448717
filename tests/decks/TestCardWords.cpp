// The English names and back words stand beside the registry's Dutch names: the same card at the
// same number, whatever order the registry keeps the suits and trumps in.

#include "decks/CardWords.h"
#include "tests/shared/QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

// One expected pairing. The Dutch name confirms that the number points at the intended card, and
// English lists every accepted English name in order.
struct TNamedCard {
    const char* Deck;
    int Number;
    const char* Dutch; // the registry's name at that number
    QStringList English;
};

} // namespace

TEST(CardWords, EnglishNamesStandAtTheirDutchCards) {
    // The tarot rows fix the registry's order: trumps at 1 to 22 with the Fool at 22, cups from
    // 23, wands ending at 46, pentacles with queen 63 and king 64, and swords from 65. The English
    // names must follow this order.
    const TNamedCard cards[] = {
        {"len", 1, "1) Ruiter", {"Rider", "Cavalier"}},
        {"len", 2, "2) Klaverblad", {"Clover"}},
        {"len", 25, "25) Ring", {"Ring"}},
        {"len", 36, "36) Kruis", {"Cross"}},
        {"tar", 1, "I De Magiër", {"The Magician"}},
        {"tar", 13, "XIII De Dood", {"Death"}},
        {"tar", 20, "XX Het Oordeel", {"Judgement", "Judgment"}},
        {"tar", 22, "0 De Dwaas", {"The Fool"}},
        {"tar", 23, "Bekers Aas", {"Ace of Cups", "Ace of Chalices"}},
        {"tar", 46, "Staven Tien", {"Ten of Wands", "Ten of Rods", "Ten of Staves"}},
        {"tar", 63, "Munten Vrouw", {"Queen of Pentacles", "Queen of Coins", "Queen of Disks"}},
        {"tar", 64, "Munten Heer", {"King of Pentacles", "King of Coins", "King of Disks"}},
        {"tar", 65, "Zwaarden Aas", {"Ace of Swords"}},
        {"tar", 75, "Zwaarden Page", {"Page of Swords"}},
        {"tar", 76, "Zwaarden Ridder", {"Knight of Swords"}},
        {"spk", 1, "Harten 1", {"ace_of_hearts", "AH", "1_of_hearts"}},
        {"spk", 10, "Harten 10", {"10_of_hearts", "10H"}},
        {"spk", 11, "Harten Bo.", {"jack_of_hearts", "JH"}},
        {"spk", 25, "Klaver Vr.", {"queen_of_clubs", "QC"}},
        {"spk", 39, "Ruiten Hr.", {"king_of_diamonds", "KD"}},
        {"spk", 40, "Schoppen 1", {"ace_of_spades", "AS", "1_of_spades"}},
    };
    for (const TNamedCard& card : cards) {
        const TDeck& deck = DeckIn(QString::fromLatin1(card.Deck));
        SCOPED_TRACE(std::string(card.Deck) + " " + std::to_string(card.Number));
        EXPECT_EQ(deck.CardName(card.Number), QString::fromUtf8(card.Dutch));
        // The whole list is compared, so the order of the alternatives matters too.
        EXPECT_EQ(EnglishCardNames(deck, card.Number), card.English);
    }
}

TEST(CardWords, EveryCardHasAnEnglishNameOfItsOwn) {
    for (const TDeck& deck : Decks()) {
        QStringList first;
        for (int number = 1; number <= deck.CardCount(); ++number) {
            const QStringList names = EnglishCardNames(deck, number);
            ASSERT_FALSE(names.isEmpty()) << deck.Folder.toStdString() << " " << number;
            // Only each card's first name, lowercased, must be unique within its deck; the
            // alternatives are not checked.
            first.append(names.constFirst().toLower());
        }
        first.removeDuplicates();
        EXPECT_EQ(first.size(), deck.CardCount()) << deck.Folder.toStdString();
        // Numbers outside 1..CardCount have no English names.
        EXPECT_TRUE(EnglishCardNames(deck, 0).isEmpty());
        EXPECT_TRUE(EnglishCardNames(deck, deck.CardCount() + 1).isEmpty());
    }
}

TEST(CardWords, ZeroIsTheBackExceptInTheTarot) {
    // Words every deck must accept as naming the back.
    const QStringList common = {"00", "back", "achterkant", "rug"};
    for (const TDeck& deck : Decks()) {
        const QStringList words = BackWords(deck);
        for (const QString& word : common)
            EXPECT_TRUE(words.contains(word)) << deck.Folder.toStdString() << " " << word.toStdString();
        // The tarot names a card with 0 ("0 De Dwaas"), so "0" is a back word in every deck but
        // the tarot. NumbersNameCards is false for the tarot and true for every other deck.
        EXPECT_EQ(words.contains(QStringLiteral("0")), deck.Folder != u"tar") << deck.Folder.toStdString();
        EXPECT_EQ(NumbersNameCards(deck), deck.Folder != u"tar");
    }
}
