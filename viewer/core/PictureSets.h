#pragma once
// The buttons that switch a spread between the picture sets of a deck, one for each set of the
// deck registry.

#include <QList>
#include <QString>
#include <QStringList>

// One deck button: the folder it switches to and the folders of the same deck it replaces.
struct TPictureSetSwitch {
    QString Button;      // btKaart2, btKaart1, ... as the buttons stand on the window
    QString Caption;     // the button's caption
    QString Target;      // the set's folder with a trailing slash
    QStringList Sources; // replaced in this order
};

// The switches in the order in which their buttons stand on the window, from top to bottom: the
// registry's order of decks and of sets.
const QList<TPictureSetSwitch>& PictureSetSwitches();

// Every source folder of `change` replaced by its target, exactly (letter case counts).
QString SwitchedPictureSetText(const QString& text, const TPictureSetSwitch& change);
