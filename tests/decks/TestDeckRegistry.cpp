// The registry's own rules, which every program relies on: a folder names one set, a button switches
// between the sets of one deck, and the card names and files fit the pictures a set holds.

#include "decks/DeckRegistry.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string Printed(const QString& s) {
    return s.toStdString();
}

int ColourDistance(quint32 a, quint32 b) {
    int distance = 0;
    for (int shift : {0, 8, 16})
        distance += std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
    return distance;
}

} // namespace

TEST(DeckRegistry, EveryFolderNamesOneDeckOrOneSet) {
    QSet<QString> folders;
    for (const TDeck& deck : Decks()) {
        EXPECT_FALSE(deck.Folder.isEmpty());
        EXPECT_FALSE(deck.Folder.contains(u'/')) << Printed(deck.Folder);
        EXPECT_FALSE(folders.contains(deck.Folder)) << Printed(deck.Folder);
        folders.insert(deck.Folder);
        ASSERT_FALSE(deck.Sets.isEmpty()) << Printed(deck.Folder);
        for (const TPictureSet& set : deck.Sets) {
            SCOPED_TRACE(Printed(set.Folder));
            // One level below the deck: the viewer's rules and the demo deck build paths from it.
            EXPECT_TRUE(set.Folder.startsWith(deck.Folder + u'/'));
            EXPECT_EQ(set.Folder.count(u'/'), 1);
            EXPECT_GT(set.Folder.size(), deck.Folder.size() + 1);
            EXPECT_FALSE(folders.contains(set.Folder));
            folders.insert(set.Folder);
        }
    }
}

// No set folder is part of another, or switching to one would also rewrite the other.
TEST(DeckRegistry, NoSetFolderIsPartOfAnother) {
    for (const TDeck& a : Decks())
        for (const TPictureSet& one : a.Sets)
            for (const TDeck& b : Decks())
                for (const TPictureSet& other : b.Sets)
                    if (&one != &other) {
                        EXPECT_FALSE((other.Folder + u'/').contains(one.Folder + u'/'))
                            << Printed(one.Folder) << " in " << Printed(other.Folder);
                    }
}

TEST(DeckRegistry, AButtonReplacesEveryOtherSetOfItsDeckOnce) {
    for (const TDeck& deck : Decks())
        for (const TPictureSet& set : deck.Sets) {
            SCOPED_TRACE(Printed(set.Folder));
            QStringList expected;
            for (const TPictureSet& other : deck.Sets)
                if (&other != &set)
                    expected << other.Folder;
            QStringList sources = set.Sources;
            sources.sort();
            expected.sort();
            EXPECT_EQ(sources, expected);
        }
}

TEST(DeckRegistry, ButtonsAndCaptionsAreUnique) {
    QSet<QString> buttons;
    QSet<QString> captions;
    for (const TDeck& deck : Decks())
        for (const TPictureSet& set : deck.Sets) {
            SCOPED_TRACE(Printed(set.Folder));
            EXPECT_TRUE(set.Button.startsWith(QLatin1String("bt"))) << Printed(set.Button);
            EXPECT_FALSE(set.Caption.trimmed().isEmpty());
            EXPECT_FALSE(buttons.contains(set.Button)) << Printed(set.Button);
            EXPECT_FALSE(captions.contains(set.Caption)) << Printed(set.Caption);
            buttons.insert(set.Button);
            captions.insert(set.Caption);
        }
}

TEST(DeckRegistry, TheGeneratorWritesOneOfTheDecksSets) {
    for (const TDeck& deck : Decks()) {
        SCOPED_TRACE(Printed(deck.Folder));
        ASSERT_GE(deck.GeneratedSet, 0);
        ASSERT_LT(deck.GeneratedSet, deck.Sets.size());
        EXPECT_EQ(&deck.GeneratorSet(), &deck.Sets[deck.GeneratedSet]);
    }
}

// The pictures are numbered with two digits, 00 being the back: at most 99 cards, each named.
TEST(DeckRegistry, CardNamesAreUniqueAndFitTwoDigitFiles) {
    for (const TDeck& deck : Decks()) {
        SCOPED_TRACE(Printed(deck.Folder));
        EXPECT_GE(deck.CardCount(), 1);
        EXPECT_LE(deck.CardCount(), 99);
        QSet<QString> names;
        for (int number = 1; number <= deck.CardCount(); ++number) {
            const QString name = deck.CardName(number);
            EXPECT_FALSE(name.trimmed().isEmpty()) << number;
            EXPECT_EQ(name, name.trimmed()) << number;
            EXPECT_FALSE(names.contains(name)) << Printed(name);
            names.insert(name);
        }
    }
}

// A deck whose names carry their number ("25) Ring") carries the right one on every card.
TEST(DeckRegistry, NumberedCardNamesCountFromOne) {
    int numberedDecks = 0;
    for (const TDeck& deck : Decks()) {
        if (!deck.CardName(1).startsWith(QLatin1String("1) ")))
            continue;
        ++numberedDecks;
        for (int number = 1; number <= deck.CardCount(); ++number)
            EXPECT_TRUE(deck.CardName(number).startsWith(QStringLiteral("%1) ").arg(number)))
                << Printed(deck.CardName(number));
    }
    EXPECT_GE(numberedDecks, 1) << "the Lenormand deck numbers its names";
}

