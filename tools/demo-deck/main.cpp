// DemoDeck ROOT: draws the placeholder card pictures of every picture set under ROOT.

#include "tools/demo-deck/DemoDeck.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    // Only images are drawn, never a window, so no display is needed (the build may run headless);
    // fonts still need the platform, and the offscreen one provides them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("Usage: DemoDeck ROOT\n", stderr);
        return 2;
    }
    const QString error = WriteDemoDeck(arguments.at(1));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "DemoDeck: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
