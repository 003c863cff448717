#pragma once
// Program start of the viewer Vistarel.

#include <functional>

class TForm1;

// Starts the viewer with the program's command line and runs it until its window closes.
// `shown` runs right after the window is shown (the start-up benchmark times the start with it).
int VistarelMain(int argc, char** argv, const std::function<void(TForm1&)>& shown = {});
