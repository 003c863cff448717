/*
 * Builds the Corbalin window layout once and hands it out by reference. MakeWindowProfile fills a
 * TWindowProfile with the grid origin, the window size and height limits and a fixed screen
 * position. It also adds the controls beside the cell grid, including the Magic Card label, and
 * the help window geometry, then applies the shared save dialog settings. LenormandWindowProfile
 * keeps the result in a function-local const static, so every caller gets the same object.
 */
#include "editions/lenormand/LenormandWindowProfile.h"

#include "generator/ui/CommonControls.h"

namespace {
TWindowProfile MakeWindowProfile() {
    using namespace CommonControls;
    // The fill button is copied into a local and placed in the control list by value further down;
    // its second text goes in alongside the caption.
    TControlDef fill =
        WithHand(FillButton({326, 61, 116, 22}, QT_TRANSLATE_NOOP("TWindowProfile", "Vullen met 0 waarde"),
                            QT_TRANSLATE_NOOP("TWindowProfile", "Aantal Rijen / Kolommen")));
    // The Magic Card label, which only Corbalin has.
    const TControlDef magicCard{.Name = "lbMC",
                                .Kind = TControlKind::Label,
                                .Geometry = {326, 316, 81, 15},
                                .Caption = QT_TRANSLATE_NOOP("TWindowProfile", "MagicCard =  ?"),
                                .FontPixels = 13,
                                .FontFamily = "Times New Roman",
                                .Role = TControlRole::ExtraLabel,
                                .AutoSize = true};

    TWindowProfile p;
    p.GridOrigin = {40, 40};
    p.ClientSize = {518, 342};
    // An equal minimum and maximum lock the window height at 380.
    p.MinHeight = 380;
    p.MaxHeight = 380;
    // The window is not centred, so DesignedPosition below decides where it opens.
    p.Centred = false;
    p.DesignedPosition = {686, 386};
    // ColumnNumbers spaces its twelve numbers three characters apart and RowNumbers four apart,
    // one number for each row and column of the 12 x 12 grid inside GridFrame.
    p.Controls = {
        GridFrame({37, 36, 270, 270}),
        ColumnNumbers("lbA", {37, 8, 276, 22}, " 1  2  3  4  5  6  7  8  9 10 11 12"),
        RowNumbers("lbB", {8, 32, 23, 282}, " 1   2   3   4   5   6   7   8   9 10 11 12"),
        UrlLabel({379, 6, 120, 13}),
        WithHand(HelpButton({461, 27, 23, 25}, 24)),
        TextLabel("Label2", {326, 39, 24, 13}, QT_TRANSLATE_NOOP("TWindowProfile", "Rijen")),
        RowsEdit({357, 36, 23, 19}),
        ColumnsEdit({385, 36, 23, 19}, QT_TRANSLATE_NOOP("TWindowProfile", "Kolom")),
        TextLabel("Label3", {414, 39, 28, 13}, QT_TRANSLATE_NOOP("TWindowProfile", "Kolom")),
        fill,
        WithHand(ClearButton({446, 61, 53, 22})),
        KindSelector({326, 87, 173, 166}, QT_TRANSLATE_NOOP("TWindowProfile", "Keuze voor Code:")),
        WithHand(CopyButton("btCopyHtml", {326, 259, 173, 22})),
        SaveButton({326, 284, 173, 22}),
        WithHand(NamesTextButton("btCopyTekst", {37, 312, 120, 22},
                                 QT_TRANSLATE_NOOP("TWindowProfile", "Namen als Tekst > Clip"))),
        NamesHtmlButton("btCopyNamen", {187, 312, 120, 22},
                        QT_TRANSLATE_NOOP("TWindowProfile", "Namen als Htm > Clip")),
        magicCard,
    };
    p.HelpClientSize = {496, 429};
    p.HelpMemoGeometry = {8, 8, 484, 385};
    p.HelpButtonGeometry = {417, 399, 75, 25};
    p.HelpMemoScrollBars = true;
    // This is called after every other field is set, so anything it writes replaces the values
    // above.
    UseKaartleggingSaveDialog(p);
    return p;
}
} // namespace

const TWindowProfile& LenormandWindowProfile() {
    // Built on the first call only; C++ guarantees a single initialisation of a function-local
    // static.
    static const TWindowProfile profile = MakeWindowProfile();
    return profile;
}
