#include "VistarelMain.h"

#include "DisplayView.h"
#include "DutchTexts.h"
#include "HelpFolder.h"
#include "LargeDocuments.h"
#include "PageExportMain.h"
#include "Viewer.h"
#include "VistarelIcon.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>

#include <unistd.h>

namespace {

// Parameter 1: the first argument after the program's name. Arguments that start with "--" are
// Qt WebEngine's own switches and are passed over.
QString CommandLineFile(const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1))
        if (!argument.startsWith(QStringLiteral("--")))
            return argument;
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
    setup.CommandLineFile = CommandLineFile(QApplication::arguments());
    setup.WorkingFolder = QDir::currentPath();
    setup.HelpFolder = HelpFolder(setup.WorkingFolder, UserHelpFolder(), InstalledHelpFile());
    setup.ProgramFolder = QApplication::applicationDirPath();
    TForm1 form(setup);
    form.show();
    if (shown)
        shown(form);
    return QApplication::exec();
}
