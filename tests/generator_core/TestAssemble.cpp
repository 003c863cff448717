/*
 * Checks the HTML and text that SpreadCode and SpreadNames build from a spread grid for the
 * playing, tarot and Lenormand editions, against literal expected strings. Each test fills a
 * TSpreadGrid of twelve columns per row, either with GridOf or through Cells indices, and renders
 * it at ExampleTime so that the stamp is fixed. Code also checks that no error came back. The
 * expected strings are built from shared pieces: kHead for the stamp and blank line, kBordered and
 * kEnd to open and close the table, and Img for a single card picture in a deck folder.
 */
#include "tests/generator_core/Helpers.h"

#include "editions/lenormand/GrandTableau.h"
#include "editions/lenormand/LenormandEdition.h"
#include "editions/lenormand/YearOverview.h"
#include "editions/playing/HouseCharts.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"
#include "editions/tarot/TwelveHouses.h"
#include "generator/core/CommonKinds.h"
#include "generator/core/Presets.h"

#include <gtest/gtest.h>

namespace {
// The stamp of ExampleTime with no leading zeros, then a blank line; all line ends are CRLF.
const QString kHead = QStringLiteral("Legging: 5-3-2024 / 9:7:3<br>\r\n<br>\r\n");
const QString kBordered = QStringLiteral(
    "<table style=\"text-align: center;\" border=\"1\" cellpadding=\"2\" cellspacing=\"0\">\r\n");
const QString kEnd = QStringLiteral("</table><br><br>\r\n");

// EXPECT rather than ASSERT, so a failed render still returns its text and the caller's comparison
// still runs.
QString Code(const TEdition& e, TCodeKind kind, const TSpreadGrid& grid,
             const QDateTime& now = ExampleTime()) {
    const TOutput out = SpreadCode(grid, e, kind, now);
    EXPECT_FALSE(out.Error);
    return out.Text;
}

// Numbers are padded to two digits: Img("len/leno1", 4) gives <img src="len/leno1/04.jpg">.
QString Img(const char* folder, int n) {
    return QStringLiteral("<img src=\"%1/%2.jpg\">").arg(QLatin1String(folder)).arg(n, 2, 10, QChar(u'0'));
}
} // namespace

// Fields are day-month-year / hour:minute:second with no padding, so 09:07:03 becomes 9:7:3 while
// two-digit fields stay as they are.
TEST(Stamp, PlainNumbersWithoutLeadingZeros) {
    EXPECT_EQ(DateTimeText(ExampleTime()), QStringLiteral("5-3-2024 / 9:7:3"));
    EXPECT_EQ(SpreadStamp(QDateTime(QDate(2025, 1, 1), QTime(0, 0, 5))),
              QStringLiteral("Legging: 1-1-2025 / 0:0:5"));
    EXPECT_EQ(DateTimeText(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 58))),
              QStringLiteral("31-12-1999 / 23:59:58"));
}

// Even with no cards, each kind still writes its title, its stamp and its closing part.
TEST(AssembleCode, EmptyGridStillGivesACompleteCode) {
    const TSpreadGrid empty;
    // The names kind writes the stamp and two bare breaks; Lenormand below adds a MagicCard = 0
    // line between them.
    EXPECT_EQ(Code(PlayingEdition(), kCardsNames, empty), "<br>Speelkaarten / " + kHead + "<br>\r\n<br>\r\n");
    EXPECT_EQ(
        Code(PlayingEdition(), kCardsTable, empty),
        "<br>Speelkaarteen Tabel / " + kHead +
            "<table style=\"text-align: center;\" border=\"0\" cellpadding=\"2\" cellspacing=\"0\">\r\n" +
            kEnd);
    EXPECT_EQ(Code(TarotEdition(), kAstroHoroscope, empty),
              "<br>Tarot Astro-Horoscoop Extra / " + kHead + kBordered + kEnd);
    EXPECT_EQ(Code(LenormandEdition(), kCardsNames, empty),
              "<br>Lenormand Kaarten / " + kHead + "<br>\r\nMagicCard = 0\r\n<br>\r\n");
    EXPECT_EQ(Code(PlayingEdition(), kHouseChart36, empty),
              "<br>Speelkaart 36 Huizenkaart (1883) / " + kHead + kBordered + kEnd);
}

