// The user's own meanings: what each kind of line of betekenissen.txt gives, how they go over the
// registry's, and the titles and list that carry a card's meaning into a page.

#include "viewer/core/CardMeaningBook.h"
#include "viewer/core/CardMeaningTitles.h"

#include "common/text/TextDecoding.h"
#include "decks/CardMeanings.h"
#include "viewer/core/PictureSets.h"
#include "viewer/core/TextRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One single-line file and what ReadOwnMeanings should make of it.
struct TLineCase {
    const char* Name;
    QByteArray Bytes; // the file's bytes, one line
    // A Card of 0 expects both the upright and the reversed meanings to stay empty.
    int Card;         // the card it sets, 0 for none
    bool Reversed;
    QString Meaning;
    QString Error; // the message of an error on line 1, empty for none
};

// SCOPED_TRACE and failure messages take std::string, not QString.
std::string Text(const QString& s) {
    return s.toStdString();
}

} // namespace

TEST(OwnMeanings, EachFormOfLineGivesWhatItSays) {
    const TLineCase cases[] = {
        {"good", "25 = trouw, verbintenis", 25, false, QStringLiteral("trouw, verbintenis"), {}},
        {"spaces", "  7=list  ", 7, false, QStringLiteral("list"), {}},
        {"reversed", "13 r = vastklampen", 13, true, QStringLiteral("vastklampen"), {}},
        {"reversed joined", "13r = vastklampen", 13, true, QStringLiteral("vastklampen"), {}},
        {"comment after", "2 = kans # mijn woord", 2, false, QStringLiteral("kans"), {}},
        {"comment", "# 2 = kans", 0, false, {}, {}},
        {"empty", "   ", 0, false, {}, {}},
        {"number zero",
         "0 = achterkant",
         0,
         false,
         {},
         QStringLiteral("regel 1: kaart 0 bestaat niet (1-36)")},
        {"number above", "37 = extra", 0, false, {}, QStringLiteral("regel 1: kaart 37 bestaat niet (1-36)")},
        {"no equals", "25 trouw", 0, false, {}, QStringLiteral("regel 1 is geen \"nummer = betekenis\"")},
        {"no number", "ring = trouw", 0, false, {}, QStringLiteral("regel 1 is geen \"nummer = betekenis\"")},
        {"no meaning", "25 =  ", 0, false, {}, QStringLiteral("regel 1 is geen \"nummer = betekenis\"")},
        {"other letter",
         "13 x = iets",
         0,
         false,
         {},
         QStringLiteral("regel 1 is geen \"nummer = betekenis\"")},
        {"windows-1252", "15 = financi\xEBn", 15, false, QStringLiteral("financiën"), {}},
        {"utf-8", "15 = financi\xC3\xABn", 15, false, QStringLiteral("financiën"), {}},
        {"utf-8 with mark",
         "\xEF\xBB\xBF"
         "15 = financi\xC3\xABn",
         15,
         false,
         QStringLiteral("financiën"),
         {}},
    };
    for (const TLineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The bytes pass through DecodeText first, so the Windows-1252 case and the UTF-8 cases,
        // with or without the byte-order mark, must all give "financiën". 36 is the card count,
        // which is why 0 and 37 are refused with "(1-36)".
        const TOwnMeanings own = ReadOwnMeanings(DecodeText(c.Bytes), 36);
        if (c.Error.isEmpty()) {
            EXPECT_TRUE(own.Errors.isEmpty());
        } else {
            // ASSERT stops the case here, so at(0) is never read on an empty list.
            ASSERT_EQ(own.Errors.size(), 1);
            EXPECT_EQ(own.Errors.at(0), (TMeaningsLineError{1, c.Error})) << Text(own.Errors.at(0).Message);
        }
        // A card case expects exactly one entry, in the hash that Reversed picks. A comment, an
        // empty line or an error expects nothing.
        const QHash<int, QString> expected =
            c.Card == 0 ? QHash<int, QString>{} : QHash<int, QString>{{c.Card, c.Meaning}};
        EXPECT_EQ(c.Reversed ? own.Reversed : own.Upright, expected);
        // The other hash must stay empty: "13 r" must not also fill Upright.
        EXPECT_TRUE((c.Reversed ? own.Upright : own.Reversed).isEmpty());
    }
}

