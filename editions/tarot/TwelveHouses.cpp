/*
 * Builds the twelve-houses item of the tarot edition: a bordered table of two row groups, each
 * with a text before its card row and a text after it. The house titles go above each card row and
 * the keywords below it, and a spacer row opens the second group. Every call of TwelveHousesItem
 * builds the table anew.
 */
#include "editions/tarot/TwelveHouses.h"

#include "generator/core/CommonKinds.h"

namespace {
TTableKind Houses() {
    const QString titles1 = QStringLiteral("<tr><td>Huis 1</td><td>Huis 2</td><td>Huis 3</td><td>Huis 4</td>"
                                           "<td>Huis 5</td><td>Huis 6</td></tr>");
    const QString keywords1 =
        QStringLiteral("<tr><td>Situatie</td><td>Talenten</td><td>Leren</td><td>Thuis</td>"
                       "<td>Creatief</td><td>Arbeid</td></tr>");
    const QString spacer = QStringLiteral("<tr><td>&nbsp</td><td>&nbsp</td><td>&nbsp</td><td>&nbsp</td>"
                                          "<td>&nbsp</td><td>&nbsp</td></tr>");
    const QString titles7 = QStringLiteral("<tr><td>Huis 7</td><td>Huis 8</td><td>Huis 9</td><td>Huis 10</td>"
                                           "<td>Huis 11</td><td>Huis 12</td></tr>");
    const QString keywords7 = QStringLiteral("<tr><td>Relaties</td><td>Transformatie</td><td>Uitbreiding</td>"
                                             "<td>Carrière</td><td>Maatschappij</td><td>Geheimen</td></tr>");
    // Starts with </td></tr>, so it closes the card row's last cell and the row itself before the
    // keyword row follows.
    const QString cardsEnd = QStringLiteral("</td></tr>\r\n");
    // Each entry is the text before a card row, kRowCells, then the text after that row.
    return {kBorderedTable,
            {
                {titles1 + kCrLf, &kRowCells, cardsEnd + keywords1 + kCrLf},
                {spacer + kCrLf + titles7 + kCrLf, &kRowCells, cardsEnd + keywords7 + kCrLf},
            }};
}
} // namespace

TKindItem TwelveHousesItem(const QString& text, const QString& title) {
    return {.Text = text, .Kind = kTwelveHouses, .Title = title, .Table = Houses()};
}