// Every kind item of every edition is rendered from a one-card grid, so a newly added kind is
// covered without a new test.
TEST(AssembleCode, EveryKindStartsWithItsTitleAndTheStamp) {
    const TEdition* editions[] = {&PlayingEdition(), &TarotEdition(), &LenormandEdition()};
    const TSpreadGrid grid = GridOf({{1, 1, "1"}});
    for (const TEdition* e : editions) {
        for (const TKindItem& item : e->Profile().KindItems) {
            const QString code = Code(*e, item.Kind, grid);
            EXPECT_TRUE(code.startsWith(item.Title + kHead)) << item.CliName().toStdString();
            EXPECT_TRUE(code.endsWith(QStringLiteral("\r\n"))) << item.CliName().toStdString();
        }
    }
}

TEST(AssembleCode, CardsNamesAndPyramidInEachEdition) {
    // Row 2 starts at column 2, and its line still begins with its first filled cell. The card
    // back 0 shows as picture 00 but gets no name, so the second names line lists only card 3.
    const TSpreadGrid grid = GridOf({{1, 1, "1"}, {1, 2, "2"}, {2, 2, "0"}, {2, 3, "3"}});
    const struct {
        const TEdition* e;
        const char* folder;
        QString names;
        QString cardsTail;
        QString pyramidTitle;
        QString pyramidTail;
    } cases[] = {
        {&PlayingEdition(), "spk/spka1", QStringLiteral(" Harten 1 - Harten 2<br>\r\n Harten 3<br>\r\n"),
         QStringLiteral("<br>\r\n"), QStringLiteral("<br>Speelkaart PIRAMIDE / "),
         QStringLiteral("<br>\r\n")},
        {&TarotEdition(), "tar/taro1",
         QStringLiteral(" I De Magiër - II De Hogepriesteres<br>\r\n III De Keizerin<br>\r\n"),
         QStringLiteral("<br><br>\r\n"), QStringLiteral("<br>Tarot PIRAMIDE + Namen / "),
         QStringLiteral("</td></tr>\r\n")},
        {&LenormandEdition(), "len/leno1",
         QStringLiteral(" 1) Ruiter - 2) Klaverblad<br>\r\n 3) Schip<br>\r\n"),
         QStringLiteral("MagicCard = 6) Wolken\r\n<br>\r\n"), QStringLiteral("<br>Lenormand PIRAMIDE / "),
         QStringLiteral("</td></tr>\r\n")},
    };
    for (const auto& c : cases) {
        const QString cards = "&nbsp" + Img(c.folder, 1) + "&nbsp" + Img(c.folder, 2) + "<br>\r\n" + "&nbsp" +
                              Img(c.folder, 0) + "&nbsp" + Img(c.folder, 3) + "<br>\r\n";
        // The first kind item's title is the cards-names title, and the names follow the picture
        // lines after one extra break.
        EXPECT_EQ(Code(*c.e, kCardsNames, grid),
                  c.e->Profile().KindItems[0].Title + kHead + cards + "<br>\r\n" + c.names + c.cardsTail);
        // The pyramid puts the same pictures and names inside one bordered cell with cellpadding
        // 10; only its title and tail differ between editions.
        EXPECT_EQ(
            Code(*c.e, kPyramidNames, grid),
            c.pyramidTitle + kHead +
                "<table style=\"text-align: center;\" border=\"1\" cellpadding=\"10\" cellspacing=\"0\">\r\n"
                "<tr><td>\r\n" +
                cards + "<br>\r\n" + c.names + c.pyramidTail + kEnd);
    }
}

