#pragma once
// The picture sets of the three decks and the ten buttons that switch a spread between them.

#include <QString>
#include <QStringList>

#include <array>

// One deck button: the folder it switches to and the folders of the same deck it replaces.
struct TPictureSetSwitch {
    QString Button;      // btKaart2, btKaart1, ... as the buttons stand on the window
    QString Caption;     // the button's caption
    QString Target;      // e.g. "len/leno1/"
    QStringList Sources; // replaced in this order
};

inline constexpr int kPictureSetSwitchCount = 10;

// The ten switches in the order in which their buttons stand on the window, from top to bottom.
const std::array<TPictureSetSwitch, kPictureSetSwitchCount>& PictureSetSwitches();

// Every source folder of `change` replaced by its target, exactly (letter case counts).
QString SwitchedPictureSetText(const QString& text, const TPictureSetSwitch& change);
