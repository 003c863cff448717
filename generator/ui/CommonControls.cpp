/*
 * Builds the TControlDef descriptions of the controls every generator window shares, fixing their
 * object names, kinds, roles, colours and fonts, and sets a profile's shared save-dialog texts.
 * Fields not named in a designated initialiser keep the defaults TControlDef gives them.
 * QT_TRANSLATE_NOOP only marks captions, hints and accessible names for extraction under the
 * "TWindowProfile" context. WindowText translates them in that same context when CreateControl
 * makes the control.
 */
#include "generator/ui/CommonControls.h"

namespace CommonControls {
namespace {
using K = TControlKind;
using R = TControlRole;
} // namespace

TControlDef GridFrame(const QRect& geometry) {
    return {.Name = "Shape1", .Kind = K::Shape, .Geometry = geometry};
}

TControlDef ColumnNumbers(const QString& name, const QRect& geometry, const QString& caption) {
    return {.Name = name,
            .Kind = K::Label,
            .Geometry = geometry,
            .Caption = caption,
            .Colour = "red",
            .FontPixels = 19};
}

TControlDef RowNumbers(const QString& name, const QRect& geometry, const QString& caption) {
    // Shares the red 19-pixel label of the column numbers and adds word wrap, so a caption of
    // several numbers can break over lines.
    TControlDef control = ColumnNumbers(name, geometry, caption);
    control.WordWrap = true;
    return control;
}

TControlDef TextLabel(const QString& name, const QRect& geometry, const QString& caption) {
    return {.Name = name, .Kind = K::Label, .Geometry = geometry, .Caption = caption, .AutoSize = true};
}

TControlDef RowsEdit(const QRect& geometry) {
    // Starts at "0", the count that ApplyFillCountText also falls back to for a count above 12.
    return {.Name = "edRij",
            .Kind = K::Edit,
            .Geometry = geometry,
            .Caption = "0",
            .Centred = true,
            .Role = R::FillRows,
            .AccessibleName = QT_TRANSLATE_NOOP("TWindowProfile", "Rijen")};
}

TControlDef ColumnsEdit(const QRect& geometry, const QString& accessibleName) {
    // Unlike RowsEdit, the accessible name comes from the caller; CreateControl still runs it
    // through WindowText.
    return {.Name = "edKol",
            .Kind = K::Edit,
            .Geometry = geometry,
            .Caption = "0",
            .Centred = true,
            .Role = R::FillCols,
            .AccessibleName = accessibleName};
}

TControlDef FillButton(const QRect& geometry, const QString& caption, const QString& hint) {
    return {.Name = "btVullen",
            .Kind = K::SpeedButton,
            .Geometry = geometry,
            .Caption = caption,
            .Hint = hint,
            .Role = R::Fill};
}

TControlDef ClearButton(const QRect& geometry) {
    // TabStop false makes CreateControl give the button click focus only, so keyboard Tab passes
    // it by.
    return {.Name = "btWissen",
            .Kind = K::Button,
            .Geometry = geometry,
            .Caption = QT_TRANSLATE_NOOP("TWindowProfile", "Wissen"),
            .Hint = QT_TRANSLATE_NOOP("TWindowProfile", "Wist alle invoer!"),
            .Bold = true,
            .TabStop = false,
            .Role = R::Clear};
}

TControlDef KindSelector(const QRect& geometry, const QString& caption) {
    return {.Name = "RadioGroup1",
            .Kind = K::RadioGroup,
            .Geometry = geometry,
            .Caption = caption,
            .Role = R::KindSelector};
}

TControlDef CopyButton(const QString& name, const QRect& geometry) {
    // The only description here with Default set. CreateControl passes it to
    // QPushButton::setDefault and switches auto-default off for every button.
    return {.Name = name,
            .Kind = K::Button,
            .Geometry = geometry,
            .Caption = QT_TRANSLATE_NOOP("TWindowProfile", "Kopieer Htm > Klembord"),
            .Colour = "navy",
            .Bold = true,
            .TabStop = false,
            .Default = true,
            .Role = R::CopyCode};
}

TControlDef SaveButton(const QRect& geometry) {
    return {.Name = "btBewaar",
            .Kind = K::Button,
            .Geometry = geometry,
            .Caption = QT_TRANSLATE_NOOP("TWindowProfile", "Bewaar als Htm > Bestand"),
            .Colour = "navy",
            .Bold = true,
            .Role = R::SaveCode};
}

TControlDef NamesHtmlButton(const QString& name, const QRect& geometry, const QString& caption) {
    return {.Name = name, .Kind = K::Button, .Geometry = geometry, .Caption = caption, .Role = R::NamesHtml};
}

TControlDef NamesTextButton(const QString& name, const QRect& geometry, const QString& caption) {
    return {.Name = name, .Kind = K::Button, .Geometry = geometry, .Caption = caption, .Role = R::NamesText};
}

TControlDef CardList(const QRect& geometry) {
    return {.Name = "Memo1",
            .Kind = K::Memo,
            .Geometry = geometry,
            .Role = R::CardList,
            .AccessibleName = QT_TRANSLATE_NOOP("TWindowProfile", "Kaartenlijst")};
}

TControlDef HelpButton(const QRect& geometry, int fontPixels) {
    // Where Times New Roman is not installed, InstalledFamily maps it to Liberation Serif or
    // DejaVu Serif.
    return {.Name = "btHelp",
            .Kind = K::SpeedButton,
            .Geometry = geometry,
            .Caption = "?",
            .Colour = "red",
            .FontPixels = fontPixels,
            .FontFamily = "Times New Roman",
            .Bold = true,
            .Flat = true,
            .Role = R::Help,
            .AccessibleName = QT_TRANSLATE_NOOP("TWindowProfile", "Help")};
}

TControlDef UrlLabel(const QRect& geometry) {
    // Has no caption of its own; AutoSize lets FitText widen the label to whatever text it holds,
    // up to its right limit.
    return {.Name = "lbUrl",
            .Kind = K::Label,
            .Geometry = geometry,
            .Colour = "blue",
            .Underline = true,
            .HandCursor = true,
            .Role = R::Url,
            .AutoSize = true};
}

// Takes the description by value and returns the changed copy, so it can wrap any call above, as
// in WithHand(TextLabel(...)).
TControlDef WithHand(TControlDef control) {
    control.HandCursor = true;
    return control;
}
} // namespace CommonControls

void UseKaartleggingSaveDialog(TWindowProfile& profile) {
    // QT_TRANSLATE_NOOP expands to its literal, so QStringLiteral can wrap it; here the text is
    // only marked for translation.
    profile.SaveTitle = QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Bewaar Kaartlegging HTML"));
    profile.SaveDefaultExtension = QStringLiteral("Html");
    // The filter alternates description and pattern, separated by "|", for three choices: *.htm,
    // *.Html and *.txt.
    profile.SaveFilter = QStringLiteral(QT_TRANSLATE_NOOP(
        "TWindowProfile", "Html tekst (*.htm)|*.htm|Html Tekst (*.Html)|*.Html| Tekst (*.txt)|*.txt"));
}