TEST(Names, HtmlAndTextOfEachEdition) {
    // Two cards in row 1 and one card in row 2 at column 5: each row becomes one names line, with
    // the cards of a row joined by " - ".
    const TSpreadGrid grid = GridOf({{1, 1, "12"}, {1, 2, "30"}, {2, 5, "5"}});
    const QDateTime now = ExampleTime();
    const struct {
        const TEdition* e;
        QString html, text;
    } cases[] = {
        {&PlayingEdition(),
         QStringLiteral("Speelkaart legging: 5-3-2024 / 9:7:3<br>\r\n Harten Vr. - Ruiten 4<br>\r\n Harten "
                        "5<br>\r\n\r\n"),
         QStringLiteral(
             "Speelkaart Legging: 5-3-2024 / 9:7:3\r\n Harten Vr. - Ruiten 4\r\n Harten 5\r\n\r\n")},
        {&TarotEdition(),
         QStringLiteral("Tarot legging: 5-3-2024 / 9:7:3<br>\r\n XII De Gehangene - Bekers Acht<br>\r\n"
                        " V De Hogepriester<br>\r\n"),
         QStringLiteral("Tarot legging: 5-3-2024 / 9:7:3\r\n XII De Gehangene - Bekers Acht\r\n"
                        " V De Hogepriester\r\n")},
        {&LenormandEdition(),
         QStringLiteral(
             "Lenormand legging: 5-3-2024 / 9:7:3<br>\r\n 12) Vogels - 30) Lelie<br>\r\n 5) Boom<br>\r\n"
             " MagicCard = 11) Roede<br>\r\n"),
         QStringLiteral("Lenormand Legging: 5-3-2024 / 9:7:3\r\n 12) Vogels - 30) Lelie\r\n 5) Boom\r\n"
                        " MagicCard = 11) Roede\r\n")},
    };
    for (const auto& c : cases) {
        // The Html form ends lines with <br> plus CRLF, the Text form with CRLF alone; the case of
        // "legging" in the header differs per edition and per form, as the expected strings show.
        EXPECT_EQ(SpreadNames(grid, *c.e, TNamesForm::Html, now).Text, c.html);
        EXPECT_EQ(SpreadNames(grid, *c.e, TNamesForm::Text, now).Text, c.text);
    }
}

TEST(Circle, EmptyGridGivesEightRowsWithEmptySlots) {
    // An empty slot is a cell holding &nbsp; the labelled cells span two rows and sit at the top
    // or bottom of their cell.
    const QString nb = QStringLiteral("<td>&nbsp</td>");
    const QString top = QStringLiteral("<td rowspan=\"2\" style=\"vertical-align:top\">");
    const QString bot = QStringLiteral("<td rowspan=\"2\" style=\"vertical-align:bottom\">");
    const QString expected =
        "<br>Speelkaart Horoscoopcirkel / " + kHead +
        "<table border=\"0\" style=\"text-align:center\" cellpadding=\"3\" cellspacing=\"0\">\r\n" + "<tr>" +
        nb + nb + nb + top + "Carrière<br></td>" + nb + nb + nb + "</tr>\r\n" + "<tr>" + nb + nb + top +
        "Wereld<br></td>" + top + "Expansie<br></td>" + nb + nb + "</tr>\r\n" + "<tr>" + nb + top +
        "Loslaten<br></td>" + nb + top + "Macht<br></td>" + nb + "</tr>\r\n" +
        "<tr><td rowspan=\"2\"><br>Identiteit</td>" + nb + "<td rowspan=\"2\"><br>Result</td>" + nb +
        "<td rowspan=\"2\"><br>Relaties</td></tr>\r\n" + "<tr>" + bot + "<br>Talenten</td>" + nb + nb + bot +
        "<br>Werk</td></tr>\r\n" + "<tr>" + nb + bot + "<br>Onderwijs</td>" + nb + bot + "<br>Creatief</td>" +
        nb + "</tr>\r\n" + "<tr> " + nb + nb + bot + "<br>Afkomst</td>" + nb + nb + "</tr>\r\n" + "<tr>" +
        nb + nb + nb + nb + nb + nb + "</tr>\r\n" + kEnd;
    // Even with an empty grid the circle keeps all eight rows and every label.
    EXPECT_EQ(Code(PlayingEdition(), kHoroscopeCircle, TSpreadGrid{}), expected);
}

