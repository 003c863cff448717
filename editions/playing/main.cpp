#include "GeneratorMain.h"
#include "PlayingEdition.h"
#include "editions/playing/PlayingWindowProfile.h"

int main(int argc, char** argv) {
    return GeneratorMain(argc, argv, PlayingEdition(), PlayingWindowProfile());
}
