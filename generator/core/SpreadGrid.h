#pragma once
// The grid of a generator window: 144 cells of card numbers, row-major,
// cell index 12 x (row - 1) + (column - 1), and the operations on it.

#include <QString>

#include <array>
#include <optional>

inline constexpr int kGridRows = 12;
inline constexpr int kGridColumns = 12;
inline constexpr int kCellCount = kGridRows * kGridColumns;

enum class TCellColour {
    clWindow,     // empty cell, or reset state
    clYellow,     // card 1..MaxCardNumber
    clMoneyGreen, // card back (0)
    clAqua,       // preset marker; validation leaves it alone
    clWebOrange,  // card 1..MaxCardNumber lying reversed ("13r")
};

struct TCell {
    QString
        Text; // "" = no card, else decimal digits ("05" is 5, "00" is 0), "r" after them for a reversed card
    TCellColour Colour = TCellColour::clWindow;
    friend bool operator==(const TCell&, const TCell&) = default;
};

struct TSpreadGrid {
    std::array<TCell, kCellCount> Cells;
    friend bool operator==(const TSpreadGrid&, const TSpreadGrid&) = default;
};

// A cell text that is not a number: only pasting can put one into a cell.
struct TCellError {
    int Cell = 0;
    QString Text;
    // The message shown to the user, naming the offending text.
    QString Message() const;
    friend bool operator==(const TCellError&, const TCellError&) = default;
};

// The number of a cell text: an optional sign and decimal digits.
// Returns nothing for a text that is not a number (the empty text included).
std::optional<int> CellNumber(const QString& text);

// The card of a cell text: its number as CellNumber reads it, and whether it lies reversed, which an "r"
// right after the number says ("13r"). Nothing for a text that is neither.
struct TCellCard {
    int Number = 0;
    bool Reversed = false;
};
std::optional<TCellCard> CellCard(const QString& text);

// The text of a cell whose card is turned over: "13" gives "13r" and "13r" gives "13". Empty for a text
// that holds no card 1..maxCard, which has nothing to turn.
QString TurnedOver(const QString& text, int maxCard);

// Re-checks and recolours every cell: empty -> clWindow, 1..maxCard -> clYellow,
// 0 or negative -> clMoneyGreen, above maxCard -> erased (clWindow); clAqua cells are skipped.
// A reversed card 1..maxCard -> clWebOrange; reversed, any other number is erased, as no card lies there.
// Stops at the first cell that is not a number and reports it; cells before it are already done.
std::optional<TCellError> ValidateCells(TSpreadGrid& grid, int maxCard);

// Key-press filter of a cell: digits, backspace and line feed pass; anything else
// is suppressed (returned as the null character).
QChar FilterCellKey(QChar ch);

enum class TNavigationKey { Up, Down, Left, Right, Tab };

// Moves currentCell as the arrow keys and Tab do in the grid. Returns whether it moved.
bool NavigateCells(int& currentCell, TNavigationKey key);

// Empties every cell and gives it clWindow.
void ClearCells(TSpreadGrid& grid);

// Clears the grid, then writes "0" in clMoneyGreen into rows 1..rows, columns 1..columns.
void FillZeros(TSpreadGrid& grid, int rows, int columns);

// The edRij / edKol rule: a non-empty text sets the count; a count above 12 turns the
// text into "0" and the count into 0. An emptied text leaves the count as it was.
void ApplyFillCountText(QString& text, int& count);
