/*
 * Checks how a 12 by 12 grid is scanned into page pieces for an edition: the picture line, the
 * names line and the rows of each table kind, read back through Rows. GridOf takes a 1-based row
 * and column, so row 3, column 4 is cell (3-1)*12 + (4-1) = 27. Only rows that hold a number
 * become content rows.
 */
#include "tests/generator_core/Helpers.h"

#include "editions/lenormand/LenormandEdition.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"
#include "generator/core/CommonKinds.h"
#include "generator/core/TextAppender.h"

#include <gtest/gtest.h>

namespace {
const TEdition& Ludaven() {
    return PlayingEdition();
}
QString TableRows(const TScanResult& r) {
    return r.Rows(Ludaven(), kCardsTable);
}
QString AstroRows(const TScanResult& r) {
    return r.Rows(Ludaven(), kAstroHoroscope);
}
// K1 and K2 are the keyword rows that the astro table writes after its first and second content
// rows.
const QString K1 = QStringLiteral("<tr><td>&nbsp&nbsp</td><td>Toekomst</td><td>Plicht</td><td>Omzichtig</"
                                  "td><td>&nbsp&nbsp&nbsp&nbsp&nbsp</td>"
                                  "<td>Onderzoeken</td><td>Eer</td><td>Idealen</td><td>&nbsp&nbsp</td></tr>");
const QString K2 =
    QStringLiteral("<tr><td>&nbsp&nbsp</td><td>Vriendschap</td><td>Verantwoord</td><td>Verrassend</td>"
                   "<td>&nbsp&nbsp&nbsp&nbsp&nbsp</td><td>Omzetting</td><td>Macht</td><td>Problemen</"
                   "td><td>&nbsp&nbsp</td></tr>");
} // namespace

TEST(ScanGrid, WorkedExample) {
    const TEdition& e = Ludaven();
    // Row 1 holds cards 1, 0 (a back) and 2 in columns 1, 2 and 4, row 2 is empty, and row 3 holds
    // card 3, which gives two content rows.
    const TScanResult r = Scanned(GridOf({{1, 1, "1"}, {1, 2, "0"}, {1, 4, "2"}, {3, 2, "3"}}), e);
    const QString I0 = Image(e, 0), I1 = Image(e, 1), I2 = Image(e, 2), I3 = Image(e, 3);
    EXPECT_EQ(r.RowNumber, 2);
    // Every picture gets a leading &nbsp and every content row ends in <br>\r\n; the empty cells
    // and the empty row leave no trace.
    EXPECT_EQ(r.CardsLine, "&nbsp" + I1 + "&nbsp" + I0 + "&nbsp" + I2 + "<br>\r\n&nbsp" + I3 + "<br>\r\n");
    // Names skip the back and are joined by " - " after one leading space.
    EXPECT_EQ(r.NamesLine, QStringLiteral(" Harten 1 - Harten 2<br>\r\n Harten 3<br>\r\n"));
    // A card in column 1 follows <tr><td> and any other card follows </td><td>, so row 3, whose
    // card is in column 2, starts with </td><td>.
    EXPECT_EQ(TableRows(r), "<tr><td>" + I1 + "</td><td>" + I0 + "</td><td>" + I2 + "</td></tr>\r\n" +
                                "</td><td>" + I3 + "</td></tr>\r\n");
    // The astro rows count 10, 11 at the front and 9, 8 at the back, one step per content row.
    EXPECT_EQ(AstroRows(r), "<tr><td>10</td><td>" + I1 + "</td><td>" + I0 + "</td><td>" + I2 +
                                "<td>9</td></tr>\r\n" + K1 + "\r\n" + "<tr><td>11</td><td>" + I3 +
                                "<td>8</td></tr>\r\n" + K2 + "\r\n");
}

TEST(ScanGrid, EmptyGridGivesEmptyPieces) {
    const TScanResult r = Scanned(TSpreadGrid{}, Ludaven());
    EXPECT_EQ(r.RowNumber, 0);
    EXPECT_TRUE(r.CardsLine.isEmpty());
    EXPECT_TRUE(r.NamesLine.isEmpty());
    for (const QString& rows : r.TableRows)
        EXPECT_TRUE(rows.isEmpty());
}

