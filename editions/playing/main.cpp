#include "GeneratorMain.h"
#include "PlayingEdition.h"

int main(int argc, char** argv) {
    return GeneratorMain(argc, argv, PlayingEdition());
}
