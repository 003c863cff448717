#pragma once
// Program start of a generator: with arguments the command-line mode, without them the window.

class TEdition;

int GeneratorMain(int argc, char** argv, const TEdition& edition);
