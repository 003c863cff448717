/*
 * Hands the arguments, the tarot edition and its window profile to GeneratorMain.
 */
#include "editions/tarot/TarotEdition.h"
#include "editions/tarot/TarotWindowProfile.h"
#include "generator/ui/GeneratorMain.h"

int main(int argc, char** argv) {
    return GeneratorMain(argc, argv, TarotEdition(), TarotWindowProfile());
}
