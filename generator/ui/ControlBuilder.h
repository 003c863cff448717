#pragma once
// Building the controls of a generator window from their descriptions, with fonts that this
// desktop has, and texts that are never cut off.

#include "generator/ui/WindowProfile.h"

#include <QFont>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QWidget;

// A text of the window's descriptions (a caption, a hint, a kind's name, a question) in the user's
// language, translated where the window shows it: the descriptions keep the designed Dutch, marked
// with QT_TRANSLATE_NOOP("TWindowProfile", ...).
QString WindowText(const QString& text);

// Tahoma, Segoe UI and Times New Roman are missing on most Linux desktops: the fonts with the
// nearest widths, best first.
QStringList FallbackFamilies(const QString& family);

// The family itself where it is installed, else its first installed fallback.
QString InstalledFamily(const QString& family);

// A font by family and pixel size, as the controls' descriptions give it, in an installed family.
QFont PixelFont(const QString& family, int pixels, bool bold = false, bool underline = false);

// The window's own font: Tahoma, 11 pixels.
QFont WindowFont();

// Creates the control of a description as a child of parent. Radio groups start without items.
QWidget* CreateControl(const TControlDef& description, QWidget* parent, const QFont& windowFont);

// Spreads the items of a radio group evenly over its inside, as one column.
void AddRadioItems(QGroupBox* box, const QStringList& items, QButtonGroup* group);

// Whether a control shows its whole text: labels, buttons, radio buttons, group titles and
// line edits; other controls scroll or wrap and always fit.
bool TextFits(const QWidget* control);

// Makes a control's text fit: an auto-size label first widens up to rightLimit, then the font
// narrows to 90 %, then it shrinks a pixel at a time. A label whose text got shorter returns to its
// designed size and font.
void FitText(QWidget* control, int rightLimit);
