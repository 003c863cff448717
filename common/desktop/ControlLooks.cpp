/*
 * Gives chosen palette roles of a control one colour, and makes tool buttons with a caption that
 * never take the keyboard focus.
 */
#include "common/desktop/ControlLooks.h"

#include <QColor>
#include <QString>
#include <QToolButton>

// The palette is copied, changed and set back as a whole.
void SetTextColour(QWidget* control, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour) {
    QPalette palette = control->palette();
    for (const QPalette::ColorRole role : roles)
        palette.setColor(role, colour);
    control->setPalette(palette);
}

QToolButton* NewSpeedButton(QWidget* parent, const QString& caption, bool raised) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setAutoRaise(raised);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
