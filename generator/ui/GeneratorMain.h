#pragma once
// Program start of a generator: with arguments the command-line mode, without them the window.

class TEdition;
struct TWindowProfile;

// The window profile is only read when the window opens, by the window module.
int GeneratorMain(int argc, char** argv, const TEdition& edition, const TWindowProfile& window);

// Loads the window module that belongs to this program and runs the window. quitAfterFirstPaint
// ends the program after the window's first paint (start-up test and benchmark).
int OpenGeneratorWindow(int argc, char** argv, const TEdition& edition, const TWindowProfile& window,
                        bool quitAfterFirstPaint);
