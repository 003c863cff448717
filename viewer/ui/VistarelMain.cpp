#include "viewer/ui/VistarelMain.h"

#include "viewer/core/LargeDocuments.h"
#include "viewer/core/StartFile.h"
#include "viewer/ui/DisplayView.h"
#include "viewer/ui/DutchTexts.h"
#include "viewer/ui/HelpFolder.h"
#include "viewer/ui/PageExportMain.h"
#include "viewer/ui/Viewer.h"
#include "viewer/ui/ViewerService.h"
#include "viewer/ui/VistarelIcon.h"
#include "viewer/ui/VistarelOptions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>

#include <cstdio>

#include <unistd.h>

namespace {

const QByteArray kCardsOption = "--cards";

// Parameter 1: the first argument after the program's name, by its bytes (Qt's own arguments are gone from
// `argv` once the application object is made). Arguments that start with "--" are Qt WebEngine's own
// switches and are passed over, and so is --cards with its folder.
TStartFile CommandLineFile(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == kCardsOption) {
            ++i;
            continue;
        }
        if (!QByteArray(argv[i]).startsWith("--"))
            return StartFileOf(QByteArray(argv[i]));
    }
    return {};
}

// The folder that --cards names; empty without it. Sets `mistake` when it names no folder.
QString CardsOption(int argc, char** argv, QString& mistake) {
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) != kCardsOption)
            continue;
        const QString folder = i + 1 < argc ? QFile::decodeName(argv[i + 1]) : QString();
        if (!QFileInfo(folder).isDir())
            mistake = QStringLiteral("--cards '%1' is no folder").arg(folder);
        return folder;
    }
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
    const TViewerStart start = TakeViewerStartOptions(argc, argv);
    QString mistake;
    const QString cards = CardsOption(argc, argv, mistake);
    if (!mistake.isEmpty()) {
        std::fprintf(stderr, "Vistarel: %s\n", mistake.toLocal8Bit().constData());
        return 2;
    }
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
    setup.CardsOption = cards;
    setup.DemoDeck = DemoDeckFolder(setup.ProgramFolder);
    if (!start.HandOverFile.isEmpty()) {
        QString failure;
        setup.HandedCode = TakeHandedCode(start.HandOverFile, failure);
        if (!failure.isEmpty())
            qWarning("Vistarel: %s", qPrintable(failure));
    }
    // One viewer a session: a start without --new-window brings its page to the one that runs.
    if (!start.NewWindow && PassToRunningViewer(QDBusConnection::sessionBus(), setup.HandedCode,
                                                setup.CommandLineFile, setup.WorkingFolder))
        return 0;
    TForm1 form(setup);
    form.show();
    (new TViewerService(form))->Publish(QDBusConnection::sessionBus());
    if (shown)
        shown(form);
    return QApplication::exec();
}
