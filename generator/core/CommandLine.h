#pragma once
// The command-line mode of a generator: the code of a kind, or the names, of a spread file.
//   NAME --kind KIND [--grid FILE|-] [--time YYYY-MM-DDTHH:MM:SS] [-o FILE]
//   NAME --names-html | --names-text [--grid FILE|-] [--time ...]
//   NAME --list-kinds | --help | --version

#include <QStringList>

#include <cstdio>

class TEdition;

// The usage text of an edition's program.
QString CommandLineUsage(const TEdition& edition);

// Runs the mode for args (without the program name). Writes the result to out as UTF-8 and
// problems to err; reads the spread from in for "--grid -". Returns the exit status:
// 0 done, 2 bad arguments or input, 1 output could not be written.
int RunCommandLine(const QStringList& args, const TEdition& edition, FILE* out, FILE* err, FILE* in);
