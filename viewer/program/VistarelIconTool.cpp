// Writes the viewer's icon as a PNG file for installation: vistarel_icon FILE SIZE.

#include "viewer/program/VistarelIcon.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vistarel_icon FILE SIZE\n");
        return 2;
    }
    return VistarelIcon(std::atoi(argv[2])).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
