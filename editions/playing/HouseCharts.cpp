/*
 * Builds the two house-chart table kinds. Cells turns a list of texts into one HTML row. Chart
 * puts a position row above and a keyword row below each of the four card rows. Chart32 and
 * Chart36 supply those texts for 8 and 9 cards per row. The two item functions wrap each table in
 * a TKindItem with its own kind.
 */
#include "editions/playing/HouseCharts.h"

#include "generator/core/CommonKinds.h"

namespace {
// Each text is read as UTF-8, so accented words such as "Carrière" keep their letters.
QString Cells(std::initializer_list<const char*> cells) {
    QString row = QStringLiteral("<tr>");
    for (const char* cell : cells)
        row += QStringLiteral("<td>") + QString::fromUtf8(cell) + QStringLiteral("</td>");
    return row + QStringLiteral("</tr>");
}

// The reference-to-array parameters make the compiler require exactly four rows above and four
// below. Row k becomes above[k] and a line break, then the card cells, then "</td></tr>" closing
// the card row, then below[k].
TTableKind Chart(const QString (&above)[4], const QString (&below)[4]) {
    TTableKind chart{kBorderedTable, {}};
    for (int k = 0; k < 4; ++k)
        chart.Rows.push_back(
            {above[k] + kCrLf, &kRowCells, QStringLiteral("</td></tr>\r\n") + below[k] + kCrLf});
    return chart;
}

TTableKind Chart32() {
    // Positions 1-32 run suit by suit with the prefixes H, R, K and S. Each suit has eight cards,
    // from the ace down to seven and then jack, queen and king.
    const QString labels32[4] = {
        Cells({"1-H.Aas", "2-H10", "3-H9", "4-H8", "5-H7", "6-HB", "7-HV", "8-HH"}),
        Cells({"9-R.Aas", "10-R10", "11-R9", "12-R8", "13-R7", "14-RB", "15-RV", "16-RH"}),
        Cells({"17-K.Aas", "18-K10", "19-K9", "20-K8", "21-K7", "22-KB", "23-KV", "24-KH"}),
        Cells({"25-S.Aas", "26-S10", "27-S9", "28-S8", "29-S7", "30-SB", "31-SV", "32-SH"}),
    };
    const QString keywords32[4] = {
        Cells({"Thuis", "Relatie", "Harmonie", "Verlangen", "Oplossing", "Kinderen", "Vriendin", "Vriend"}),
        Cells({"Carrière", "Geld", "Verrassing", "Erfenis", "Werk", "Mediator", "Afspraken", "Rechtszaak"}),
        Cells({"Ambitie", "Verandering", "Reis", "Starten", "Berichten", "Familie", "Zorgzaam", "Steun"}),
        Cells({"Scheiding", "Afstand", "Afgunst", "Ergernis", "Gezondheid", "Waarheid", "Desillusie",
               "Instantie"}),
    };
    return Chart(labels32, keywords32);
}

TTableKind Chart36() {
    // Nine numbers per row, 1 to 36 in reading order, matching the nine keywords below each one.
    const QString numbers36[4] = {
        Cells({"1", "2", "3", "4", "5", "6", "7", "8", "9"}),
        Cells({"10", "11", "12", "13", "14", "15", "16", "17", "18"}),
        Cells({"19", "20", "21", "22", "23", "24", "25", "26", "27"}),
        Cells({"28", "29", "30", "31", "32", "33", "34", "35", "36"}),
    };
    const QString keywords36[4] = {
        Cells({"Situatie", "Tevredenheid", "Meevaller", "Hoop", "Het Toeval", "Begeerten", "Onrecht",
               "Ondank", "Verbintenis"}),
        Cells({"Verlies", "Lasten", "Toestand", "Blijdschap", "Liefde", "Voorspoed", "Huwelijk", "Verdriet",
               "Genoegens"}),
        Cells({"Erfenis", "Bedrog", "Mededingers", "Geschenk", "Minnaar(es)", "Promotie", "Sympathie",
               "Onderneming", "Verandering"}),
        Cells({"Dood", "Beloning", "Tegenspoed", "Geluk", "Rijkdom", "Onverschillig", "Gunsten", "Eerzucht",
               "Ziekte"}),
    };
    return Chart(numbers36, keywords36);
}
} // namespace

TKindItem HouseChart32Item(const QString& text, const QString& title) {
    return {.Text = text, .Kind = kHouseChart32, .Title = title, .Table = Chart32()};
}

TKindItem HouseChart36Item(const QString& text, const QString& title) {
    return {.Text = text, .Kind = kHouseChart36, .Title = title, .Table = Chart36()};
}
