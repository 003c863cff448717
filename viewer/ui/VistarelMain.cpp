#include "viewer/ui/VistarelMain.h"

#include "viewer/core/LargeDocuments.h"
#include "viewer/core/StartFile.h"
#include "viewer/ui/DisplayView.h"
#include "viewer/ui/DutchTexts.h"
#include "viewer/ui/HelpFolder.h"
#include "viewer/ui/PageExportMain.h"
#include "viewer/ui/Viewer.h"
#include "viewer/ui/VistarelIcon.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// Parameter 1: the first argument after the program's name, by its bytes (Qt's own arguments are gone from
// `argv` once the application object is made). Arguments that start with "--" are Qt WebEngine's own
// switches and are passed over.
TStartFile CommandLineFile(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (!QByteArray(argv[i]).startsWith("--"))
            return StartFileOf(QByteArray(argv[i]));
    return {};
}

} // namespace

void TurnOffSandboxForRoot() {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

int VistarelMain(int argc, char** argv, const std::function<void(TForm1&)>& shown) {
    if (IsPageExport(argc, argv))
        return PageExportMain(argc, argv);
    TurnOffSandboxForRoot();
    TDisplayView::PrepareProcess();
    PrepareForLargeDocuments();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistarel"));
    QApplication::setApplicationVersion(QStringLiteral("6.0"));
    QApplication::setDesktopFileName(QStringLiteral("vistarel"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(VistarelIcon(64))));
    UseDutchTexts(app);

    TViewerSetup setup;
    setup.CommandLineFile = CommandLineFile(argc, argv);
    setup.WorkingFolder = QDir::currentPath();
    setup.HelpFolder = HelpFolder(setup.WorkingFolder, UserHelpFolder(), InstalledHelpFile());
    setup.ProgramFolder = QApplication::applicationDirPath();
    setup.DataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    TForm1 form(setup);
    form.show();
    if (shown)
        shown(form);
    return QApplication::exec();
}
