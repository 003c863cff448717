#include "GeneratorMain.h"
#include "LenormandEdition.h"
#include "editions/lenormand/LenormandWindowProfile.h"

int main(int argc, char** argv) {
    return GeneratorMain(argc, argv, LenormandEdition(), LenormandWindowProfile());
}
