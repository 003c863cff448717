#pragma once
// The controls that every generator window has, each with what all editions share; an edition
// gives only what differs (place, caption, name) and changes the rest on the returned value.

#include "generator/ui/WindowProfile.h"

namespace CommonControls {
TControlDef GridFrame(const QRect& geometry); // Shape1
TControlDef ColumnNumbers(const QString& name, const QRect& geometry,
                          const QString& caption); // red, above the grid
TControlDef RowNumbers(const QString& name, const QRect& geometry, const QString& caption); // red, left of it
TControlDef TextLabel(const QString& name, const QRect& geometry, const QString& caption);
TControlDef RowsEdit(const QRect& geometry);
TControlDef ColumnsEdit(const QRect& geometry, const QString& accessibleName);
TControlDef FillButton(const QRect& geometry, const QString& caption, const QString& hint);
TControlDef ClearButton(const QRect& geometry);
TControlDef KindSelector(const QRect& geometry, const QString& caption);
TControlDef CopyButton(const QString& name, const QRect& geometry);
TControlDef SaveButton(const QRect& geometry);
TControlDef NamesHtmlButton(const QString& name, const QRect& geometry, const QString& caption);
TControlDef NamesTextButton(const QString& name, const QRect& geometry, const QString& caption);
TControlDef CardList(const QRect& geometry);
TControlDef HelpButton(const QRect& geometry, int fontPixels);
TControlDef UrlLabel(const QRect& geometry);

// The same control with the hand cursor over it.
TControlDef WithHand(TControlDef control);
} // namespace CommonControls

// The save dialog that the playing-card and the Lenormand editions share: "Bewaar Kaartlegging HTML", Html by default.
void UseKaartleggingSaveDialog(TWindowProfile& profile);
