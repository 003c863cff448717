#include "GeneratorMain.h"
#include "TarotEdition.h"

int main(int argc, char** argv) {
    return GeneratorMain(argc, argv, TarotEdition());
}
