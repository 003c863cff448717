// A picture's card read from its file name, in the ways folders of card pictures are named.

#include "viewer/core/CardRecognition.h"

#include "decks/CardWords.h"
#include "tests/shared/QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

// FileName is read as UTF-8 for the accented names. Card 0 is the back and kNoCard means no card.
struct TNameCase {
    const char* Deck;
    const char* FileName;
    int Card;
};

} // namespace

TEST(CardRecognition, NamesInEveryUsualScheme) {
    // The expected numbers put playing cards in suits of 13, hearts 1-13 (10H 10, JH 11), clubs
    // 14-26 (QC 25), diamonds 27-39 (KD 39) and spades 40-52 (AS 40, 2s 41), and tarot minors in
    // blocks of 14 from cups at 23.
    const TNameCase cases[] = {
        // the suite's numbers, for Lenormand and playing cards
        {"len", "01.jpg", 1},
        {"len", "1.jpg", 1},
        {"len", "001.png", 1},
        {"len", "36.jpg", 36},
        {"len", "kaart-25.jpg", 25},
        {"len", "Kaart_07.JPG", 7},
        {"len", "card 12.webp", 12},
        {"spk", "52.jpg", 52},
        {"spk", "07.jpg", 7},
        {"len", "37.jpg", kNoCard},
        {"spk", "53.jpg", kNoCard},
        // the registry's Dutch names, with or without their number, case and accents aside
        {"len", "Ruiter.jpg", 1},
        {"len", "01 Ruiter.jpg", 1},
        {"len", "1) Ruiter.jpg", 1},
        {"len", "25-ring.jpg", 25},
        {"len", "02 Ruiter.jpg", kNoCard}, // number and name disagree: neither is believed
        {"tar", "XIII De Dood.jpg", 13},
        {"tar", "de_dood.png", 13},
        {"tar", "I De Magier.jpg", 1},
        {"tar", "I De Magiër.jpg", 1},
        {"tar", "i-de-MAGIËR.jpg", 1},
        {"tar", "0 De Dwaas.jpg", 22},
        {"tar", "Zwaarden Ridder.jpg", 76},
        {"spk", "Harten Vr..jpg", 12},
        {"spk", "harten_vr.jpg", 12},
        {"spk", "Schoppen 1.jpg", 40},
        // English names
        {"len", "Rider.jpg", 1},
        {"len", "03_ship.jpg", 3},
        {"len", "cross.png", 36},
        {"tar", "The Fool.jpg", 22},
        {"tar", "the-magician.jpg", 1},
        {"tar", "00-the-fool.jpg", 22}, // a tarot's own number, whatever its order
        {"tar", "13 Death.jpg", 13},
        {"tar", "Ace of Cups.jpg", 23},
        {"tar", "ten_of_wands.jpg", 46},
        {"tar", "Queen of Pentacles.jpg", 63},
        {"tar", "queen-of-coins.jpg", 63},
        {"tar", "Page of Swords.jpg", 75},
        {"tar", "Knight of Wands.jpg", 48},
        {"tar", "King of Cups.jpg", 36},
        {"spk", "ace_of_spades.png", 40},
        {"spk", "10_of_hearts.png", 10},
        {"spk", "queen_of_diamonds.png", 38},
        {"spk", "AS.jpg", 40},
        {"spk", "10H.jpg", 10},
        {"spk", "KD.jpg", 39},
        {"spk", "QC.jpg", 25},
        {"spk", "JH.jpg", 11},
        {"spk", "2s.jpg", 41},
        // the back
        {"len", "00.jpg", 0},
        {"len", "0.jpg", 0},
        {"spk", "0.jpg", 0},
        {"tar", "00.jpg", 0},
        {"tar", "0.jpg", kNoCard}, // many tarots number the Fool 0
        {"len", "back.jpg", 0},
        {"tar", "Back.png", 0},
        {"spk", "achterkant.jpg", 0},
        {"len", "RUG.jpg", 0},
        {"len", "kaart-00.jpg", 0},
        // nothing of a card
        {"len", "Thumbs.jpg", kNoCard},
        {"len", "scan.jpg", kNoCard},
        {"tar", "01.jpg", kNoCard},
        {"spk", "Rider.jpg", kNoCard},
    };
    for (const TNameCase& c : cases)
        EXPECT_EQ(RecognisedCard(DeckIn(QString::fromLatin1(c.Deck)), QString::fromUtf8(c.FileName)), c.Card)
            << c.Deck << " " << c.FileName;
}

// Every name a card is known by leads back to that card, in every deck: no two cards share a name.
TEST(CardRecognition, EveryNameOfEveryCardLeadsToIt) {
    // Each card's English names and its registry name, with ".jpg" added, must give its own
    // number. Each back word, with ".png", must give 0.
    for (const TDeck& deck : Decks()) {
        for (int number = 1; number <= deck.CardCount(); ++number) {
            QStringList names = EnglishCardNames(deck, number);
            names.append(deck.CardName(number));
            for (const QString& name : names)
                EXPECT_EQ(RecognisedCard(deck, name + QStringLiteral(".jpg")), number)
                    << deck.Folder.toStdString() << " " << name.toStdString();
        }
        for (const QString& word : BackWords(deck))
            EXPECT_EQ(RecognisedCard(deck, word + QStringLiteral(".png")), 0) << word.toStdString();
    }
}

// A card claimed by two files goes to Contested, with both names in input order, and not to Files.
// back.jpg and 00.gif both claim the back (0). Unrecognised names also keep their input order.
TEST(CardRecognition, TwoFilesForOneCardAndUnknownFilesAreSaidAndNeitherIsTaken) {
    const TDeck& deck = DeckIn(u"len");
    const TCardFiles files = RecogniseCardFiles(deck, {"01.jpg", "Ruiter.png", "02.jpg", "scan-0003.jpg",
                                                       "back.jpg", "00.gif", "notes.jpg", "03.jpg"});
    EXPECT_EQ(files.Files, (QMap<int, QString>{{2, "02.jpg"}, {3, "03.jpg"}}));
    EXPECT_EQ(files.Contested,
              (QMap<int, QStringList>{{0, {"back.jpg", "00.gif"}}, {1, {"01.jpg", "Ruiter.png"}}}));
    EXPECT_EQ(files.Unrecognised, (QStringList{"scan-0003.jpg", "notes.jpg"}));
    // Cards 1 to 36 without an entry in Files: 36 minus cards 2 and 3 gives 34. Contested card 1
    // counts as missing, so the list starts 1, 4. The back is not counted.
    const QList<int> missing = files.MissingCards(deck);
    ASSERT_EQ(missing.size(), 34);
    EXPECT_EQ(missing.constFirst(), 1);
    EXPECT_EQ(missing.at(1), 4);
}

// The label is the card number, ")" and the registry name, even where the name has its own
// numeral, as in "13) XIII De Dood". Card 0 gets the back's label.
TEST(CardRecognition, CardLabelsNameNumberAndCard) {
    EXPECT_EQ(CardLabel(DeckIn(u"len"), 25), QStringLiteral("25) Ring"));
    EXPECT_EQ(CardLabel(DeckIn(u"tar"), 13), QStringLiteral("13) XIII De Dood"));
    EXPECT_EQ(CardLabel(DeckIn(u"spk"), 12), QStringLiteral("12) Harten Vr."));
    EXPECT_EQ(CardLabel(DeckIn(u"len"), 0), QStringLiteral("00 (achterkant)"));
}
