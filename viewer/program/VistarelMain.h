#pragma once
// Program start of the viewer Vistarel.

#include "viewer/program/VistarelArguments.h"

#include <QStringList>

#include <functional>

class TForm1;

// Turns Qt WebEngine's Chromium sandbox off when the program runs as root, where it cannot run; for
// any other user it stays on. Must run before the application object is created.
void TurnOffSandboxForRoot();

// Whether the window has a display to open on: the platform that -platform or QT_QPA_PLATFORM
// names, else X11 or Wayland, finds what it needs in the environment. A platform that draws
// without a screen (offscreen, minimal) is a display of its own.
bool HasDisplay(const QStringList& arguments);
bool HasDisplay(const TVistarelArguments& arguments);

// Starts the viewer with the program's command line and runs it until its window closes.
// `shown` runs right after the window is shown (the start-up benchmark times the start with it).
int VistarelMain(int argc, char** argv, const std::function<void(TForm1&)>& shown = {});
// The same with the command line read as `arguments`.
int VistarelMain(int argc, char** argv, const TVistarelArguments& arguments,
                 const std::function<void(TForm1&)>& shown = {});
