#include "common/desktop/ProgramFolder.h"
#include "common/desktop/Translations.h"
#include "viewer/program/CardImportMain.h"
#include "viewer/program/PageExportMain.h"
#include "viewer/program/VistarelArguments.h"
#include "viewer/program/VistarelMain.h"
#include "viewer/program/VistarelOptions.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace {

// The import and the exports run without a window; any other command line opens one.
int Run(int argc, char** argv, const TVistarelArguments& arguments) {
    if (arguments.Import) {
        QCoreApplication app(argc, argv);
        InstallTranslations(app);
        return CardImportMain(arguments);
    }
    if (arguments.Export)
        return PageExportMain(argc, argv, arguments);
    return VistarelMain(argc, argv, arguments);
}

} // namespace

int main(int argc, char** argv) {
    const TVistarelArguments arguments = ReadVistarelArguments(ArgumentsOf(argc, argv));
    if (const std::optional<int> status = AnswerInfoOption(arguments.Info, stdout, stderr))
        return *status;
    if (!arguments.Demo)
        return Run(argc, argv, arguments);

    // The program's own folder, before the application object exists to tell it.
    const QString programFolder = ProgramFolder();
    const QString demoSpread = DemoSpreadFile(programFolder);
    if (demoSpread.isEmpty()) {
        std::fprintf(stderr, "Vistarel: the demo deck that came with the program is missing\n");
        return 1;
    }
    QStringList named;
    for (int i = 0; i < argc; ++i)
        named << QString::fromLocal8Bit(argv[i]);
    // --demo stands for the demo spread: the command line with it in its place is the one read.
    std::vector<QByteArray> bytes;
    for (const QString& argument : WithDemoSpread(named, demoSpread))
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char*> values;
    for (QByteArray& argument : bytes)
        values.push_back(argument.data());
    values.push_back(nullptr);
    const int count = int(bytes.size());
    return Run(count, values.data(), ReadVistarelArguments(ArgumentsOf(count, values.data())));
}
