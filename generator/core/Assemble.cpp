/*
 * Turns a grid into the texts a generator gives out. SpreadCode and SpreadNames first run
 * ScanGrid; on its first error they return empty text with that error. Otherwise they assemble
 * from the scan's pieces. AssembleCode heads the code with the kind's title and the stamp. After
 * that it uses either the kind's own Assemble callback or the table rows the scan stored at the
 * edition's table index. The names come as HTML or as text.
 */
#include "generator/core/Assemble.h"

#include "generator/core/CommonKinds.h"
#include "generator/core/Edition.h"
#include "generator/core/Scan.h"

QString DateTimeText(const QDateTime& now) {
    const QDate d = now.date();
    const QTime t = now.time();
    QString text;
    // With a four-digit year the longest text is 21 characters, for example "28-12-2024 /
    // 23:59:59", so 24 avoids regrowing.
    text.reserve(24);
    text += QString::number(d.day()) + u'-' + QString::number(d.month()) + u'-' + QString::number(d.year()) +
            QStringLiteral(" / ") + QString::number(t.hour()) + u':' + QString::number(t.minute()) + u':' +
            QString::number(t.second());
    return text;
}

QString SpreadStamp(const QDateTime& now) {
    return QStringLiteral("Legging: ") + DateTimeText(now);
}

std::optional<TCellError> BuildCircleTable(const TSpreadGrid& grid, const TEdition& edition, QString& table) {
    // P(cell): the picture of the cell's card; an empty cell, a negative number and a number above
    // the deck (a marker cell can keep one) leave the position without a picture.
    auto p = [&](int cell, QString& slot) -> std::optional<TCellError> {
        const QString& text = grid.Cells[cell].Text;
        slot.clear();
        if (text.isEmpty())
            return std::nullopt;
        const std::optional<TCellCard> card = CellCard(text);
        // A text that CellCard cannot read stops the whole table, naming the cell index and its
        // text.
        if (!card)
            return TCellError{cell, text};
        const int n = card->Number;
        // Card 0 is within range, so it gets a picture like any other card; only negatives and
        // numbers above MaxCardNumber stay empty.
        if (n >= 0 && n <= edition.MaxCardNumber())
            slot = card->Reversed ? edition.Deck().ReversedImages[n] : edition.Deck().CardImages[n];
        return std::nullopt;
    };
    QString P1, P12, P14, P24, P26, P36, P37, P38, P48, P50, P60, P62, P73;
    // In the order of the circle's houses, so that an error names the first bad house.
    const std::pair<int, QString*> slots[] = {{36, &P36}, {48, &P48}, {60, &P60}, {73, &P73}, {62, &P62},
                                              {50, &P50}, {38, &P38}, {26, &P26}, {14, &P14}, {1, &P1},
                                              {12, &P12}, {24, &P24}, {37, &P37}};
    // The loop stops at the first bad cell. Because table is cleared only after this loop, an
    // error leaves the caller's table as it was.
    for (const auto& [cell, slot] : slots)
        if (auto error = p(cell, *slot))
            return error;

    const QString nb = QStringLiteral("<td>&nbsp</td>");
    const QString top = QStringLiteral("<td rowspan=\"2\" style=\"vertical-align:top\">");
    const QString bottom = QStringLiteral("<td rowspan=\"2\" style=\"vertical-align:bottom\">");
    const QString mid = QStringLiteral("<td rowspan=\"2\">");
    // Each of the eight rows is seven columns wide once the rowspan-2 cells from the row above are
    // counted. For example, the second row adds six cells to the one the Carrière cell carries
    // down. The labels sit above the pictures in the upper rows and below them in the lower rows.
    table.clear();
    table += QStringLiteral("<tr>") + nb + nb + nb + top + QStringLiteral("Carrière<br>") + P1 +
             QStringLiteral("</td>") + nb + nb + nb + QStringLiteral("</tr>\r\n");
    table += QStringLiteral("<tr>") + nb + nb + top + QStringLiteral("Wereld<br>") + P12 +
             QStringLiteral("</td>") + top + QStringLiteral("Expansie<br>") + P14 + QStringLiteral("</td>") +
             nb + nb + QStringLiteral("</tr>\r\n");
    table += QStringLiteral("<tr>") + nb + top + QStringLiteral("Loslaten<br>") + P24 +
             QStringLiteral("</td>") + nb + top + QStringLiteral("Macht<br>") + P26 +
             QStringLiteral("</td>") + nb + QStringLiteral("</tr>\r\n");
    table += QStringLiteral("<tr>") + mid + P36 + QStringLiteral("<br>Identiteit</td>") + nb + mid + P37 +
             QStringLiteral("<br>Result</td>") + nb + mid + P38 +
             QStringLiteral("<br>Relaties</td></tr>\r\n");
    table += QStringLiteral("<tr>") + bottom + P48 + QStringLiteral("<br>Talenten</td>") + nb + nb + bottom +
             P50 + QStringLiteral("<br>Werk</td></tr>\r\n");
    table += QStringLiteral("<tr>") + nb + bottom + P60 + QStringLiteral("<br>Onderwijs</td>") + nb + bottom +
             P62 + QStringLiteral("<br>Creatief</td>") + nb + QStringLiteral("</tr>\r\n");
    table += QStringLiteral("<tr> ") + nb + nb + bottom + P73 + QStringLiteral("<br>Afkomst</td>") + nb + nb +
             QStringLiteral("</tr>\r\n");
    table += QStringLiteral("<tr>") + nb + nb + nb + nb + nb + nb + QStringLiteral("</tr>\r\n");
    return std::nullopt;
}

