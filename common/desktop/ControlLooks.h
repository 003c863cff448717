#pragma once
// How the controls of both programs' windows are made to look as designed: the colour of their
// text and the flat speed button, which Qt has no kind of its own for.

#include <QPalette>

#include <initializer_list>

class QColor;
class QString;
class QToolButton;
class QWidget;

// Gives the roles of a control's palette the colour.
void SetTextColour(QWidget* control, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour);

// A speed button: a tool button with a caption that never takes the keyboard focus; `raised`, it
// shows its frame only under the mouse.
QToolButton* NewSpeedButton(QWidget* parent, const QString& caption, bool raised);
