// Starts a generator's window the way the program does (through its window module) and ends
// after the first paint:  generator_start_probe PROGRAM (a program of the edition list)

#include "editions/AllEditions.h"
#include "generator/ui/GeneratorMain.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generator_start_probe PROGRAM   (a program of the edition list)\n");
        return 2;
    }
    const TEditionProgram* program = EditionProgramNamed(QString::fromLocal8Bit(argv[1]));
    if (!program) {
        std::fprintf(stderr, "unknown generator %s\n", argv[1]);
        return 2;
    }
    return OpenGeneratorWindow(1, argv, program->Edition(), program->Window(), true);
}