TEST(ScanGrid, NegativeCellMakesAContentRowWithNothingElse) {
    // The negative number makes grid row 2 a content row that gives only row endings, with no
    // picture and no name.
    const TScanResult r = Scanned(GridOf({{2, 5, "-5"}}), Ludaven());
    EXPECT_EQ(r.RowNumber, 1);
    EXPECT_EQ(r.CardsLine, QStringLiteral("<br>\r\n"));
    EXPECT_EQ(r.NamesLine, QStringLiteral(" <br>\r\n"));
    EXPECT_EQ(TableRows(r), QStringLiteral("</td></tr>\r\n"));
    EXPECT_EQ(AstroRows(r), "<tr><td>10<td>9</td></tr>\r\n" + K1 + "\r\n");
}

TEST(ScanGrid, BacksOnlyRowIsAContentRowWithoutNames) {
    const TEdition& e = Ludaven();
    const TScanResult r = Scanned(GridOf({{1, 3, "0"}, {1, 4, "00"}}), e);
    EXPECT_EQ(r.CardsLine, "&nbsp" + Image(e, 0) + "&nbsp" + Image(e, 0) + "<br>\r\n");
    EXPECT_EQ(r.NamesLine, QStringLiteral(" <br>\r\n"));
    EXPECT_EQ(TableRows(r), "</td><td>" + Image(e, 0) + "</td><td>" + Image(e, 0) + "</td></tr>\r\n");
}

TEST(ScanGrid, NamesOfARowSkipBacksWhereverTheyStand) {
    // Card 40 stands between two backs, and neither back adds a " - ".
    const TScanResult r = Scanned(GridOf({{1, 2, "0"}, {1, 7, "40"}, {1, 12, "0"}}), Ludaven());
    EXPECT_EQ(r.NamesLine, QStringLiteral(" Schoppen 1<br>\r\n"));
}

TEST(ScanGrid, EmptyRowsAreSkippedAndAstroStopsAfterSeven) {
    const TEdition& e = Ludaven();
    // Only grid rows 2 and 5 hold numbers, so the astro numbers are 10 and 11 and no 12 follows.
    const TScanResult two = Scanned(GridOf({{2, 1, "1"}, {5, 1, "2"}}), e);
    EXPECT_TRUE(AstroRows(two).startsWith(QStringLiteral("<tr><td>10</td><td>")));
    EXPECT_TRUE(AstroRows(two).contains(QStringLiteral("<tr><td>11</td><td>")));
    EXPECT_FALSE(AstroRows(two).contains(QStringLiteral("<tr><td>12")));

    TSpreadGrid grid;
    for (int row = 0; row < 12; ++row)
        grid.Cells[size_t(row * 12)].Text = QString::number(row + 1);
    const TScanResult all = Scanned(grid, e);
    EXPECT_EQ(all.RowNumber, 12);
    EXPECT_EQ(all.CardsLine.count(QStringLiteral("<br>\r\n")), 12);
    EXPECT_EQ(TableRows(all).count(QStringLiteral("</td></tr>\r\n")), 12);
    // Rows 1-3 and 5-7 carry cards; row 4 is the keyword row K4 alone; rows 8-12 add nothing.
    EXPECT_EQ(AstroRows(all).count(QStringLiteral("<img")), 6);
    EXPECT_FALSE(AstroRows(all).contains(Image(e, 4))) << "the cells of content row 4 are not used";
    EXPECT_TRUE(AstroRows(all).contains(Image(e, 7)));
    EXPECT_FALSE(AstroRows(all).contains(Image(e, 8)));
}

TEST(ScanGrid, TarotFoolKeepsItsLeadingZero) {
    const TScanResult r = Scanned(GridOf({{1, 1, "21"}, {1, 2, "22"}, {1, 3, "23"}}), TarotEdition());
    EXPECT_EQ(r.NamesLine, QStringLiteral(" XXI De Wereld - 0 De Dwaas - Bekers Aas<br>\r\n"));
}

TEST(ScanGrid, MarkerAboveTheDeckMakesAContentRowAndReadsNoTable) {
    // Row 4, column 2 is cell 37; it is marked aqua, and 99 lies above the Lenormand deck.
    TSpreadGrid grid = GridOf({{4, 2, "99"}});
    grid.Cells[37].Colour = TCellColour::clAqua;
    const TScanResult r = Scanned(grid, LenormandEdition());
    EXPECT_EQ(r.RowNumber, 1);
    EXPECT_EQ(r.CardsLine, QStringLiteral("<br>\r\n"));
    EXPECT_EQ(r.NamesLine, QStringLiteral(" <br>\r\n"));
    EXPECT_EQ(r.MagicCardSum, 0) << "a number above the deck is not counted";
}

