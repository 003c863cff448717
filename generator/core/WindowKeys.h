#pragma once
// The commands of a generator window beyond its designed controls and the keys that reach them,
// written once: the window makes its actions from them, and both its help window and --help list
// the keys from here, so that a key added to a command is answered and listed alike.

#include <QString>
#include <QStringList>

#include <vector>

enum class TWindowCommand {
    Undo,
    Redo,
    RestoreKeptGrid,
    DrawCards,
    DrawReversedCards,
    TurnOver,
    SaveReading,
    OpenReading,
    ShowInViewer,
};

struct TWindowKeys {
    TWindowCommand Command;
    QStringList Keys;     // in QKeySequence's portable text; the first one is shown on the menu
    QStringList SameKeys; // answered as well but not listed: the main keyboard's Return is the Enter listed
    QString Usage;        // what --help says of the command; a line feed continues it on the next line
};

// In the order of the grid's menu and of the key lists.
const std::vector<TWindowKeys>& WindowKeys();
const TWindowKeys& WindowKeysOf(TWindowCommand command);

// The keys of the way out of the grid and back (Ctrl+Tab), which is no command of the menu.
QStringList KeyboardRouteKeys();

// The keys as the lists name them: "Ctrl+Y, Ctrl+Shift+Z".
QString ListedKeys(const QStringList& keys);
