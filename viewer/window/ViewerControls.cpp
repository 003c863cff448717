/*
 * Builds the viewer window's list of controls from a fixed table of designed controls, plus the
 * picture-set switches and editions that the registry supplies. ViewerControls walks the table in
 * order. For each entry, Resolve fills in the name and caption from the registry, or drops the
 * entry when the registry has nothing for it. After the last picture set and after the last
 * companion, AddPastDesigned appends whatever the registry holds beyond the designed places. Those
 * extra controls share one running top that starts at FirstFreeColumnTop and grows by 25 per
 * control, so they stack below the designed left column.
 */
#include "viewer/window/ViewerControls.h"

#include "decks/EditionList.h"
#include "viewer/core/ColourSchemes.h"
#include "viewer/core/PictureSets.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace {

using Kind = TViewerControlKind;
using Command = TViewerCommand;

// A place below the designed column is as high as a designed deck button.
constexpr int kFreePlaceHeight = 25;

// Each Geometry is a QRect of left, top, width and height. The table order becomes the order of
// the returned list. Entries with the same Command must stay next to each other, because
// ViewerControls treats the entry before a change of Command as the last of its kind.
const TViewerControlDef kDesigned[] = {
    // The top row, bold captions, in their order on screen.
    {.Name = "btPlak",
     .Kind = Kind::Button,
     .Geometry = {1, 0, 80, 25},
     .Caption = QT_TRANSLATE_NOOP("TForm1", "Plak Html"),
     .Hint = QT_TRANSLATE_NOOP("TForm1", "Plak een Html of Htm tekst van Klembord."),
     .Bold = true,
     .Command = Command::Paste},
    {.Name = "btOpen",
     .Kind = Kind::Button,
     .Geometry = {85, 0, 80, 25},
     .Caption = QT_TRANSLATE_NOOP("TForm1", "Open Html"),
     .Hint = QT_TRANSLATE_NOOP("TForm1", "Open een Html of Htm bestand"),
     .Bold = true,
     .Command = Command::Open},
    {.Name = "btBewaar",
     .Kind = Kind::Button,
     .Geometry = {164, 0, 80, 25},
     .Caption = QT_TRANSLATE_NOOP("TForm1", "Save Html"),
     .Hint = QT_TRANSLATE_NOOP("TForm1", "Bewaar de Html tekst op de computer"),
     .Bold = true,
     .SaveIcon = true,
     .Command = Command::Save},
    {.Name = "btBitmap",
     .Kind = Kind::SpeedButton,
     .Geometry = {244, 0, 80, 25},
     .Caption = QT_TRANSLATE_NOOP("TForm1", "Save Bmp"),
     .Hint = QT_TRANSLATE_NOOP("TForm1", "Bewaar Afbeelding op de computer"),
     .Bold = true,
     .Command = Command::SavePicture},
    {.Name = "btBmpClip",
     .Kind = Kind::SpeedButton,
     .Geometry = {335, 0, 80, 25},
     .Caption = QT_TRANSLATE_NOOP("TForm1", "Bmp>Clip"),
     .Hint = QT_TRANSLATE_NOOP("TForm1", "Kopieer Afbeelding naar Klembord"),
     .Bold = true,
     .Command = Command::CopyPicture},
    {.Name = "btClip",
     .Kind = Kind::SpeedButton,
     .Geometry = {415, 0, 80, 25},
     .Caption = QT_TRANSLATE_NOOP("TForm1", "TxT>Clip"),
     .Hint = QT_TRANSLATE_NOOP("TForm1", "Kopieer Verandering naar Klembord"),
     .Bold = true,
     .Command = Command::CopyText},
    {.Name = "btClep",
     .Kind = Kind::SpeedButton,
     .Geometry = {507, 0, 80, 25},
     .Caption = QT_TRANSLATE_NOOP("TForm1", "Reset+Clip"),
     .Hint = QT_TRANSLATE_NOOP("TForm1", "Reset alle Verandering"),
     .Bold = true,
     .Command = Command::Reset},
    {.Name = "btVoegHtm",
     .Kind = Kind::Button,
     .Geometry = {603, 0, 117, 25},
     .Caption = QT_TRANSLATE_NOOP("TForm1", "VoegToe: HTM-File"),
     .Hint = QT_TRANSLATE_NOOP("TForm1", "Plak Htm tekst uit bestand"),
     .Bold = true,
     .Command = Command::AppendFile},
    {.Name = "btVoegToe",
     .Kind = Kind::SpeedButton,
     .Geometry = {721, 0, 115, 25},
     .Caption = QT_TRANSLATE_NOOP("TForm1", "VoegToe: HTM-Clip"),
     .Hint = QT_TRANSLATE_NOOP("TForm1", "Plak Htm of tekst van Klembord. "),
     .Bold = true,
     .Command = Command::AppendClipboard},
    {.Name = "btVoegText",
     .Kind = Kind::Button,
     .Geometry = {836, 0, 94, 25},
     .Caption = QT_TRANSLATE_NOOP("TForm1", "VoegToe: Text"),
     .Hint = QT_TRANSLATE_NOOP("TForm1", "Extra Regels Tekst / Linebreak = <br/>"),
     .Bold = true,
     .Command = Command::AppendText},
    {.Name = "btWis",
     .Kind = Kind::SpeedButton,
     .Geometry = {945, 3, 20, 20},
     .Caption = "X",
     .Hint = QT_TRANSLATE_NOOP("TForm1", "Wis Scherm"),
     .Colour = "red",
     .FontPixels = 16,
     .Bold = true,
     .Command = Command::Clear},

    // The left column: the two display choices.
    {.Name = "Label1",
     .Kind = Kind::Label,
     .Geometry = {4, 31, 80, 17},
     .Caption = QT_TRANSLATE_NOOP("TForm1", "Transparant:"),
     .Colour = "blue",
     .FontPixels = 13,
     .Underline = true},
    {.Name = "cbTabel",
     .Kind = Kind::CheckBox,
     .Geometry = {8, 51, 72, 17},
     .Caption = QT_TRANSLATE_NOOP("TForm1", "Tabel "),
     .Hint = QT_TRANSLATE_NOOP("TForm1", "Toon/Verberg Tabelranden"),
     .Checked = true,
     .Command = Command::TableBorders},
    {.Name = "cbTrans",
     .Kind = Kind::CheckBox,
     .Geometry = {8, 71, 72, 17},
     .Caption = QT_TRANSLATE_NOOP("TForm1", "0-Kaart"),
     .Hint = QT_TRANSLATE_NOOP("TForm1", "Toon/Verberg Kaartachterkant"),
     .Checked = true,
     .Command = Command::TransparentBacks},
    {.Name = "btSpace",
     .Kind = Kind::SpeedButton,
     .Geometry = {1, 92, 80, 22},
     .Caption = QT_TRANSLATE_NOOP("TForm1", "Back>Space"),
     .Hint = QT_TRANSLATE_NOOP("TForm1", "Maak Spaties van 0-Kaart"),
     .Colour = "blue",
     .Command = Command::BacksToSpaces},

    // The picture sets, in the order of the registry's switches.
    {.Kind = Kind::Button, .Geometry = {8, 122, 64, 25}, .Command = Command::PictureSet, .Slot = 0},
    {.Kind = Kind::Button, .Geometry = {8, 146, 64, 25}, .Command = Command::PictureSet, .Slot = 1},
    {.Kind = Kind::Button, .Geometry = {8, 171, 64, 25}, .Command = Command::PictureSet, .Slot = 2},
    {.Kind = Kind::Button, .Geometry = {8, 196, 64, 25}, .Command = Command::PictureSet, .Slot = 3},
    {.Kind = Kind::Button, .Geometry = {8, 232, 64, 25}, .Command = Command::PictureSet, .Slot = 4},
    {.Kind = Kind::Button, .Geometry = {8, 257, 64, 25}, .Command = Command::PictureSet, .Slot = 5},
    {.Kind = Kind::SpeedButton, .Geometry = {8, 291, 64, 25}, .Command = Command::PictureSet, .Slot = 6},
    {.Kind = Kind::SpeedButton, .Geometry = {8, 315, 64, 25}, .Command = Command::PictureSet, .Slot = 7},
    {.Kind = Kind::Button, .Geometry = {8, 339, 64, 25}, .Command = Command::PictureSet, .Slot = 8},
    {.Kind = Kind::Button, .Geometry = {8, 364, 64, 25}, .Command = Command::PictureSet, .Slot = 9},

    // The colour schemes, bold and green, in their order on screen.
    {.Kind = Kind::SpeedButton,
     .Geometry = {8, 404, 64, 22},
     .Colour = "green",
     .Bold = true,
     .Command = Command::ColourScheme,
     .Slot = 0},
    {.Kind = Kind::SpeedButton,
     .Geometry = {8, 427, 64, 22},
     .Colour = "green",
     .Bold = true,
     .Command = Command::ColourScheme,
     .Slot = 1},
    {.Kind = Kind::SpeedButton,
     .Geometry = {8, 450, 64, 22},
     .Colour = "green",
     .Bold = true,
     .Command = Command::ColourScheme,
     .Slot = 2},
    {.Kind = Kind::SpeedButton,
     .Geometry = {8, 473, 64, 22},
     .Colour = "green",
     .Bold = true,
     .Command = Command::ColourScheme,
     .Slot = 3},
    {.Kind = Kind::SpeedButton,
     .Geometry = {8, 496, 64, 22},
     .Colour = "green",
     .Bold = true,
     .Command = Command::ColourScheme,
     .Slot = 4},
    {.Kind = Kind::SpeedButton,
     .Geometry = {8, 520, 64, 22},
     .Colour = "green",
     .Bold = true,
     .Command = Command::ColourScheme,
     .Slot = 5},
    {.Kind = Kind::SpeedButton,
     .Geometry = {8, 544, 64, 22},
     .Colour = "green",
     .Bold = true,
     .Command = Command::ColourScheme,
     .Slot = 6},
    {.Kind = Kind::SpeedButton,
     .Geometry = {8, 567, 64, 22},
     .Colour = "green",
     .Bold = true,
     .Command = Command::ColourScheme,
     .Slot = 7},
    {.Kind = Kind::SpeedButton,
     .Geometry = {8, 590, 64, 22},
     .Colour = "green",
     .Bold = true,
     .Command = Command::ColourScheme,
     .Slot = 8},

    // The companion programs, by the edition list's numbers of their buttons, from top to bottom.
    {.Name = "btRun2",
     .Kind = Kind::SpeedButton,
     .Geometry = {1, 630, 80, 25},
     .Colour = "blue",
     .Command = Command::Companion,
     .Slot = 1},
    {.Name = "btRun3",
     .Kind = Kind::SpeedButton,
     .Geometry = {1, 655, 80, 25},
     .Colour = "blue",
     .Command = Command::Companion,
     .Slot = 2},
    {.Name = "btRun1",
     .Kind = Kind::SpeedButton,
     .Geometry = {1, 682, 80, 27},
     .Colour = "blue",
     .Command = Command::Companion,
     .Slot = 3},
    {.Name = "btRun0",
     .Kind = Kind::SpeedButton,
     .Geometry = {1, 722, 80, 25},
     .Caption = QT_TRANSLATE_NOOP("TForm1", "Kladblok.exe"),
     .Hint = QT_TRANSLATE_NOOP("TForm1", "Open het Kladblok"),
     .Command = Command::TextEditor},

    {.Name = "HtmlViewer",
     .Kind = Kind::Display,
     .Geometry = {84, 26, 900, 815},
     .Command = Command::Display},
};

