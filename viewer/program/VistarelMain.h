#pragma once
// Program start of the viewer Vistarel.

#include "viewer/program/VistarelArguments.h"

#include <QStringList>

#include <functional>

class TForm1;

// Whether the window has a display to open on: the platform that -platform or QT_QPA_PLATFORM
// names, else X11 or Wayland, finds what it needs in the environment. A platform that draws
// without a screen (offscreen, minimal) is a display of its own.
bool HasDisplay(const QStringList& arguments);
bool HasDisplay(const TVistarelArguments& arguments);

// Starts the viewer's window with the program's command line and runs it until the window closes (the
// import and the exports without a window have starts of their own, CardImportMain.h and
// PageExportMain.h).
// `shown` runs right after the window is shown (the start-up benchmark times the start with it).
int VistarelMain(int argc, char** argv, const std::function<void(TForm1&)>& shown = {});
// The same with the command line read as `arguments`.
int VistarelMain(int argc, char** argv, const TVistarelArguments& arguments,
                 const std::function<void(TForm1&)>& shown = {});
