/*
 * Holds the one table of window commands, with their listed and unlisted keys and their --help
 * usage, and looks entries up in it. Each of the nine commands has exactly one entry, so
 * WindowKeysOf always finds its command.
 */
#include "generator/core/WindowKeys.h"

#include <algorithm>

const std::vector<TWindowKeys>& WindowKeys() {
    // A function-local static, built on the first call and shared by every caller afterwards. The
    // \n in a usage text breaks the --help line.
    static const std::vector<TWindowKeys> keys = {
        {TWindowCommand::Undo, {"Ctrl+Z"}, {}, "undo the last change of the grid"},
        {TWindowCommand::Redo, {"Ctrl+Y", "Ctrl+Shift+Z"}, {}, "redo what was undone"},
        {TWindowCommand::RestoreKeptGrid,
         {"Ctrl+Shift+R"},
         {},
         "bring back the grid of the last session, with its kind (a\n"
         "window that opens while one is kept offers it in a notice)"},
        {TWindowCommand::DrawCards, {"Ctrl+R"}, {}, "draw a random card into every card back of the grid"},
        {TWindowCommand::DrawReversedCards,
         {"Ctrl+Alt+R"},
         {},
         "the same, each card turned over with a chance of one half"},
        {TWindowCommand::TurnOver,
         {"Ctrl+T"},
         {},
         "turn the card of the current cell over (13r: card 13\n"
         "reversed); typing r after the number does the same"},
        {TWindowCommand::SaveReading, {"Ctrl+S"}, {}, "save the grid as a spread file with its kind"},
        {TWindowCommand::OpenReading, {"Ctrl+O"}, {}, "open a spread file into the grid"},
        {TWindowCommand::ShowInViewer,
         {"Ctrl+Enter"},
         {"Ctrl+Return"},
         "copy the code as Enter does and show it in Vistarel"},
    };
    return keys;
}

const TWindowKeys& WindowKeysOf(TWindowCommand command) {
    const std::vector<TWindowKeys>& keys = WindowKeys();
    return *std::find_if(keys.begin(), keys.end(),
                         [command](const TWindowKeys& entry) { return entry.Command == command; });
}

QStringList KeyboardRouteKeys() {
    // Kept outside the table because this route is no menu command; these keys appear in no
    // WindowKeys entry.
    return {QStringLiteral("Ctrl+Tab"), QStringLiteral("Ctrl+Shift+Tab")};
}

QString ListedKeys(const QStringList& keys) {
    return keys.join(QStringLiteral(", "));
}
