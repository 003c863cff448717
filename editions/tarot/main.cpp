#include "GeneratorMain.h"
#include "TarotEdition.h"
#include "editions/tarot/TarotWindowProfile.h"

int main(int argc, char** argv) {
    return GeneratorMain(argc, argv, TarotEdition(), TarotWindowProfile());
}
