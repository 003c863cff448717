/*
 * Builds the two Grand Tableau items: four rows of nine labels, each turned into an HTML row that
 * follows a card row of the table. Only the labels differ between the two, position numbers 1..36
 * or numbered house titles.
 */
#include "editions/lenormand/GrandTableau.h"

#include "generator/core/CommonKinds.h"

namespace {
QString Cells(const QStringList& cells) {
    QString row = QStringLiteral("<tr>");
    for (const QString& cell : cells)
        row += QStringLiteral("<td>") + cell + QStringLiteral("</td>");
    return row + QStringLiteral("</tr>");
}

// Each row's text first closes the card row's cell and row, then adds the label row and a line
// break.
TTableKind Tableau(const QStringList (&below)[4]) {
    TTableKind tableau{kBorderedTable, {}};
    for (const QStringList& cells : below)
        tableau.Rows.push_back(
            {QString(), &kRowCells, QStringLiteral("</td></tr>\r\n") + Cells(cells) + kCrLf});
    return tableau;
}
} // namespace

TKindItem GrandTableauItem(const QString& text, const QString& title) {
    QStringList numbers[4];
    // (position - 1) / 9 sends 1..9 to row 0, 10..18 to row 1, and 36 to row 3.
    for (int position = 1; position <= 36; ++position)
        numbers[(position - 1) / 9].append(QString::number(position));
    return {.Text = text, .Kind = kGrandTableau, .Title = title, .Table = Tableau(numbers)};
}

TKindItem GrandTableauHousesItem(const QString& text, const QString& title) {
    const QStringList houses[4] = {
        {"01-Situatie", "02-Verrassing", "03-Vooruitzicht", "04-Vreugde", "05-Gezondheid", "06-Zorgen",
         "07-Jaloezie", "08-Einde", "09-Beloning"},
        {"10-Gevaar", "11-Rivaliteit", "12-Roddels", "13-Wensen", "14-Bedrog", "15-Hulp", "16-Plannen",
         "17-Verandering", "18-Relaties"},
        {"19-Ambitie", "20-Creativiteit", "21-Tegenstand", "22-Twijfel", "23-Verlies", "24-Geliefde",
         "25-Huwelijk", "26-Geheimen", "27-Nieuws"},
        {"28-Liefde", "29-Gunsten", "30-Promotie", "31-Succes", "32-Positie", "33-Kansen", "34-Welvaart",
         "35-Verlangen", "36-Verdriet"},
    };
    return {.Text = text, .Kind = kGrandTableauHouses, .Title = title, .Table = Tableau(houses)};
}