QString AssembleCode(TCodeKind kind, const TSpreadGrid& grid, const TScanResult& pieces,
                     const TEdition& edition, const QDateTime& now) {
    const TKindItem* item = edition.Profile().Item(kind);
    QString code;
    // Room for the cards line twice plus a fixed margin, which is an estimate of the assembled
    // code's size.
    code.reserve(pieces.CardsLine.size() * 2 + 4096);
    code += item ? item->Title : QString();
    code += SpreadStamp(now);
    code += QStringLiteral("<br>\r\n<br>\r\n");
    // With no item for this kind, the output is only the stamp and the two breaks, with an empty
    // title.
    if (!item)
        return code;
    // A kind's own Assemble callback wins over the table. A kind with neither a callback nor a
    // table index of 0 or more gets the header alone.
    if (item->Assemble) {
        item->Assemble(code, grid, pieces, edition);
    } else if (const int index = edition.TableIndex(kind); index >= 0) {
        code += item->Table->Opener;
        code += kCrLf;
        // The row text comes from the scan at the same index the edition gives for this kind.
        code += pieces.TableRows[size_t(index)];
        code += kTableEnd;
    }
    return code;
}

QString NamesHtml(const TScanResult& pieces, const TEdition& edition, const QDateTime& now) {
    return edition.Profile().NamesHtmlHeader + DateTimeText(now) + QStringLiteral("<br>\r\n") +
           pieces.NamesLine + edition.NamesOutputTail(pieces, true);
}

QString NamesText(const TScanResult& pieces, const TEdition& edition, const QDateTime& now) {
    QString names = pieces.NamesLine;
    // The text form keeps the HTML names line without its <br> breaks, and uses CR LF after the
    // time instead of a <br>.
    names.remove(QStringLiteral("<br>"));
    return edition.Profile().NamesTextHeader + DateTimeText(now) + kCrLf + names +
           edition.NamesOutputTail(pieces, false);
}

TOutput SpreadCode(const TSpreadGrid& grid, const TEdition& edition, TCodeKind kind, const QDateTime& now) {
    TScanResult pieces;
    // On a scan error the kind and the time go unused, and the text stays empty.
    if (auto error = ScanGrid(grid, edition, pieces))
        return {QString(), error};
    return {AssembleCode(kind, grid, pieces, edition, now), std::nullopt};
}

TOutput SpreadNames(const TSpreadGrid& grid, const TEdition& edition, TNamesForm form, const QDateTime& now) {
    TScanResult pieces;
    if (auto error = ScanGrid(grid, edition, pieces))
        return {QString(), error};
    return {form == TNamesForm::Html ? NamesHtml(pieces, edition, now) : NamesText(pieces, edition, now),
            std::nullopt};
}
