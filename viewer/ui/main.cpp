#include "VistarelMain.h"

int main(int argc, char** argv) {
    return VistarelMain(argc, argv);
}
