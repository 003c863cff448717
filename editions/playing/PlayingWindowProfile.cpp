/*
 * Builds the Ludaven window layout once. MakeWindowProfile sets the grid origin, the size and
 * height range, centring, the controls beside the cells and the help window geometry. It then
 * applies the shared save dialog settings. PlayingWindowProfile hands out the single static
 * result.
 */
#include "editions/playing/PlayingWindowProfile.h"

#include "generator/ui/CommonControls.h"

namespace {
TWindowProfile MakeWindowProfile() {
    using namespace CommonControls;
    TWindowProfile p;
    p.GridOrigin = {36, 32};
    p.ClientSize = {518, 507};
    p.MinHeight = 370;
    // The window height may vary between 370 and 545, and the designed client height of 507 lies
    // within that range.
    p.MaxHeight = 545;
    // Centred, so no DesignedPosition is set, unlike the Lenormand and tarot windows.
    p.Centred = true;
    // Unlike Corbalin, Ludaven shows a CardList under the grid and a "Kopieer naar Klembord:"
    // label above the two names buttons. No control here is wrapped in WithHand.
    p.Controls = {
        GridFrame({31, 25, 274, 274}),
        ColumnNumbers("lbA", {32, 0, 276, 22}, " 1  2  3  4  5  6  7  8  9 10 11 12"),
        RowNumbers("lbB", {7, 27, 23, 282}, " 1   2   3   4   5   6   7   8   9 10 11 12"),
        TextLabel("Label2", {323, 27, 24, 13}, QT_TRANSLATE_NOOP("TWindowProfile", "Rijen")),
        TextLabel("Label3", {410, 27, 48, 13}, QT_TRANSLATE_NOOP("TWindowProfile", "Kolommen")),
        RowsEdit({353, 24, 23, 19}),
        ColumnsEdit({381, 24, 23, 19}, QT_TRANSLATE_NOOP("TWindowProfile", "Kolommen")),
        FillButton({322, 45, 116, 22}, QT_TRANSLATE_NOOP("TWindowProfile", "Vullen met 0 waarde"),
                   QT_TRANSLATE_NOOP("TWindowProfile", "Rijen + Kolommen")),
        ClearButton({442, 45, 53, 22}),
        KindSelector({322, 79, 173, 148}, QT_TRANSLATE_NOOP("TWindowProfile", "Keuze voor Code:")),
        CopyButton("btCopyHtml", {322, 234, 173, 25}),
        SaveButton({322, 263, 173, 25}),
        TextLabel("Label1", {388, 307, 112, 13},
                  QT_TRANSLATE_NOOP("TWindowProfile", "Kopieer naar Klembord:")),
        NamesHtmlButton("btCopyNamen", {386, 324, 112, 22},
                        QT_TRANSLATE_NOOP("TWindowProfile", "Namen als Htm")),
        NamesTextButton("btCopyTekst", {386, 351, 112, 22},
                        QT_TRANSLATE_NOOP("TWindowProfile", "Namen als Tekst")),
        CardList({3, 307, 372, 194}),
        HelpButton({422, 406, 36, 36}, 32),
        UrlLabel({386, 481, 120, 13}),
    };
    p.HelpClientSize = {500, 365};
    p.HelpMemoGeometry = {8, 8, 484, 329};
    p.HelpButtonGeometry = {417, 338, 75, 25};
    p.HelpMemoScrollBars = true;
    // Called last, so its settings replace any set above.
    UseKaartleggingSaveDialog(p);
    return p;
}
} // namespace

const TWindowProfile& PlayingWindowProfile() {
    // Built once on the first call and shared by reference afterwards.
    static const TWindowProfile profile = MakeWindowProfile();
    return profile;
}
