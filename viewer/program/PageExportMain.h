#pragma once
// The viewer's command-line export, without a window:
//   Vistarel --pdf OUT.pdf [--cards DIR] FILE
//   Vistarel --png OUT.png [--width N] [--cards DIR] FILE
//   Vistarel --publish DIR [--cards DIR] FILE
// FILE is opened as the window opens a file named at start, pictures from its folder, else from the
// card folder (--cards, else the remembered one, else the demo deck), and drawn by the window's own
// display (no script runs, nothing loads from the network). The output is written at once or not at
// all; --publish writes the folder for the website (WebsiteFolder.h). Exit status 0; 2 with a message
// on standard error; 3 when pictures of the page were in neither folder: the output is written, and
// the missing pictures are listed on standard error, one a line.

#include "viewer/program/VistarelArguments.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Whether the arguments after the program's name ask for an export instead of the window.
bool IsPageExport(const QStringList& arguments);
bool IsPageExport(int argc, char** argv);

// Reads the arguments after the program's name (an option's value after it or after "="); on a
// mistake returns what is wrong, with what the user gave escaped.
QString ParseExportArguments(const QList<QByteArray>& arguments, TExportRequest& request);
QString ParseExportArguments(const QStringList& arguments, TExportRequest& request);

// Why `fileName` cannot be written, or an empty text. Leaves an existing file as it is.
QString OutputProblem(const QString& fileName);

// The exit status of an export whose pictures were not all found.
inline constexpr int kMissingPicturesStatus = 3;

// Runs the export that the command line (read as `arguments`) asks for and returns the exit status.
int PageExportMain(int argc, char** argv, const TVistarelArguments& arguments);
