#pragma once
// The constants by which the three generator editions differ.

#include "CodeKind.h"

#include <QPoint>
#include <QRect>
#include <QSize>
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

// A control of the generator window, as data: the window builds itself from a list of these.
enum class TControlKind { Label, Edit, Button, SpeedButton, RadioGroup, Memo, Shape };

// What a control does in the window. The window binds its behaviour to the role, so that the
// editions may name their controls as they please (btCopyHtml in one, CopyCode in another).
enum class TControlRole {
    None,         // decoration: frames, captions, number labels
    FillRows,     // edRij
    FillCols,     // edKol
    Fill,         // btVullen
    Clear,        // btWissen
    KindSelector, // RadioGroup1, items from KindItems
    CopyCode,     // btCopyHtml / CopyCode
    SaveCode,     // btBewaar
    NamesHtml,    // btCopyNamen / btCopyNames
    NamesText,    // btCopyTekst / btCopyText
    Help,         // btHelp
    Url,          // lbUrl, the maker's web address
    ExtraLabel,   // lbMC, the Magic Card label
    CardList,     // Memo1, lines from CardListLines
};

// Every member has a default, so that a description names only what it sets.
struct TControlDef {
    QString Name{};
    TControlKind Kind = TControlKind::Label;
    QRect Geometry{}; // left, top, width, height within the client area
    QString Caption{};
    QString Hint{};
    QString Colour{};     // font colour name ("red", "navy", "blue"); empty = default
    int FontPixels = 0;   // 0 = the window's font
    QString FontFamily{}; // empty = the window's font
    bool Bold = false;
    bool Underline = false;
    bool Flat = false;
    bool HandCursor = false;
    bool TabStop = true;
    bool Default = false; // the window's default button
    bool WordWrap = false;
    bool Centred = false;    // text alignment of an edit
    bool ScrollBars = false; // memo: vertical scroll bar
    TControlRole Role = TControlRole::None;
    bool AutoSize = false; // a label that widens to the right to show its whole text
    // The name a screen reader gives the control; empty = its caption. Edits name what they ask for.
    QString AccessibleName{};
};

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
    QPoint GridOrigin;
    TClearExtras ClearExtras = TClearExtras::None;
    QStringList HelpLines;
    QStringList CardListLines;

    // Window layout and texts.
    QSize ClientSize;
    int MinHeight = 0; // outer height limits; the outer width is fixed
    int MaxHeight = 0;
    int OuterWidth = 530;
    bool Centred = true; // centred on the desktop, else at DesignedPosition
    QPoint DesignedPosition;
    std::vector<TControlDef> Controls;

    // Help window.
    QSize HelpClientSize;
    QRect HelpMemoGeometry;
    QRect HelpButtonGeometry; // the "Sluit" button
    bool HelpMemoScrollBars = true;
    bool HelpMemoTabStop = true;

    // Save dialog.
    QString SaveTitle; // empty = the platform's default title
    QString SaveDefaultExtension;
    QString SaveFilter; // in "Text (*.x)|*.x|..." form

    const TKindItem* Item(TCodeKind kind) const;
    const TKindItem* ItemByCliName(const QString& name) const;
    int IndexOf(TCodeKind kind) const;
};
