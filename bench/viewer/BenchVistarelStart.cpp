// Vistarel's own start, ended as soon as its first page is drawn: the program side of the start-up
// timing. Usage: bench_vistarel_start [FILE]  (as Vistarel)

#include "viewer/program/VistarelMain.h"
#include "viewer/window/Viewer.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    return VistarelMain(argc, argv, [](TForm1& form) {
        QObject::connect(&form.Display(), &TDisplayView::DocumentRendered, &form, [&form] {
            if (form.Activated() && form.Display().IsRendered())
                QCoreApplication::quit();
        });
    });
}
