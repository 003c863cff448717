#pragma once
// Program start of the viewer Vistarel.

#include <functional>

class TForm1;

// Turns Qt WebEngine's Chromium sandbox off when the program runs as root, where it cannot run; for
// any other user it stays on. Must run before the application object is created.
void TurnOffSandboxForRoot();

// Starts the viewer with the program's command line and runs it until its window closes.
// `shown` runs right after the window is shown (the start-up benchmark times the start with it).
int VistarelMain(int argc, char** argv, const std::function<void(TForm1&)>& shown = {});
