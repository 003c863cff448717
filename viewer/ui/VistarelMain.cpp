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

bool HasDisplay(const QStringList& arguments) {
    QString platforms = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == QStringLiteral("-platform") || arguments[i] == QStringLiteral("--platform"))
            platforms = arguments[i + 1];
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platforms.isEmpty())
        return x11 || wayland;
    // A list of platforms is tried in order; the first that starts is taken.
    for (const QString& entry : platforms.split(u';', Qt::SkipEmptyParts)) {
        const QString platform = entry.section(u':', 0, 0);
        if (platform == QStringLiteral("xcb")                ? x11
            : platform.startsWith(QStringLiteral("wayland")) ? wayland
                                                             : true)
            return true;
    }
    return false;
}

void TurnOffSandboxForRoot() {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

int VistarelMain(int argc, char** argv, const std::function<void(TForm1&)>& shown) {
    if (IsPageExport(argc, argv))
        return PageExportMain(argc, argv);
    // Qt would abort the program without a word a user can act on.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!HasDisplay(arguments)) {
        std::fprintf(stderr, "Vistarel: no display to open the window on: set DISPLAY or WAYLAND_DISPLAY, or "
                             "QT_QPA_PLATFORM=offscreen; --pdf and --png export a page without one\n");
        return 2;
    }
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
    QApplication::setApplicationVersion(QLatin1String(kVistarelVersion));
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
