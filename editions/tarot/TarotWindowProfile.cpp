/*
 * Builds the Miravox window layout once. MakeWindowProfile first copies a few stock controls and
 * adjusts them: hints on the help button and the row and column edits, and no tab stop plus scroll
 * bars on the card list. It then sets the size, height limits, position, control list, help window
 * and save dialog. TarotWindowProfile keeps the single static result.
 */
#include "editions/tarot/TarotWindowProfile.h"

#include "generator/ui/CommonControls.h"

namespace {
TWindowProfile MakeWindowProfile() {
    using namespace CommonControls;
    // Each stock control is copied into a local so its fields can be changed before it goes into
    // the list, and the list holds these copies.
    TControlDef help = WithHand(HelpButton({457, 27, 24, 29}, 24));
    help.Hint = QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Help"));
    TControlDef rows = RowsEdit({356, 37, 23, 19});
    rows.Hint = QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Aantal Rijen"));
    TControlDef columns = ColumnsEdit({385, 37, 23, 19}, QT_TRANSLATE_NOOP("TWindowProfile", "Kolom"));
    columns.Hint = QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Aantal Kolommen"));
    TControlDef cardList = CardList({22, 325, 474, 209});
    // The card list is left out of the tab order and gets scroll bars for its 22 lines.
    cardList.TabStop = false;
    cardList.ScrollBars = true;

    TWindowProfile p;
    p.GridOrigin = {40, 40};
    p.ClientSize = {518, 552};
    // MinHeight is 0 here, where the other two windows set 370 or 380.
    p.MinHeight = 0;
    p.MaxHeight = 590;
    p.Centred = false;
    p.DesignedPosition = {686, 386};
    p.Controls = {
        GridFrame({37, 36, 270, 270}),
        ColumnNumbers("lbHor", {32, 8, 275, 22}, "  1  2  3  4  5  6  7  8  9 10 11 12"),
        RowNumbers("lbVert", {10, 33, 21, 280}, " 1  2  3  4  5  6  7  8  9 10 11 12"),
        UrlLabel({376, 8, 120, 13}),
        help,
        TextLabel("Label2", {327, 43, 24, 13}, QT_TRANSLATE_NOOP("TWindowProfile", "Rijen")),
        rows,
        columns,
        TextLabel("Label1", {413, 43, 28, 13}, QT_TRANSLATE_NOOP("TWindowProfile", "Kolom")),
        FillButton({326, 63, 116, 22}, QT_TRANSLATE_NOOP("TWindowProfile", " Vullen met 0 waarde "),
                   QT_TRANSLATE_NOOP("TWindowProfile", "Vul de cellen met een blanco kaart.")),
        ClearButton({444, 63, 52, 22}),
        KindSelector({326, 90, 170, 124}, QT_TRANSLATE_NOOP("TWindowProfile", " Maak keuze voor Code: ")),
        CopyButton("CopyCode", {326, 218, 170, 22}),
        SaveButton({326, 244, 170, 22}),
        NamesHtmlButton("btCopyNames", {348, 270, 120, 22},
                        QT_TRANSLATE_NOOP("TWindowProfile", "Namen als Htm > Clip")),
        NamesTextButton("btCopyText", {348, 294, 120, 22},
                        QT_TRANSLATE_NOOP("TWindowProfile", "Namen als Tekst > Clip")),
        cardList,
    };
    p.HelpClientSize = {455, 510};
    p.HelpMemoGeometry = {8, 8, 440, 466};
    p.HelpButtonGeometry = {373, 479, 75, 25};
    // The help memo has no scroll bars and stays out of the tab order.
    p.HelpMemoScrollBars = false;
    p.HelpMemoTabStop = false;
    // Sets the save dialog directly instead of calling UseKaartleggingSaveDialog as the other two
    // windows do. The filter lists description and pattern pairs split by '|': Html .htm, Html
    // .html and Tekst .txt, with htm as the default extension.
    p.SaveDefaultExtension = QStringLiteral("htm");
    p.SaveFilter = QStringLiteral(
        QT_TRANSLATE_NOOP("TWindowProfile", "Html (*.htm)|*.htm|Html (*.html)|*.html|Tekst (*.txt)|*.txt"));
    return p;
}
} // namespace

const TWindowProfile& TarotWindowProfile() {
    // Built once on the first call and shared by reference afterwards.
    static const TWindowProfile profile = MakeWindowProfile();
    return profile;
}
