#pragma once
// How the viewer window TForm1 looks: its designed controls, as data. The window builds itself from
// this list, and its tests hold the built window against it. The captions and hints are the designed
// Dutch texts, which the window translates in the context "TForm1" where a control gets its text.

#include "decks/EditionList.h"
#include "viewer/core/PictureSets.h"

#include <QList>
#include <QRect>
#include <QString>

#include <span>

// The window at its designed size, and the left column of buttons below the top row and left of
// the display.
inline constexpr int kViewerClientWidth = 986;
inline constexpr int kViewerClientHeight = 842;
inline constexpr int kViewerColumnTop = 26;
inline constexpr int kViewerColumnRight = 83;

enum class TViewerControlKind { Label, CheckBox, Button, SpeedButton, Display };

// What a control does in the window; the window binds the behaviour to it.
enum class TViewerCommand {
    None, // decoration: the label over the display choices
    Paste,
    Open,
    Save,
    SavePicture,
    CopyPicture,
    CopyText,
    Reset,
    AppendFile,
    AppendClipboard,
    AppendText,
    Clear,
    TableBorders,     // the tick hides the page's table borders
    TransparentBacks, // the tick makes the card backs transparent
    BacksToSpaces,
    PictureSet,   // switches to the picture set of the registry's switch number Slot
    ColourScheme, // the colour scheme at place Slot of the schemes' order on screen
    Companion,    // starts the edition whose companion button is number Slot
    TextEditor,
    Display, // the page itself
};

// A designed control. A picture set, colour scheme or companion button has its name and caption
// from the registry; the others have their own.
struct TViewerControlDef {
    const char* Name = "";
    TViewerControlKind Kind = TViewerControlKind::Label;
    QRect Geometry{}; // left, top, width, height within the window
    const char* Caption = "";
    const char* Hint = "";
    const char* Colour = ""; // font colour name ("red", "blue", "green"); empty = default
    int FontPixels = 0;      // 0 = the window's
    bool Bold = false;
    bool Underline = false;
    bool Checked = false;
    bool SaveIcon = false; // the desktop's save icon beside the caption
    TViewerCommand Command = TViewerCommand::None;
    int Slot = 0;
};

// The designed controls, in the keyboard's order.
std::span<const TViewerControlDef> DesignedViewerControls();

// The edition whose companion button is number `button`; null for none.
const TEditionEntry* CompanionEdition(int button);

// The top of the first place below the designed left column: a picture set or a companion that the
// designed window has no place for gets a place from here down, one under the other.
int FirstFreeColumnTop();

// A control as the window makes it: the designed one with its name and its Dutch caption and hint.
struct TViewerControl {
    TViewerControlDef Design;
    QString Name;
    QString Caption;
    QString Hint;
};

// Every control of the window, in the keyboard's order: the designed ones for what the registry
// holds, then, below the designed column, the picture sets and companions past the designed places.
QList<TViewerControl> ViewerControls();
// The same for the picture sets and editions given.
QList<TViewerControl> ViewerControls(const QList<TPictureSetSwitch>& switches,
                                     const QList<TEditionEntry>& editions);
