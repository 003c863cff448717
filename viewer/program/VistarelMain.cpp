/*
 * Picks what a run becomes from its parsed command line: an import under a QCoreApplication, an
 * export handed to PageExportMain, or the window. For the window it checks for a display and the
 * --cards folder before Qt starts, removes the window's own options from argv and prepares the
 * process. It then builds the QApplication and a TViewerSetup, and either passes the page to a
 * viewer already running in the session over D-Bus or shows a TForm1 and runs the event loop.
 */
#include "viewer/program/VistarelMain.h"

#include "common/desktop/Translations.h"
#include "common/text/MessageText.h"
#include "viewer/core/LargeDocuments.h"
#include "viewer/core/StartFile.h"
#include "viewer/display/DisplayView.h"
#include "viewer/program/CardImportMain.h"
#include "viewer/program/HelpFolder.h"
#include "viewer/program/PageExportMain.h"
#include "viewer/program/ViewerService.h"
#include "viewer/program/VistarelArguments.h"
#include "viewer/program/VistarelIcon.h"
#include "viewer/program/VistarelOptions.h"
#include "viewer/window/Viewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

#include <unistd.h>

// The strings go back to local 8-bit bytes so that the same parser as for argv finds the platform.
bool HasDisplay(const QStringList& arguments) {
    QList<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes << argument.toLocal8Bit();
    return HasDisplay(ReadVistarelArguments(bytes));
}

bool HasDisplay(const TVistarelArguments& arguments) {
    // A -platform argument wins over QT_QPA_PLATFORM; when neither names a platform, only DISPLAY
    // or WAYLAND_DISPLAY can supply a screen.
    const QString platforms = arguments.Platform.value_or(qEnvironmentVariable("QT_QPA_PLATFORM"));
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (platforms.isEmpty())
        return x11 || wayland;
    // A list of platforms is tried in order; the first that starts is taken.
    for (const QString& entry : platforms.split(u';', Qt::SkipEmptyParts)) {
        // Text after the first ':' is the platform's parameters and is ignored; e.g.
        // "xcb;offscreen" without DISPLAY fails on xcb, then returns true on offscreen.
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
    return VistarelMain(argc, argv, ReadVistarelArguments(ArgumentsOf(argc, argv)), shown);
}

int VistarelMain(int argc, char** argv, const TVistarelArguments& arguments,
                 const std::function<void(TForm1&)>& shown) {
    // The import needs no GUI application, so it runs with no display present.
    if (arguments.Import) {
        QCoreApplication app(argc, argv);
        InstallTranslations(app);
        return CardImportMain(arguments);
    }
    // The export gets argc and argv untouched and returns before the display check, so it works
    // without a screen.
    if (arguments.Export)
        return PageExportMain(argc, argv, arguments);
    // Qt would abort the program without a word a user can act on.
    if (!HasDisplay(arguments)) {
        std::fprintf(stderr, "%s\n",
                     CommandLineText("Vistarel",
                                     "Vistarel: geen beeldscherm om het venster op te openen: zet "
                                     "DISPLAY of WAYLAND_DISPLAY, of QT_QPA_PLATFORM=offscreen; "
                                     "--pdf en --png exporteren een pagina zonder beeldscherm")
                         .toUtf8()
                         .constData());
        return 2;
    }
    // This must come before QApplication reads argv; `arguments` was parsed earlier and still
    // holds the removed options.
    RemoveWindowStartOptions(argc, argv);
    if (arguments.Cards && !QFileInfo(*arguments.Cards).isDir()) {
        std::fprintf(stderr, "Vistarel: %s\n",
                     CommandLineText("Vistarel", "--cards '%1' is geen map")
                         .arg(ShownBytes(QFile::encodeName(*arguments.Cards)))
                         .toUtf8()
                         .constData());
        return 2;
    }
    // A hand-over file that is not the suite's own is left as it is, and said, before anything happens.
    QString handOver = arguments.HandOverFile;
    // The refusal counts only when a file was named; clearing `handOver` keeps a refused file from
    // being passed on or read below.
    if (const QString refusal = HandOverRefusal(handOver); !handOver.isEmpty() && !refusal.isEmpty()) {
        std::fprintf(stderr, "Vistarel: %s\n", refusal.toUtf8().constData());
        handOver.clear();
    }
    TurnOffSandboxForRoot();
    TDisplayView::PrepareProcess();
    PrepareForLargeDocuments();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistarel"));
    QApplication::setApplicationVersion(QLatin1String(kVistarelVersion));
    QApplication::setDesktopFileName(QStringLiteral("vistarel"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(VistarelIcon(64))));
    InstallTranslations(app, TQtTexts::BaseAndWebEngine);
    TDisplayView::RemoveLeftoverPageFolders();

    TViewerSetup setup;
    setup.CommandLineFile = arguments.File ? StartFileOf(*arguments.File) : TStartFile();
    setup.WorkingFolder = QDir::currentPath();
    setup.DataFolder = ViewerDataFolder();
    setup.HelpFolder = HelpFolder(setup.WorkingFolder, setup.DataFolder, InstalledHelpFile());
    setup.ProgramFolder = QApplication::applicationDirPath();
    setup.CardsOption = arguments.Cards.value_or(QString());
    setup.DemoDeck = DemoDeckFolder(setup.ProgramFolder);
    // One viewer a session: a start without --new-window brings its page to the one that runs.
    if (!arguments.NewWindow && PassToRunningViewer(QDBusConnection::sessionBus(), handOver,
                                                    setup.CommandLineFile, setup.WorkingFolder))
        return 0;
    if (!handOver.isEmpty()) {
        QString failure;
        // A failure is only reported; the window still opens with whatever HandedCode holds.
        setup.HandedCode = TakeHandedCode(handOver, failure);
        if (!failure.isEmpty())
            std::fprintf(stderr, "Vistarel: %s\n", failure.toUtf8().constData());
    }
    TForm1 form(setup);
    form.show();
    (new TViewerService(form))->Publish(QDBusConnection::sessionBus());
    if (shown)
        shown(form);
    return QApplication::exec();
}