TEST(OwnMeanings, AWrongLineIsNamedAndTheOthersStillCount) {
    const TOwnMeanings own = ReadOwnMeanings(
        QStringLiteral("# mijn kaarten\r\n1 = post\r\nfout\r\n\r\n2 = geluk\r\n40 = te hoog\r\n"), 36);
    EXPECT_EQ(own.Upright, (QHash<int, QString>{{1, QStringLiteral("post")}, {2, QStringLiteral("geluk")}}));
    ASSERT_EQ(own.Errors.size(), 2);
    EXPECT_EQ(own.Errors.at(0).Line, 3);
    EXPECT_EQ(own.Errors.at(1).Line, 6);
}

// Round trip: the text written from a deck's registry meanings must read back without errors as
// those same meanings.
TEST(OwnMeanings, TheWrittenFileReadsBackAsTheRegistrysMeanings) {
    for (const TDeck& deck : Decks()) {
        SCOPED_TRACE(Text(deck.Folder));
        const TOwnMeanings own = ReadOwnMeanings(OwnMeaningsFileText(deck), deck.CardCount());
        EXPECT_TRUE(own.Errors.isEmpty());
        ASSERT_EQ(own.Upright.size(), deck.CardCount());
        for (int number = 1; number <= deck.CardCount(); ++number) {
            EXPECT_EQ(own.Upright.value(number), CardMeaning(deck, number, false));
            // Reversed meanings are compared only where present. The size check below is what
            // requires them.
            if (own.Reversed.contains(number)) {
                EXPECT_EQ(own.Reversed.value(number), CardMeaning(deck, number, true));
            }
        }
        // Only the "tar" deck writes reversed meanings, one for each card. Every other deck writes
        // none.
        EXPECT_EQ(own.Reversed.size(), deck.Folder == u"tar" ? deck.CardCount() : 0);
    }
    // The name is relative, made of the deck folder and "betekenissen.txt".
    EXPECT_EQ(OwnMeaningsFile(DeckIn(u"len")), QStringLiteral("len/betekenissen.txt"));
}

// SetOwn is keyed by deck folder. Meaning falls back to the registry's CardMeaning for any card or
// direction the user left out.
TEST(CardMeaningBook, TheUsersMeaningGoesOverTheRegistrys) {
    TCardMeaningBook book;
    const TDeck& lenormand = DeckIn(u"len");
    const TDeck& tarot = DeckIn(u"tar");
    book.SetOwn(QStringLiteral("len"), ReadOwnMeanings(QStringLiteral("25 = mijn ring"), 36));
    book.SetOwn(QStringLiteral("tar"),
                ReadOwnMeanings(QStringLiteral("13 = mijn dood\n14 r = mijn omkering"), 78));
    EXPECT_EQ(book.Meaning(lenormand, 25, false), QStringLiteral("mijn ring"));
    // Lenormand is read upright: a reversed card keeps the user's upright meaning.
    EXPECT_EQ(book.Meaning(lenormand, 25, true), QStringLiteral("mijn ring"));
    EXPECT_EQ(book.Meaning(lenormand, 24, false), CardMeaning(lenormand, 24, false));
    EXPECT_EQ(book.Meaning(tarot, 13, false), QStringLiteral("mijn dood"));
    // In tarot, an upright meaning of the user's own does not stand in for the reversed one,
    // unlike Lenormand above.
    EXPECT_EQ(book.Meaning(tarot, 13, true), CardMeaning(tarot, 13, true));
    EXPECT_EQ(book.Meaning(tarot, 14, true), QStringLiteral("mijn omkering"));
    EXPECT_EQ(book.Meaning(tarot, 14, false), CardMeaning(tarot, 14, false));
    // Setting an empty TOwnMeanings replaces the earlier ones, so the registry's meaning returns.
    book.SetOwn(QStringLiteral("len"), {});
    EXPECT_EQ(book.Meaning(lenormand, 25, false), QStringLiteral("trouw, verbintenis"));
}

