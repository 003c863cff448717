#pragma once
// The options of a generator's command line, read by one table (see CommandLine.h for their use).
// An option with a value takes it as the next argument or after "=" ("--grid=FILE"); each may be
// given once. A flag takes no value and may be repeated. A file name can be neither empty nor hold
// a zero byte, for it is passed to the system as given.

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

struct TCommandLineOptions {
    QByteArray Kind, Grid, Time, Output, Seed; // the values as given, in bytes
    bool HasKind = false, HasGrid = false, HasTime = false, HasOutput = false, HasSeed = false;
    bool Draw = false, Reversed = false, NamesHtml = false, NamesText = false, ListKinds = false,
         Help = false, Version = false;
};

// Reads args (without the program name) into options, in order. Returns an empty text, or the
// fault of the first argument that is wrong, as the usage message says it (the arguments shown
// with their control characters escaped).
QString ParseCommandLineOptions(const QByteArrayList& args, TCommandLineOptions& options);
