/*
 * Answers the info options first and starts the viewer directly when there is no --demo. With
 * --demo, it finds the demo spread, rebuilds argv with that file in place of --demo and hands the
 * rebuilt argv to VistarelMain.
 */
#include "common/desktop/ProgramFolder.h"
#include "viewer/ui/VistarelMain.h"
#include "viewer/ui/VistarelOptions.h"

#include <QByteArray>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<int> status = AnswerInfoOption(arguments.mid(1), stdout, stderr))
        return *status;
    if (!arguments.mid(1).contains(QStringLiteral("--demo")))
        return VistarelMain(argc, argv);

    // The program's own folder, before the application object exists to tell it.
    const QString programFolder = ProgramFolder();
    const QString demoSpread = DemoSpreadFile(programFolder);
    if (demoSpread.isEmpty()) {
        std::fprintf(stderr, "Vistarel: the demo deck that came with the program is missing\n");
        return 1;
    }
    // bytes owns the storage that values points into, so it has to outlive the VistarelMain call.
    std::vector<QByteArray> bytes;
    for (const QString& argument : WithDemoSpread(arguments, demoSpread))
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char*> values;
    for (QByteArray& argument : bytes)
        values.push_back(argument.data());
    // Keeps argv[argc] null, as a C argv requires.
    values.push_back(nullptr);
    return VistarelMain(int(bytes.size()), values.data());
}
