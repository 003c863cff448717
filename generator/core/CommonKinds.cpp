/*
 * Makes the five code kinds shared by every edition as TKindItem values and defines the HTML texts
 * that other kinds reuse. Each item pairs its selector text, kind code and title either with an
 * Assemble function that appends code or with a TTableKind of row templates. The circle and astro
 * kinds also carry a preset question and pattern. The Assemble functions work from the cards and
 * names lines of a scan, except the circle, which is built from the grid by BuildCircleTable.
 */
#include "generator/core/CommonKinds.h"

#include "generator/core/Assemble.h"
#include "generator/core/Edition.h"
#include "generator/core/Scan.h"

const QString kCrLf = QStringLiteral("\r\n");
const QString kPyramidTable =
    QStringLiteral("<table style=\"text-align: center;\" border=\"1\" cellpadding=\"10\" cellspacing=\"0\">");
const QString kTransparentTable =
    QStringLiteral("<table style=\"text-align: center;\" border=\"0\" cellpadding=\"2\" cellspacing=\"0\">");
const QString kBorderedTable =
    QStringLiteral("<table style=\"text-align: center;\" border=\"1\" cellpadding=\"2\" cellspacing=\"0\">");
const QString kCircleTable =
    QStringLiteral("<table border=\"0\" style=\"text-align:center\" cellpadding=\"3\" cellspacing=\"0\">");
const QString kTableEnd = QStringLiteral("</table><br><br>\r\n");
const QString kBlankRow = QStringLiteral(
    "<tr><td>&nbsp&nbsp</td><td>&nbsp&nbsp</td><td>&nbsp&nbsp</td><td>&nbsp&nbsp</td><td>&nbsp&nbsp</td>"
    "<td>&nbsp&nbsp</td><td>&nbsp&nbsp</td><td>&nbsp&nbsp</td><td>&nbsp&nbsp</td></tr>");

namespace {
// The keyword rows of the astro-horoscope, K1 to K7.
QString KeywordRow(const char* a, const char* b, const char* c, const char* d, const char* e, const char* f) {
    // Nine cells to match kBlankRow: a blank edge, three keywords, a wide blank middle, three
    // keywords and a blank edge. The keywords are read as UTF-8.
    return QStringLiteral("<tr><td>&nbsp&nbsp</td><td>%1</td><td>%2</td><td>%3</td>"
                          "<td>&nbsp&nbsp&nbsp&nbsp&nbsp</td><td>%4</td><td>%5</td><td>%6</td>"
                          "<td>&nbsp&nbsp</td></tr>")
        .arg(QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QString::fromUtf8(d),
             QString::fromUtf8(e), QString::fromUtf8(f));
}

// The opening text ends inside the first cell, after the left house number. What kAstroCells
// describes comes between the opening and the closing text. The closing text ends with the right
// house number, followed by the keyword row on a line of its own. The house numbers are read as
// Latin-1.
TRowTemplate AstroRow(const char* left, const char* right, const QString& keywords) {
    return {QStringLiteral("<tr><td>") + QString::fromLatin1(left), &kAstroCells,
            QStringLiteral("<td>") + QString::fromLatin1(right) + QStringLiteral("</td></tr>\r\n") +
                keywords + kCrLf};
}

// A line break separates the two lines, and the edition gives the tail for these pieces.
void CardsNames(QString& code, const TSpreadGrid&, const TScanResult& pieces, const TEdition& edition) {
    code += pieces.CardsLine;
    code += QStringLiteral("<br>\r\n");
    code += pieces.NamesLine;
    code += edition.CardsNamesTail(pieces);
}

// Both lines sit in the single cell of the pyramid table, followed by the tail of the edition's
// profile.
void PyramidNames(QString& code, const TSpreadGrid&, const TScanResult& pieces, const TEdition& edition) {
    code += kPyramidTable;
    code += QStringLiteral("\r\n<tr><td>\r\n");
    code += pieces.CardsLine;
    code += QStringLiteral("<br>\r\n");
    code += pieces.NamesLine;
    code += edition.Profile().PyramidTail;
    code += kTableEnd;
}

// The circle is built from the grid into its own string and only then appended after the circle
// table's opening.
void HoroscopeCircle(QString& code, const TSpreadGrid& grid, const TScanResult&, const TEdition& edition) {
    QString circle;
    BuildCircleTable(grid, edition, circle);
    code += kCircleTable;
    code += kCrLf;
    code += circle;
    code += kTableEnd;
}
} // namespace

// The designated initializers leave every other TKindItem member at its default, so this kind has
// no Table.
TKindItem CardsNamesItem(const QString& text, const QString& title) {
    return {.Text = text, .Kind = kCardsNames, .Title = title, .Assemble = CardsNames};
}

TKindItem PyramidNamesItem(const QString& text, const QString& title) {
    return {.Text = text, .Kind = kPyramidNames, .Title = title, .Assemble = PyramidNames};
}

TKindItem CardsTableItem(const QString& text, const QString& title) {
    TTableKind table{kTransparentTable, {}};
    // Twelve identical templates, each with an empty opening, the cells of kRowCells and a closing
    // "</td></tr>".
    table.Rows.assign(12, TRowTemplate{QString(), &kRowCells, QStringLiteral("</td></tr>\r\n")});
    return {.Text = text, .Kind = kCardsTable, .Title = title, .Table = std::move(table)};
}

// The question comes from the caller, unlike the astro kind, which uses the fixed kCrossQuestion.
TKindItem HoroscopeCircleItem(const QString& text, const QString& title, const QString& question) {
    return {.Text = text,
            .Kind = kHoroscopeCircle,
            .Title = title,
            .Assemble = HoroscopeCircle,
            .Preset = {question, &CirclePattern()}};
}

TKindItem AstroHoroscopeItem(const QString& text, const QString& title) {
    // The houses pair as 10/9, 11/8 and 12/7, then a blank cross row, then 1/6, 2/5 and 3/4. The
    // left numbers run 10 to 12 and then 1 to 3, while the right numbers run down from 9 to 4. The
    // cross template has no cell list and no closing text.
    TTableKind astro{kBorderedTable, {}};
    astro.Rows = {
        AstroRow("10", "9", KeywordRow("Toekomst", "Plicht", "Omzichtig", "Onderzoeken", "Eer", "Idealen")),
        AstroRow("11", "8",
                 KeywordRow("Vriendschap", "Verantwoord", "Verrassend", "Omzetting", "Macht", "Problemen")),
        AstroRow("12", "7",
                 KeywordRow("Verlies", "Loslaten", "Fantasie", "Verzoenend", "Harmonie", "Samenwerk")),
        TRowTemplate{kBlankRow + kCrLf, nullptr, QString()},
        AstroRow("1", "6",
                 KeywordRow("Zelfverzekerd", "Ik Ben", "Ondernemen", "Nauwlettend", "Keuze", "Dienstbaar")),
        AstroRow("2", "5", KeywordRow("Inkomsten", "Bezit", "Praktisch", "Creativiteit", "Ik Wil", "Liefde")),
        AstroRow("3", "4",
                 KeywordRow("Contacten", "Ik Denk", "Kennis", "Sentiment", "Verzamelen", "Verleden")),
    };
    return {.Text = text,
            .Kind = kAstroHoroscope,
            .Title = title,
            .Table = std::move(astro),
            .Preset = {kCrossQuestion, &CrossPattern()}};
}
