#pragma once
// The options that Vistarel answers before it makes its window, so that they work without a
// display: --help and --version print and end the program; --demo opens the demo spread that came
// with the program, found from the program's own folder.

#include "viewer/core/VistarelVersion.h"
#include "viewer/program/VistarelArguments.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

// The help text; the manual page is made from it.
QString VistarelUsage();

// The command lines of the exports, and of the import on one line, as the message of a wrong
// argument of that mode repeats them after "Usage: ".
QString ExportUsage();
QString ImportUsage();

// With --help or --version on the command line (`info`): prints the answer to `out` and returns the
// exit status, 1 with a message on `err` when `out` cannot be written (a full disk, a closed output).
// Without them: nothing.
std::optional<int> AnswerInfoOption(TVistarelArguments::TInfo info, FILE* out, FILE* err);

// The demo spread that came with the program in `programFolder`: in the installed data folder, else
// in the build tree's demo deck. Empty when neither is there.
QString DemoSpreadFile(const QString& programFolder);

// The demo deck that came with the program in `programFolder`: the installed one, else the build
// tree's. Empty when neither is there.
QString DemoDeckFolder(const QString& programFolder);

// `arguments` (the program's name first) with --demo replaced by `demoSpread`, the file to open.
QStringList WithDemoSpread(const QStringList& arguments, const QString& demoSpread);
