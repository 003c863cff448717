#pragma once
// The command-line mode of a generator: the code of a kind, or the names, of a spread file.
//   NAME --kind KIND [--grid FILE|-] [--draw [--seed N]] [--time YYYY-MM-DDTHH:MM:SS] [-o FILE]
//   NAME --grid FILE|- [--draw [--seed N]] ...   (the spread file names its kind: "# kind: KIND")
//   NAME --names-html | --names-text [--grid FILE|-] [--time ...]
//   NAME --list-kinds | --help | --version
// The options are read by the table of CommandLineOptions.h, the spread file by SpreadReading.h.

#include <QByteArrayList>
#include <QStringList>

#include <cstdio>

class TEdition;

// The usage text of an edition's program.
QString CommandLineUsage(const TEdition& edition);

// Runs the mode for args (without the program name), the bytes of the arguments as given, so that
// a file name that is not UTF-8 names its file. Writes the result to out as UTF-8 and problems to
// err; reads the spread from in for "--grid -". Returns the exit status: 0 done; 1 out could not
// be written (the reason on err); 2 wrong arguments, or a spread that cannot be read or is wrong,
// or a file that -o cannot write.
int RunCommandLine(const QByteArrayList& args, const TEdition& edition, FILE* out, FILE* err, FILE* in);

// The same for arguments given as text (in UTF-8).
int RunCommandLine(const QStringList& args, const TEdition& edition, FILE* out, FILE* err, FILE* in);

// The same for the arguments of main: argv[1] to argv[argc - 1].
int RunCommandLine(int argc, char** argv, const TEdition& edition, FILE* out, FILE* err, FILE* in);
