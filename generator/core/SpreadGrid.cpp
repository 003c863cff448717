/*
 * Parses, checks and edits the texts of the 144 grid cells, and moves the current cell and fills
 * the grid. CellNumber reads a signed decimal, and CellCard reads the trailing "r" of a reversed
 * card on top of it. TurnedOver and ValidateCells both judge a text through CellCard.
 * ValidateCells rewrites each cell's colour from that judgement and may erase its text.
 */
#include "generator/core/SpreadGrid.h"

QString TCellError::Message() const {
    return QStringLiteral("'%1' is not a valid integer value").arg(Text);
}

std::optional<int> CellNumber(const QString& text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // A lone sign such as "-" leaves nothing to read, so it returns nothing, like the empty text.
    if (i == text.size())
        return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Checked before the multiply: the largest value that passes is 100000000, and 100000000 x
        // 10 + 9 = 1000000009 stays below the int maximum.
        if (value > 100000000)
            return std::nullopt; // far beyond any card; keeps the arithmetic in range
        value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

std::optional<TCellCard> CellCard(const QString& text) {
    // Only one trailing "r" is taken. "13r" reads as 13 reversed, while "r" leaves an empty text
    // and "13rr" leaves "13r", and CellNumber rejects both.
    const bool reversed = text.endsWith(u'r');
    const std::optional<int> n = CellNumber(reversed ? text.chopped(1) : text);
    if (!n)
        return std::nullopt;
    return TCellCard{*n, reversed};
}

QString TurnedOver(const QString& text, int maxCard) {
    const std::optional<TCellCard> card = CellCard(text);
    // Only cards 1..maxCard turn; "0", "-2r" or a number above maxCard give the empty text.
    if (!card || card->Number < 1 || card->Number > maxCard)
        return {};
    return card->Reversed ? text.chopped(1) : QString(text + u'r');
}

std::optional<TCellError> ValidateCells(TSpreadGrid& grid, int maxCard) {
    for (int i = 0; i < kCellCount; ++i) {
        TCell& cell = grid.Cells[i];
        if (cell.Colour == TCellColour::clAqua)
            continue;
        if (cell.Text.isEmpty()) {
            cell.Colour = TCellColour::clWindow;
            continue;
        }
        const std::optional<TCellCard> card = CellCard(cell.Text);
        if (!card)
            return TCellError{i, cell.Text};
        const std::optional<int> n = card->Number;
        // A reversed number outside 1..maxCard, such as "0r" or "-3r", is erased rather than
        // coloured green like an unreversed 0 or negative.
        if (card->Reversed) {
            if (*n >= 1 && *n <= maxCard) {
                cell.Colour = TCellColour::clWebOrange;
            } else {
                cell.Text.clear();
                cell.Colour = TCellColour::clWindow;
            }
        } else if (*n > maxCard) {
            cell.Text.clear();
            cell.Colour = TCellColour::clWindow;
        } else if (*n >= 1) {
            cell.Colour = TCellColour::clYellow;
        } else {
            cell.Colour = TCellColour::clMoneyGreen;
        }
    }
    return std::nullopt;
}

QChar FilterCellKey(QChar ch) {
    if (ch == QChar(8) || ch == QChar(10) || (ch >= u'0' && ch <= u'9'))
        return ch;
    return QChar();
}

bool NavigateCells(int& currentCell, TNavigationKey key) {
    int step = 0;
    switch (key) {
    case TNavigationKey::Up:
        step = currentCell >= kGridColumns ? -kGridColumns : 0;
        break;
    case TNavigationKey::Down:
        step = currentCell < kCellCount - kGridColumns ? kGridColumns : 0;
        break;
    case TNavigationKey::Left:
        step = currentCell >= 1 ? -1 : 0;
        break;
    case TNavigationKey::Right:
    case TNavigationKey::Tab:
        // Right and Tab run on across row ends, from cell 11 to 12, and stop only at the last
        // cell, 143; Left likewise goes from 12 back to 11.
        step = currentCell <= kCellCount - 2 ? 1 : 0;
        break;
    }
    currentCell += step;
    return step != 0;
}

void ClearCells(TSpreadGrid& grid) {
    for (TCell& cell : grid.Cells) {
        cell.Text.clear();
        cell.Colour = TCellColour::clWindow;
    }
}

void FillZeros(TSpreadGrid& grid, int rows, int columns) {
    ClearCells(grid);
    // Counts above the grid are clamped. Rows 3 and columns 4 fill indices 0-3, 12-15 and 24-27,
    // and a count of zero or less fills nothing.
    for (int r = 0; r < rows && r < kGridRows; ++r) {
        for (int c = 0; c < columns && c < kGridColumns; ++c) {
            TCell& cell = grid.Cells[r * kGridColumns + c];
            cell.Text = QStringLiteral("0");
            cell.Colour = TCellColour::clMoneyGreen;
        }
    }
}

void ApplyFillCountText(QString& text, int& count) {
    // QString::toInt gives 0 for a text that is not a number, so "x" sets the count to 0; a
    // negative text such as "-3" is kept.
    if (!text.isEmpty())
        count = text.toInt();
    if (count > kGridRows) {
        text = QStringLiteral("0");
        count = 0;
    }
}