TEST(Circle, SlotsFollowTheirCellsAndIgnoreOthers) {
    // Only fixed cells feed the circle: (1,2) is Carrière, (4,1) Identiteit, (4,2) the Result
    // centre and (7,2) Afkomst. The 33 at (1,1) and the 34 at (9,9) lie outside every slot.
    TSpreadGrid grid =
        GridOf({{1, 2, "10"}, {4, 1, "1"}, {4, 2, "0"}, {7, 2, "4"}, {1, 1, "33"}, {9, 9, "34"}});
    const QString code = Code(LenormandEdition(), kHoroscopeCircle, grid);
    EXPECT_TRUE(code.contains("vertical-align:top\">Carrière<br>" + Img("len/leno1", 10) + "</td>"));
    EXPECT_TRUE(code.contains("<tr><td rowspan=\"2\">" + Img("len/leno1", 1) + "<br>Identiteit</td>"));
    EXPECT_TRUE(code.contains("<td rowspan=\"2\">" + Img("len/leno1", 0) + "<br>Result</td>"))
        << "a centre left at 0 shows the card back";
    EXPECT_TRUE(code.contains("vertical-align:bottom\">" + Img("len/leno1", 4) + "<br>Afkomst</td>"));
    EXPECT_FALSE(code.contains(Img("len/leno1", 33)));
    EXPECT_FALSE(code.contains(Img("len/leno1", 34)));
    // The circle writes no MagicCard line, even for Lenormand.
    EXPECT_FALSE(code.contains(QStringLiteral("MagicCard")));
}

TEST(Circle, MarkerCentreAboveTheDeckLeavesItsSlotEmpty) {
    TSpreadGrid grid = GridOf({{4, 2, "77"}});
    // Cells[37] is row 4, column 2 (3 * 12 + 1), the centre cell; with a marker colour, 77 is
    // above the 36-card deck and the Result slot stays empty.
    grid.Cells[37].Colour = TCellColour::clAqua;
    const QString code = Code(LenormandEdition(), kHoroscopeCircle, grid);
    EXPECT_TRUE(code.contains(QStringLiteral("<td rowspan=\"2\"><br>Result</td>")));
}

TEST(HouseCharts, OneRowOfEightAndTheSharedCardRows) {
    TSpreadGrid grid;
    // Cards 1 to 8 fill row 1, columns 1 to 8 (cells 0 to 7).
    for (int c = 1; c <= 8; ++c)
        grid.Cells[size_t(c - 1)].Text = QString::number(c);
    QString cards = "<tr><td>" + Img("spk/spka1", 1);
    for (int c = 2; c <= 8; ++c)
        cards += "</td><td>" + Img("spk/spka1", c);
    cards += QStringLiteral("</td></tr>\r\n");
    // The 32 chart heads its card row with card labels such as 1-H.Aas and follows it with house
    // titles.
    EXPECT_EQ(Code(PlayingEdition(), kHouseChart32, grid),
              "<br>Speelkaart 32 Huizenkaart / " + kHead + kBordered +
                  "<tr><td>1-H.Aas</td><td>2-H10</td><td>3-H9</td><td>4-H8</td><td>5-H7</td><td>6-HB</td>"
                  "<td>7-HV</td><td>8-HH</td></tr>\r\n" +
                  cards +
                  "<tr><td>Thuis</td><td>Relatie</td><td>Harmonie</td><td>Verlangen</td><td>Oplossing</td>"
                  "<td>Kinderen</td><td>Vriendin</td><td>Vriend</td></tr>\r\n" +
                  kEnd);
    // The 36 chart shares the same card row but heads it with the numbers 1 to 9 and uses its own
    // titles.
    EXPECT_EQ(
        Code(PlayingEdition(), kHouseChart36, grid),
        "<br>Speelkaart 36 Huizenkaart (1883) / " + kHead + kBordered +
            "<tr><td>1</td><td>2</td><td>3</td><td>4</td><td>5</td><td>6</td><td>7</td><td>8</td>"
            "<td>9</td></tr>\r\n" +
            cards +
            "<tr><td>Situatie</td><td>Tevredenheid</td><td>Meevaller</td><td>Hoop</td><td>Het Toeval</td>"
            "<td>Begeerten</td><td>Onrecht</td><td>Ondank</td><td>Verbintenis</td></tr>\r\n" +
            kEnd);
}