// The top-row controls sit at top 0 or 3, so the threshold of 26 leaves them out. The display also
// starts at 26 and is left out by its kind, so it does not push the free places below the page's
// bottom.
bool InColumn(const TViewerControlDef& control) {
    return control.Kind != Kind::Display && control.Geometry.top() >= kViewerColumnTop;
}

// What the registry gives the window's buttons.
struct TRegistry {
    // Both fields are references to the caller's lists, so a TRegistry is only valid while those
    // lists live.
    const QList<TPictureSetSwitch>& Switches;
    const QList<TEditionEntry>& Editions;
};

// The editions in the order of their companion buttons.
QList<const TEditionEntry*> CompanionEditions(const QList<TEditionEntry>& all) {
    // Holds pointers into `all`, so the result is only usable while that list stays alive and
    // unchanged.
    QList<const TEditionEntry*> editions;
    for (const TEditionEntry& edition : all)
        editions << &edition;
    // The sort is stable, so editions that share a button number keep their order from the
    // registry.
    std::stable_sort(editions.begin(), editions.end(), [](const TEditionEntry* a, const TEditionEntry* b) {
        return a->CompanionButton < b->CompanionButton;
    });
    return editions;
}

// Returns the first edition with that button number, or null when none has it.
const TEditionEntry* EditionWithButton(const QList<TEditionEntry>& editions, int button) {
    const auto edition = std::find_if(editions.begin(), editions.end(), [button](const TEditionEntry& e) {
        return e.CompanionButton == button;
    });
    return edition == editions.end() ? nullptr : &*edition;
}