// A Lenormand title is "number) name: meaning", and a reversed tarot card adds "(omgekeerd)". The
// back (00), a number above 36 and a folder that is not a deck each give no title.
TEST(CardMeaningTitles, EveryCardPictureGetsItsNameAndMeaning) {
    const TCardMeaningBook book;
    EXPECT_EQ(CardMeaningTitle(QStringLiteral("len/leno2/25.jpg"), false, book),
              QStringLiteral("25) Ring: trouw, verbintenis"));
    EXPECT_EQ(CardMeaningTitle(QStringLiteral("tar/taro1/13.jpg"), true, book),
              QStringLiteral("XIII De Dood (omgekeerd): vastklampen, angst voor verandering"));
    EXPECT_TRUE(CardMeaningTitle(QStringLiteral("len/leno1/00.jpg"), false, book).isEmpty());
    EXPECT_TRUE(CardMeaningTitle(QStringLiteral("len/leno1/37.jpg"), false, book).isEmpty());
    EXPECT_TRUE(CardMeaningTitle(QStringLiteral("foto/25.jpg"), false, book).isEmpty());

    // Each tag tests one case: double quotes; a back; upper case with single quotes, "./" and a
    // rotation style (reversed); an existing title; a picture that is no card; and an unquoted
    // source closed by "/>".
    const QString page =
        QStringLiteral("<p>Legging<br><img src=\"len/leno1/25.jpg\"><img src=\"len/leno1/00.gif\">"
                       "<IMG SRC='./tar/taro1/13.jpg' style=\"transform: rotate(180deg)\">"
                       "<img title=\"eigen\" src=\"len/leno1/24.jpg\"><img src=\"foto.jpg\"><img "
                       "src=spk/spka1/01.jpg /></p>");
    // The title goes just before the closing '>' or "/>", which leaves two spaces in the unquoted
    // tag. An existing title stops the tag from getting another.
    EXPECT_EQ(
        WithCardMeaningTitles(page, book),
        QStringLiteral("<p>Legging<br><img src=\"len/leno1/25.jpg\" title=\"25) Ring: trouw, verbintenis\">"
                       "<img src=\"len/leno1/00.gif\">"
                       "<IMG SRC='./tar/taro1/13.jpg' style=\"transform: rotate(180deg)\" "
                       "title=\"XIII De Dood (omgekeerd): vastklampen, angst voor verandering\">"
                       "<img title=\"eigen\" src=\"len/leno1/24.jpg\"><img src=\"foto.jpg\">"
                       "<img src=spk/spka1/01.jpg  title=\"Harten 1: liefde, thuis, nieuw gevoel\"/></p>"));
    // A tag that the page never closes is left as it is.
    const QString open = QStringLiteral("<img src=\"len/leno1/25.jpg\"");
    // A tag with no closing '>' is left unchanged.
    EXPECT_EQ(WithCardMeaningTitles(open, book), open);
    const QString noCards = QStringLiteral("<p>Geen kaart<img src=\"len/leno1/00.jpg\"></p>");
    EXPECT_EQ(WithCardMeaningTitles(noCards, book), noCards);
}

// 25 is listed first, the back is skipped, and 1.jpg, 01.jpg and the leno2 copy of 25 name cards
// already listed, so only two items remain. The user's meaning is HTML-escaped, and the list is
// put just before "</body>".
TEST(CardMeaningTitles, TheListNamesEachCardOnceInTheOrderItFirstAppears) {
    TCardMeaningBook book;
    book.SetOwn(QStringLiteral("len"), ReadOwnMeanings(QStringLiteral("1 = post & <bezoek>"), 36));
    const QString page = QStringLiteral(
        "<html><body><table><tr><td><img src=\"len/leno1/25.jpg\"><td><img src=\"len/leno1/00.jpg\">"
        "<td><img src=\"len/leno1/1.jpg\"><img src=\"len/leno1/01.jpg\"><img src=\"len/leno2/25.jpg\">"
        "</table></body></html>");
    EXPECT_EQ(
        WithMeaningsList(page, book),
        QStringLiteral(
            "<html><body><table><tr><td><img src=\"len/leno1/25.jpg\"><td><img src=\"len/leno1/00.jpg\">"
            "<td><img src=\"len/leno1/1.jpg\"><img src=\"len/leno1/01.jpg\"><img src=\"len/leno2/25.jpg\">"
            "</table><ul class=\"betekenissen\">\r\n"
            "<li>25) Ring: trouw, verbintenis</li>\r\n"
            "<li>1) Ruiter: post &amp; &lt;bezoek&gt;</li>\r\n"
            "</ul>\r\n</body></html>"));
    // With no "</body>", the list goes at the end. Playing card 14 is "Klaver 1", titled without a
    // number.
    const QString fragment = QStringLiteral("<img src=\"spk/spka1/14.jpg\">");
    EXPECT_EQ(
        WithMeaningsList(fragment, book),
        fragment +
            QStringLiteral(
                "<ul class=\"betekenissen\">\r\n<li>Klaver 1: succes, nieuwe onderneming</li>\r\n</ul>\r\n"));
    const QString noCards = QStringLiteral("<p>Niets</p>");
    // A page without cards gets no empty list.
    EXPECT_EQ(WithMeaningsList(noCards, book), noCards);
}