TEST(HouseCharts, BlocksFollowContentRowsAndStopAfterFour) {
    // The content rows are grid rows 2, 5, 7, 9 and 11; the blocks follow them in order, whatever
    // the gaps between them.
    const TSpreadGrid grid = GridOf({{2, 1, "1"}, {5, 2, "2"}, {7, 1, "3"}, {9, 1, "4"}, {11, 1, "5"}});
    const QString code = Code(PlayingEdition(), kHouseChart32, grid);
    const qsizetype b1 = code.indexOf(QStringLiteral("1-H.Aas")),
                    b2 = code.indexOf(QStringLiteral("9-R.Aas")),
                    b3 = code.indexOf(QStringLiteral("17-K.Aas")),
                    b4 = code.indexOf(QStringLiteral("25-S.Aas"));
    // The four label blocks must appear in order, each starting with the first card of its group
    // of eight.
    EXPECT_TRUE(b1 >= 0 && b1 < b2 && b2 < b3 && b3 < b4);
    EXPECT_TRUE(
        code.contains("9-R.Aas</td><td>10-R10</td><td>11-R9</td><td>12-R8</td><td>13-R7</td><td>14-RB</td>"
                      "<td>15-RV</td><td>16-RH</td></tr>\r\n</td><td>" +
                      Img("spk/spka1", 2) + "</td></tr>\r\n<tr><td>Carrière</td>"))
        << "a row without column 1 has no row opener";
    // Only four blocks exist, so card 5 in the fifth content row never appears.
    EXPECT_FALSE(code.contains(Img("spk/spka1", 5))) << "a fifth content row is in neither chart";
}

TEST(TwelveHouses, TwoBlocksWithASpacer) {
    // Row 3 feeds houses 1 to 6 and row 8 feeds houses 7 to 12, with a row of &nbsp between the
    // blocks; card 5 in row 9 has no block and is dropped.
    const TSpreadGrid grid = GridOf({{3, 1, "1"}, {3, 2, "78"}, {8, 1, "0"}, {9, 1, "5"}});
    EXPECT_EQ(
        Code(TarotEdition(), kTwelveHouses, grid),
        "<br>Tarot 12 Horoscoop Huizen / " + kHead + kBordered +
            "<tr><td>Huis 1</td><td>Huis 2</td><td>Huis 3</td><td>Huis 4</td><td>Huis 5</td><td>Huis 6</td>"
            "</tr>\r\n<tr><td>" +
            Img("tar/taro1", 1) + "</td><td>" + Img("tar/taro1", 78) +
            "</td></tr>\r\n"
            "<tr><td>Situatie</td><td>Talenten</td><td>Leren</td><td>Thuis</td><td>Creatief</td>"
            "<td>Arbeid</td></tr>\r\n"
            "<tr><td>&nbsp</td><td>&nbsp</td><td>&nbsp</td><td>&nbsp</td><td>&nbsp</td><td>&nbsp</td></"
            "tr>\r\n"
            "<tr><td>Huis 7</td><td>Huis 8</td><td>Huis 9</td><td>Huis 10</td><td>Huis 11</td>"
            "<td>Huis 12</td></tr>\r\n<tr><td>" +
            Img("tar/taro1", 0) +
            "</td></tr>\r\n"
            "<tr><td>Relaties</td><td>Transformatie</td><td>Uitbreiding</td><td>Carrière</td>"
            "<td>Maatschappij</td><td>Geheimen</td></tr>\r\n" +
            kEnd);
}

TEST(GrandTableau, ExampleRowAndGapsInTheGrid) {
    const TSpreadGrid top = GridOf({{1, 1, "1"}, {1, 2, "2"}});
    const QString cards =
        "<tr><td>" + Img("len/leno1", 1) + "</td><td>" + Img("len/leno1", 2) + "</td></tr>\r\n";
    // A single row of two cards gives one card row followed by the nine labels of its block: plain
    // numbers in this kind, numbered titles in the houses kind.
    EXPECT_EQ(Code(LenormandEdition(), kGrandTableau, top),
              "<br>Lenormand Grand Tableau + numrs. / " + kHead + kBordered + cards +
                  "<tr><td>1</td><td>2</td><td>3</td><td>4</td><td>5</td><td>6</td><td>7</td><td>8</td>"
                  "<td>9</td></tr>\r\n" +
                  kEnd);
    EXPECT_EQ(Code(LenormandEdition(), kGrandTableauHouses, top),
              "<br>Lenormand 36 Huizenkaart + Titels. / " + kHead + kBordered + cards +
                  "<tr><td>01-Situatie</td><td>02-Verrassing</td><td>03-Vooruitzicht</td><td>04-Vreugde</td>"
                  "<td>05-Gezondheid</td><td>06-Zorgen</td><td>07-Jaloezie</td><td>08-Einde</td>"
                  "<td>09-Beloning</td></tr>\r\n" +
                  kEnd);

    TSpreadGrid rows1to4, rows3to6;
    // Cards 1 to 36 go into nine columns, four rows high: rows 1 to 4 in one grid and rows 3 to 6
    // in the other, through the index (row + 2) * 12 + column.
    for (int n = 1; n <= 36; ++n) {
        const int row = (n - 1) / 9, column = (n - 1) % 9;
        rows1to4.Cells[size_t(row * 12 + column)].Text = QString::number(n);
        rows3to6.Cells[size_t((row + 2) * 12 + column)].Text = QString::number(n);
    }
    const QString full = Code(LenormandEdition(), kGrandTableauHouses, rows1to4);
    // Equal output shows that empty rows above the tableau are skipped.
    EXPECT_EQ(full, Code(LenormandEdition(), kGrandTableauHouses, rows3to6));
    // Four card rows and four label rows make eight.
    EXPECT_EQ(full.count(QStringLiteral("<tr>")), 8);
    EXPECT_TRUE(full.contains(QStringLiteral("<td>36-Verdriet</td></tr>\r\n</table>")));
}