// The Dutch caption and the name of a designed control, from the registry where it holds them;
// false for a place that the registry has nothing for.
bool Resolve(const TViewerControlDef& design, const TRegistry& registry, TViewerControl& control) {
    // Starts from the design's own name, caption and hint, then replaces them below for the kinds
    // the registry describes. A hint stays the design's hint, which is empty for picture-set and
    // colour-scheme buttons.
    control = {design, QString::fromLatin1(design.Name), QString::fromUtf8(design.Caption),
               QString::fromUtf8(design.Hint)};
    switch (design.Command) {
    case Command::PictureSet: {
        // With fewer switches than designed places, the unused places yield no control. The later
        // controls keep their designed positions rather than moving up.
        if (design.Slot >= registry.Switches.size())
            return false;
        const TPictureSetSwitch& change = registry.Switches[design.Slot];
        control.Name = change.Button;
        control.Caption = change.Caption;
        return true;
    }
    case Command::ColourScheme: {
        // Slot is a place on screen; the screen order maps it to a scheme, and the scheme's own
        // Number names the button. For example, if place 0 holds scheme 3, the button is named
        // "btKleur3".
        const TColourScheme& scheme = ColourScheme(ColourSchemeScreenOrder()[size_t(design.Slot)]);
        control.Name = QStringLiteral("btKleur") + QString::number(scheme.Number);
        control.Caption = scheme.Caption;
        return true;
    }
    case Command::Companion: {
        // Only the caption comes from the edition. The name stays the designed one, so slot 1
        // keeps the name "btRun2".
        const TEditionEntry* edition = EditionWithButton(registry.Editions, design.Slot);
        if (!edition)
            return false;
        control.Caption = edition->Program + QStringLiteral(".exe");
        return true;
    }
    default:
        return true;
    }
}