// The bool beside the book chooses whether a list follows the titles. Here the same card reversed
// and upright make two separate items.
TEST(CardMeaningTitles, ThePublishedPageTitlesEveryCardAndSaysAReversedCardInItsAlt) {
    const QString page = QStringLiteral(
        "<p><img alt=\"XIII De Dood\" src=\"tar/taro1/13.jpg\" style=\"transform: rotate(180deg)\">"
        "<img alt=\"XIII De Dood\" src=\"tar/taro1/13.jpg\"><img alt=\"eigen\" src=\"tar/taro1/14.jpg\" "
        "style=\"transform:rotate(180deg)\"></p>");
    // Only an alt equal to the card's name gains "(omgekeerd)": "eigen" stays as it is, although
    // "transform:rotate(180deg)" without a space still marks the card as reversed.
    const QString titled =
        QStringLiteral("<p><img alt=\"XIII De Dood (omgekeerd)\" src=\"tar/taro1/13.jpg\" style=\"transform: "
                       "rotate(180deg)\" "
                       "title=\"XIII De Dood (omgekeerd): vastklampen, angst voor verandering\">"
                       "<img alt=\"XIII De Dood\" src=\"tar/taro1/13.jpg\" title=\"XIII De Dood: einde, "
                       "transformatie, nieuw begin\">"
                       "<img alt=\"eigen\" src=\"tar/taro1/14.jpg\" style=\"transform:rotate(180deg)\" "
                       "title=\"XIV Gematigdheid (omgekeerd): overdaad, onevenwicht\"></p>");
    EXPECT_EQ(WithPublishedMeanings(page, {TCardMeaningBook(), false}), titled);
    const QString listed = WithPublishedMeanings(page, {TCardMeaningBook(), true});
    EXPECT_EQ(listed,
              titled +
                  QStringLiteral("<ul class=\"betekenissen\">\r\n"
                                 "<li>XIII De Dood (omgekeerd): vastklampen, angst voor verandering</li>\r\n"
                                 "<li>XIII De Dood: einde, transformatie, nieuw begin</li>\r\n"
                                 "<li>XIV Gematigdheid (omgekeerd): overdaad, onevenwicht</li>\r\n"
                                 "</ul>\r\n"));
    // The back (00) does not count as a card, so the second page's first card comes from spk. A
    // page without cards gives nullptr.
    EXPECT_EQ(FirstCardDeck(page), &DeckIn(u"tar"));
    EXPECT_EQ(FirstCardDeck(QStringLiteral("<img src=\"len/leno1/00.jpg\"><img src=\"spk/spka2/07.jpg\">")),
              &DeckIn(u"spk"));
    EXPECT_EQ(FirstCardDeck(QStringLiteral("<p>geen kaart</p>")), nullptr);
}

// The generators write a reversed card as the upright card's tag with a style after its source: the
// picture-set switch and the card-back rules change it exactly as they change the upright one.
TEST(CardMeaningTitles, TheViewersRulesTreatAReversedCardAsAnUprightOne) {
    const QString upright = QStringLiteral("<img src=\"tar/taro1/13.jpg\"><img src=\"tar/taro1/00.jpg\">");
    const QString reversed = QStringLiteral(
        "<img src=\"tar/taro1/13.jpg\" style=\"transform: rotate(180deg)\"><img src=\"tar/taro1/00.jpg\">");
    // Adds the style only after 13.jpg's source, leaving the back's tag alone.
    auto turned = [](const QString& text) {
        return QString(text).replace(QStringLiteral("13.jpg\">"),
                                     QStringLiteral("13.jpg\" style=\"transform: rotate(180deg)\">"));
    };
    for (const TPictureSetSwitch& change : PictureSetSwitches()) {
        SCOPED_TRACE(change.Button.toStdString());
        // Equal results mean the switch carries the style along untouched.
        EXPECT_EQ(SwitchedPictureSetText(reversed, change), turned(SwitchedPictureSetText(upright, change)));
    }
    for (bool transparent : {false, true})
        EXPECT_EQ(ZeroCardText(reversed, transparent), turned(ZeroCardText(upright, transparent)));
    EXPECT_EQ(BacksToSpacesText(reversed), turned(BacksToSpacesText(upright)));
    // The switch to taro2 reaches the reversed card.
    for (const TPictureSetSwitch& change : PictureSetSwitches())
        if (change.Target == QStringLiteral("tar/taro2/")) {
            // Equality alone would also hold if the switch touched neither card. This checks that
            // the taro2 switch does rewrite the reversed card's path.
            EXPECT_TRUE(SwitchedPictureSetText(reversed, change)
                            .startsWith(QStringLiteral("<img src=\"tar/taro2/13.jpg\" style=")));
        }
}