TEST(YearOverview, FullCrossPatternGivesSevenRows) {
    TSpreadGrid grid;
    // The cross pattern marks row 4 and column 4; the remaining 36 cells of the 7 by 7 block get
    // cards 1 to 36, row by row.
    WritePattern(grid, CrossPattern());
    int card = 1;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c)
            if (r != 3 && c != 3)
                grid.Cells[size_t(r * 12 + c)].Text = QString::number(card++);
    const QString code = Code(LenormandEdition(), kYearOverview, grid);
    QString expectedJanuary = QStringLiteral("<tr><td>Jan");
    for (int n : {1, 2, 3})
        expectedJanuary += "</td><td>" + Img("len/leno1", n);
    // The cross cell in the middle of the January row shows the card back, between cards 3 and 4.
    expectedJanuary += "</td><td>" + Img("len/leno1", 0);
    for (int n : {4, 5, 6})
        expectedJanuary += "</td><td>" + Img("len/leno1", n);
    expectedJanuary += QStringLiteral("<td>Dec</td></tr>\r\n");
    EXPECT_TRUE(code.startsWith("<br>Lenormand Jaaroverzicht / " + kHead + kBordered + expectedJanuary));
    // Six month rows plus the cross row, which is written as nine blank &nbsp&nbsp cells.
    EXPECT_EQ(code.count(QStringLiteral("<tr>")), 7);
    EXPECT_TRUE(code.contains(
        QStringLiteral("<td>Okt</td></tr>\r\n<tr><td>&nbsp&nbsp</td><td>&nbsp&nbsp</td><td>&nbsp&nbsp</td>"
                       "<td>&nbsp&nbsp</td><td>&nbsp&nbsp</td><td>&nbsp&nbsp</td><td>&nbsp&nbsp</td>"
                       "<td>&nbsp&nbsp</td><td>&nbsp&nbsp</td></tr>\r\n<tr><td>Apr</td><td>")));
    EXPECT_TRUE(code.endsWith("<td>Jul</td></tr>\r\n" + kEnd));
}

TEST(YearOverview, EmptyCrossRowShiftsTheMonths) {
    // Without a cross row, grid row 5 becomes content row 4 and is replaced by the blank row.
    const TSpreadGrid grid =
        GridOf({{1, 1, "1"}, {2, 1, "2"}, {3, 1, "3"}, {5, 1, "4"}, {6, 1, "5"}, {7, 1, "6"}});
    const QString code = Code(LenormandEdition(), kYearOverview, grid);
    // Grid row 5 becomes the blank row, so card 4 disappears.
    EXPECT_FALSE(code.contains(Img("len/leno1", 4)));
    EXPECT_TRUE(code.contains("<tr><td>Apr</td><td>" + Img("len/leno1", 5) + "<td>Sep</td></tr>"));
    EXPECT_TRUE(code.contains("<tr><td>Mei</td><td>" + Img("len/leno1", 6) + "<td>Aug</td></tr>"));
    // With one content row lost, only five month rows remain, and the row holding Jun is never
    // written.
    EXPECT_FALSE(code.contains(QStringLiteral("Jun")));
}
