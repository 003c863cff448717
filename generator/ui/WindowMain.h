#pragma once
// The window side of a generator's start: the application object, the main window and the
// hidden help window, running until the main window is closed.

class TEdition;
struct TWindowProfile;

// quitAfterFirstPaint ends the program as soon as the window has been painted once; the start-up
// benchmark and the start-up test use it.
int RunGeneratorWindow(int& argc, char** argv, const TEdition& edition, const TWindowProfile& window,
                       bool quitAfterFirstPaint);