// The number of designed places of a kind.
int DesignedPlaces(Command command) {
    // Counts across the whole table. That gives 10 for PictureSet and 3 for Companion, whose
    // designed slots are 1, 2 and 3.
    const std::span<const TViewerControlDef> designed = DesignedViewerControls();
    return int(std::count_if(designed.begin(), designed.end(),
                             [command](const TViewerControlDef& c) { return c.Command == command; }));
}

// The controls of a kind past its designed places, each at the next free place, shaped as the last
// designed one.
void AddPastDesigned(const TViewerControlDef& last, const TRegistry& registry, int& nextFreeTop,
                     QList<TViewerControl>& controls) {
    // The copy keeps the last designed control's kind, colour, boldness and command. The name is
    // cleared because the actual name is passed to add, and only the left edge and width carry
    // over.
    TViewerControlDef design = last;
    design.Name = "";
    design.Geometry = {last.Geometry.left(), 0, last.Geometry.width(), kFreePlaceHeight};
    // Each call takes the current free top and moves the shared top down by 25, so picture sets
    // and companions stack without gaps. Starting at 747, the places fall at 747, 772, 797 and so
    // on.
    const auto add = [&](const QString& name, const QString& caption) {
        design.Geometry.moveTop(nextFreeTop);
        nextFreeTop += kFreePlaceHeight;
        // Controls past the designed places get no hint.
        controls.append({design, name, caption, {}});
    };
    if (last.Command == Command::PictureSet) {
        // The loop begins at the designed count, so with 12 switches only indexes 10 and 11 are
        // added. Each one's Slot is its switch index.
        for (int i = DesignedPlaces(Command::PictureSet); i < registry.Switches.size(); ++i) {
            design.Slot = i;
            add(registry.Switches[i].Button, registry.Switches[i].Caption);
        }
    } else if (last.Command == Command::Companion) {
        // The editions come sorted by button, so the extra places appear in button order.
        for (const TEditionEntry* edition : CompanionEditions(registry.Editions)) {
            // Buttons 1 to 3 already have designed places. Buttons 0 or below are skipped as well.
            if (edition->CompanionButton <= DesignedPlaces(Command::Companion))
                continue;
            // If two editions share a button number above 3, both get a place and both get the
            // same name.
            design.Slot = edition->CompanionButton;
            add(QStringLiteral("btRun") + QString::number(edition->CompanionButton),
                edition->Program + QStringLiteral(".exe"));
        }
    }
}

} // namespace

