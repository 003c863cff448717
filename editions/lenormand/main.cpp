/*
 * Starts the Corbalin program by passing the Lenormand edition and its window profile to
 * GeneratorMain and returning its exit code.
 */
#include "editions/lenormand/LenormandEdition.h"
#include "editions/lenormand/LenormandWindowProfile.h"
#include "generator/ui/GeneratorMain.h"

int main(int argc, char** argv) {
    return GeneratorMain(argc, argv, LenormandEdition(), LenormandWindowProfile());
}
