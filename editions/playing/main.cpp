/*
 * Starts the Ludaven program by passing its edition and window profile to GeneratorMain and
 * returning its result.
 */
#include "editions/playing/PlayingEdition.h"
#include "editions/playing/PlayingWindowProfile.h"
#include "generator/ui/GeneratorMain.h"

int main(int argc, char** argv) {
    return GeneratorMain(argc, argv, PlayingEdition(), PlayingWindowProfile());
}