// Returns a view of the static table, which lives for the whole program.
std::span<const TViewerControlDef> DesignedViewerControls() {
    return kDesigned;
}

// Searches the registry's current edition list.
const TEditionEntry* CompanionEdition(int button) {
    return EditionWithButton(Editions(), button);
}

// Finds the lowest bottom edge among the column controls; QRect::bottom() + 1 equals top plus
// height. The lowest column control, btRun0 at 722 with height 25, gives 747.
int FirstFreeColumnTop() {
    int top = kViewerColumnTop;
    for (const TViewerControlDef& control : DesignedViewerControls())
        if (InColumn(control))
            top = qMax(top, control.Geometry.bottom() + 1);
    return top;
}

// Uses the switches and editions that the registry holds right now.
QList<TViewerControl> ViewerControls() {
    return ViewerControls(PictureSetSwitches(), Editions());
}

QList<TViewerControl> ViewerControls(const QList<TPictureSetSwitch>& switches,
                                     const QList<TEditionEntry>& editions) {
    // Holds references to the arguments, and is only used during this call.
    const TRegistry registry{switches, editions};
    const std::span<const TViewerControlDef> designed = DesignedViewerControls();
    QList<TViewerControl> controls;
    // One running top is shared by both kinds of extras. Picture sets take places first, because
    // their entries come earlier in the table.
    int nextFreeTop = FirstFreeColumnTop();
    for (size_t i = 0; i < designed.size(); ++i) {
        TViewerControl control;
        // A designed entry that Resolve rejects is left out; the loop still checks it as a
        // possible last of its kind.
        if (Resolve(designed[i], registry, control))
            controls.append(control);
        // Extras follow the last designed entry of their kind in list order, even though they are
        // placed at the bottom of the column. Picture sets beyond slot 9 therefore come before the
        // first colour scheme in the list. Kinds other than picture sets and companions add
        // nothing.
        const bool lastOfKind = i + 1 == designed.size() || designed[i + 1].Command != designed[i].Command;
        if (lastOfKind)
            AddPastDesigned(designed[i], registry, nextFreeTop, controls);
    }
    // The list holds the kept designed controls in table order, with the extras inserted after the
    // last designed control of their kind.
    return controls;
}