TEST(ScanGrid, CellThatIsNotANumberStopsTheScan) {
    TScanResult pieces;
    const auto error = ScanGrid(GridOf({{1, 1, "1"}, {3, 4, "x"}}), Ludaven(), pieces);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Cell, 27);
}

TEST(ScanGrid, ReusedPiecesStartEmpty) {
    TScanResult pieces;
    // The second scan must replace the first scan's card 5 and row count, not add to them.
    ScanGrid(GridOf({{1, 1, "5"}}), Ludaven(), pieces);
    ScanGrid(GridOf({{2, 1, "6"}}), Ludaven(), pieces);
    EXPECT_EQ(pieces.CardsLine, "&nbsp" + Image(Ludaven(), 6) + "<br>\r\n");
    EXPECT_EQ(pieces.RowNumber, 1);
}

namespace {
// A table kind with a row piece of its own, beside the cards table, which names the core's kRowCells:
// each picture in a cell that says its column.
const TRowPiece kColumnCells{[](TTextAppender& row, int column, QStringView image) {
    row += u"<td id=\"c";
    row += QString::number(column);
    row += u"\">";
    row += image;
    row += u"</td>";
}};
constexpr TCodeKind kColumnTable{"column-table"};

TOutputProfile ColumnProfile() {
    TOutputProfile profile = NamedOutputProfile(QStringLiteral("Kolom"), QStringLiteral("1.0"));
    // The first table row takes the first content row through kColumnCells, the second takes the
    // next content row through kRowCells, and the third is fixed text with no piece.
    TTableKind table{QStringLiteral("<table>"),
                     {{QStringLiteral("<tr>"), &kColumnCells, QStringLiteral("</tr>\r\n")},
                      {QStringLiteral("<tr><td>x"), &kRowCells, QStringLiteral("</tr>\r\n")},
                      {QStringLiteral("<tr><td>-</td></tr>\r\n"), nullptr, QString()}}};
    TKindItem columns;
    columns.Text = QStringLiteral("Kolommen");
    columns.Kind = kColumnTable;
    columns.Title = QStringLiteral("Kolommen");
    columns.Table = std::move(table);
    profile.KindItems = {CardsTableItem(QStringLiteral("Tabel"), QStringLiteral("Tabel")), columns};
    return profile;
}

const TEdition& ColumnEdition() {
    // A function-local static, built on the first call and shared by every test that uses it.
    static const TEdition edition(PlayingEdition().Deck(), ColumnProfile());
    return edition;
}
} // namespace

TEST(ScanGrid, EachRowPieceTheTablesNameIsBuiltOnce) {
    // kRowCells is listed once, although both the cards table and the column table name it.
    EXPECT_EQ(ColumnEdition().RowPieces(), (std::vector<const TRowPiece*>{&kRowCells, &kColumnCells}));
    EXPECT_EQ(Ludaven().RowPieces(), (std::vector<const TRowPiece*>{&kRowCells, &kAstroCells}));
}

TEST(ScanGrid, AKindFillsItsRowsWithARowPieceOfItsOwn) {
    const TEdition& e = ColumnEdition();
    // The content rows are grid rows 1, 2, 4 and 5, and the column table uses only the first two.
    const TSpreadGrid grid = GridOf({{1, 1, "1"}, {1, 3, "2"}, {2, 2, "3"}, {4, 12, "4"}, {5, 1, "5"}});
    const TScanResult r = Scanned(grid, e);
    const QString I1 = Image(e, 1), I2 = Image(e, 2), I3 = Image(e, 3), I4 = Image(e, 4);
    // kColumnCells writes the 1-based columns 1 and 3; kRowCells puts </td><td> before the card in
    // column 2.
    EXPECT_EQ(r.Rows(e, kColumnTable), "<tr><td id=\"c1\">" + I1 + "</td><td id=\"c3\">" + I2 +
                                           "</td></tr>\r\n" + "<tr><td>x</td><td>" + I3 + "</tr>\r\n" +
                                           "<tr><td>-</td></tr>\r\n");
    // The core's piece is the same whichever other pieces the edition's tables name.
    EXPECT_EQ(r.Rows(e, kCardsTable), TableRows(Scanned(grid, Ludaven())));
}
