#pragma once
// How a generator edition's window looks: its size, its controls besides the grid's cells, the
// help window and the save dialog. Plain data with Qt Core types only, so that an edition can
// describe its window without linking the widgets.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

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
    KindSelector, // RadioGroup1, items from the output profile's kind items
    CopyCode,     // btCopyHtml / CopyCode
    SaveCode,     // btBewaar
    NamesHtml,    // btCopyNamen / btCopyNames
    NamesText,    // btCopyTekst / btCopyText
    Help,         // btHelp
    Url,          // lbUrl, the maker's web address
    ExtraLabel,   // lbMC, the Magic Card label
    CardList,     // Memo1, lines from the output profile's card list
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

struct TWindowProfile {
    QPoint GridOrigin; // the top left cell's place in the client area

    QSize ClientSize;
    int MinHeight = 0; // outer height limits; the outer width is fixed
    int MaxHeight = 0;
    int OuterWidth = 530;
    bool Centred = true; // centred on the desktop, else at DesignedPosition
    QPoint DesignedPosition;
    std::vector<TControlDef> Controls; // in tab order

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
};
