#pragma once
// What a generator edition writes: its texts, its code kinds and its names. How its window looks
// is the window profile, next to the window code (generator/ui/WindowProfile.h).

#include "CodeKind.h"

#include <QString>
#include <QStringList>

#include <vector>

// One row of a table code kind, for content row k: a text before the row's piece,
// the piece, and a text after it.
enum class TRowPiece { None, RowCells, AstroCells };

struct TRowTemplate {
    QString Before;
    TRowPiece Piece = TRowPiece::None;
    QString After;
};

// A table code kind: its opener and its row templates by content row; rows past the list add nothing.
struct TTableKind {
    TCodeKind Kind;
    QString Opener;
    std::vector<TRowTemplate> Rows;
};

struct TKindItem {
    QString Text; // the kind selector's item text
    TCodeKind Kind;
    QString Title;    // the title line that starts the kind's code
    QString CliName;  // stable command-line name
    QString Question; // preset question asked when the item is clicked; empty = none
};

// What clearing the grid also resets, besides the cells.
enum class TClearExtras { None, FillFields, MagicCardLabel };

struct TEditionProfile {
    QString WindowCaption;
    QString ApplicationTitle;
    QString Version; // "2.0"
    std::vector<TKindItem> KindItems;
    std::vector<TTableKind> EditionTableKinds; // the edition's own table kinds
    QString NamesHtmlHeader;
    QString NamesTextHeader;
    QString CardsNamesTail;
    QString PyramidTail;
    QString NamesOutputTail;
    TClearExtras ClearExtras = TClearExtras::None;
    QStringList HelpLines;
    QStringList CardListLines;

    const TKindItem* Item(TCodeKind kind) const;
    const TKindItem* ItemByCliName(const QString& name) const;
    int IndexOf(TCodeKind kind) const;
};
