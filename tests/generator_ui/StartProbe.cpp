// Starts a generator's window the way the program does (through its window module) and ends
// after the first paint:  generator_start_probe Ludaven|Miravox|Corbalin

#include "generator/ui/GeneratorMain.h"
#include "tests/generator_ui/EditionWindows.h"

#include "editions/lenormand/LenormandEdition.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generator_start_probe Ludaven|Miravox|Corbalin\n");
        return 2;
    }
    const TEdition* edition = std::strcmp(argv[1], "Ludaven") == 0    ? &PlayingEdition()
                              : std::strcmp(argv[1], "Miravox") == 0  ? &TarotEdition()
                              : std::strcmp(argv[1], "Corbalin") == 0 ? &LenormandEdition()
                                                                      : nullptr;
    if (!edition) {
        std::fprintf(stderr, "unknown generator %s\n", argv[1]);
        return 2;
    }
    return OpenGeneratorWindow(1, argv, *edition, WindowProfileOf(*edition), true);
}
