#include "GeneratorMain.h"
#include "LenormandEdition.h"

int main(int argc, char** argv) {
    return GeneratorMain(argc, argv, LenormandEdition());
}