TEST(DeckRegistry, DeckFoldersFollowTheDecks) {
    const QStringList folders = DeckFolders();
    ASSERT_EQ(folders.size(), Decks().size());
    for (qsizetype i = 0; i < folders.size(); ++i)
        EXPECT_EQ(folders[i], Decks()[i].Folder);
}

// Each deck has a name of its own that the windows show: no folder, no other deck's.
TEST(DeckRegistry, EveryDeckHasItsOwnCaption) {
    QSet<QString> captions;
    for (const TDeck& deck : Decks()) {
        ASSERT_NE(deck.Caption, nullptr) << Printed(deck.Folder);
        const QString caption = QString::fromUtf8(deck.Caption);
        EXPECT_FALSE(caption.trimmed().isEmpty()) << Printed(deck.Folder);
        EXPECT_NE(caption, deck.Folder);
        EXPECT_FALSE(captions.contains(caption)) << Printed(caption);
        captions.insert(caption);
    }
}

TEST(DeckRegistry, DeckInFindsEachDeckByItsFolder) {
    for (const TDeck& deck : Decks())
        EXPECT_EQ(&DeckIn(deck.Folder), &deck) << Printed(deck.Folder);
}

TEST(DeckRegistryDeathTest, DeckInAFolderWithoutADeckStops) {
    EXPECT_DEATH(DeckIn(u"tar/"), "No deck in the folder");
    EXPECT_DEATH(DeckIn(u""), "No deck in the folder");
}

TEST(DeckRegistry, CardFilesHaveTwoDigits) {
    EXPECT_EQ(CardPictureFile(0), "00.jpg");
    EXPECT_EQ(CardPictureFile(7), "07.jpg");
    EXPECT_EQ(CardPictureFile(78), "78.jpg");
    EXPECT_EQ(BackPictureFile(), "00.jpg");
    EXPECT_EQ(TransparentBackFile(), "00.gif");
}

// Switching sets must show in the demo deck, so the sets of one deck are drawn in clearly different colours.
TEST(DeckRegistry, SetsOfOneDeckHaveClearlyDifferentColours) {
    for (const TDeck& deck : Decks())
        for (const TPictureSet& a : deck.Sets)
            for (const TPictureSet& b : deck.Sets)
                if (&a < &b) {
                    EXPECT_GE(ColourDistance(a.DemoColour, b.DemoColour), 100)
                        << Printed(a.Folder) << " and " << Printed(b.Folder);
                }
}

// What the programs show of the registry, byte for byte: the viewer's buttons top to bottom with
// the sets they replace, and what each generator writes.
TEST(DeckRegistry, TheDecksAsTheProgramsShowThem) {
    QStringList shown;
    for (const TDeck& deck : Decks()) {
        shown << QStringLiteral("%1 (%2): %3 cards, %4 to %5, generator writes %6")
                     .arg(deck.Folder, QString::fromUtf8(deck.Caption))
                     .arg(deck.CardCount())
                     .arg(deck.CardName(1), deck.CardName(deck.CardCount()), deck.GeneratorSet().Folder);
        for (const TPictureSet& set : deck.Sets)
            shown << set.Button + u'|' + set.Caption + u'|' + set.Folder + u'|' + set.Sources.join(u' ');
    }
    EXPECT_EQ(shown.join(u'\n').toStdString(),
              "len (Lenormand): 36 cards, 1) Ruiter to 36) Kruis, generator writes len/leno1\n"
              "btKaart2|LenCartaM|len/leno1|len/leno2 len/leno3 len/leno4\n"
              "btKaart1|Lenor.Klein|len/leno2|len/leno1 len/leno3 len/leno4\n"
              "btKaart3|Lenorm. 3|len/leno3|len/leno2 len/leno1 len/leno4\n"
              "btKaart4|Lenorm. 4|len/leno4|len/leno2 len/leno1 len/leno3\n"
              "spk (Speelkaarten): 52 cards, Harten 1 to Schoppen Hr., generator writes spk/spka1\n"
              "btSpeel1|SpeelKrt 1|spk/spka1|spk/spka2\n"
              "btSpeel2|SpeelKrt 2|spk/spka2|spk/spka1\n"
              "tar (Tarot): 78 cards, I De Magi\u00ebr to Zwaarden Heer, generator writes tar/taro1\n"
              "btTar1|RWS Tarot|tar/taro1|tar/taro2 tar/taro3 tar/taro4\n"
              "btTar2|Tarot Klein|tar/taro2|tar/taro1 tar/taro3 tar/taro4\n"
              "btTar3|Tarot 3|tar/taro3|tar/taro1 tar/taro2 tar/taro4\n"
              "btTar4|Tarot 4|tar/taro4|tar/taro1 tar/taro2 tar/taro3");
}
