#pragma once
// The user's data folder of a program, in which it keeps what comes back in the next session: by Qt's
// rules ~/.local/share/<program> on Linux. Where Qt makes it from the home folder, a home folder that
// is missing is not made up: none for an unset HOME (Qt would take "/" and make "/.local/share"), and
// none made anew where HOME names nothing.

#include <QString>

struct TDataFolder {
    QString Path;  // empty: nothing is kept
    QString Fault; // with no Path: why there is none, for the window to say; empty: nothing to say
};

// The data folder of the program that QCoreApplication::applicationName() names.
TDataFolder ProgramDataFolder();
