#include "tests/viewer_ui/TestDesktop.h"

#include "tests/shared/HomeEnvironment.h"
#include "tests/shared/TestFiles.h"
#include "tests/viewer_ui/WrittenFiles.h"

#include "viewer/program/HelpFolder.h"
#include "viewer/window/Companions.h"
#include "viewer/window/WindowPlace.h"

#include "common/text/DialogFilters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

void TestDesktop::dialogFilters() {
    QCOMPARE(QtNameFilters(QStringLiteral("Html tekst (*.html / *.htm)|*.html;*.htm|Van alles (*.*)|*.*")),
             (QStringList{"Html tekst (*.html / *.htm) (*.html *.htm)", "Van alles (*.*) (*.*)"}));
}

void TestDesktop::helpFolderIsTheWorkingFolderWhenItHoldsTheHelp() {
    QTemporaryDir working;
    QTemporaryDir user;
    WriteFile(working.filePath("HELP-HTMLKaartLegging.html"), "declined");
    QCOMPARE(HelpFolder(working.path(), user.path(), QString()), working.path());
    QVERIFY(QDir(user.path()).isEmpty());
}

void TestDesktop::helpFolderOfTheUserGetsTheInstalledHelpOnce() {
    QTemporaryDir working;
    QTemporaryDir installed;
    QTemporaryDir user;
    const QString userFolder = user.filePath("Vistarel");
    WriteFile(installed.filePath("HELP-HTML-RozarOdudiri.html"), "help");
    QCOMPARE(HelpFolder(working.path(), userFolder, installed.filePath("HELP-HTML-RozarOdudiri.html")),
             userFolder);
    QVERIFY(QFile::exists(userFolder + "/HELP-HTML-RozarOdudiri.html"));

    // Declined: the renamed file keeps the help away.
    QVERIFY(QFile::rename(userFolder + "/HELP-HTML-RozarOdudiri.html",
                          userFolder + "/HELP-HTMLKaartLegging.html"));
    HelpFolder(working.path(), userFolder, installed.filePath("HELP-HTML-RozarOdudiri.html"));
    QVERIFY(!QFile::exists(userFolder + "/HELP-HTML-RozarOdudiri.html"));
}

// The viewer's own folder, which holds the help page and the kept page, follows Qt's rules as the
// generators' does, and makes up no home folder: none for an unset HOME (which Qt would take for "/"),
// none made where HOME names nothing. Without it, the help is looked for in the working folder only.
void TestDesktop::dataFolderNeedsAHome_data() {
    QTest::addColumn<QString>("home");     // "-": unset; relative to a folder of the test's
    QTest::addColumn<QString>("dataHome"); // XDG_DATA_HOME, likewise; "-": unset
    QTest::addColumn<QString>("folder");   // the data folder, relative; "-": none
    QTest::newRow("HOME") << "home"
                          << "-"
                          << "home/.local/share/Vistarel";
    QTest::newRow("XDG_DATA_HOME") << "-"
                                   << "data"
                                   << "data/Vistarel";
    QTest::newRow("HOME unset") << "-"
                                << "-"
                                << "-";
    QTest::newRow("HOME names nothing") << "nonexistent/x"
                                        << "-"
                                        << "-";
}

void TestDesktop::dataFolderNeedsAHome() {
    QFETCH(QString, home);
    QFETCH(QString, dataHome);
    QFETCH(QString, folder);
    QTemporaryDir root;
    QTemporaryDir working;
    QTemporaryDir installed;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("home")));
    WriteFile(installed.filePath("HELP-HTML-RozarOdudiri.html"), "help");
    THomeEnvironment environment(root.path(), home, dataHome, QStringLiteral("Vistarel"));
    const QString data = ViewerDataFolder();
    const QString help = HelpFolder(working.path(), data, installed.filePath("HELP-HTML-RozarOdudiri.html"));
    environment.Restore();

    QCOMPARE(data, folder == u"-" ? QString() : root.filePath(folder));
    QCOMPARE(help, folder == u"-" ? working.path() : data);
    if (folder != u"-")
        QCOMPARE(ReadBytes(QDir(data).filePath("HELP-HTML-RozarOdudiri.html")), QByteArray("help"));
    // The home folder that HOME names is not made, and the working folder gets nothing.
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("nonexistent"))));
    QVERIFY(QDir(working.path()).isEmpty());
}

void TestDesktop::missingProgramIsReported() {
    QTemporaryDir programs;
    WriteFile(programs.filePath("Ludaven"), "not a program");
    const TCompanions companions(programs.path(), programs.path());
    QVERIFY(companions.StartGenerator("Miravox").contains("niet gevonden"));
    QVERIFY(companions.StartGenerator("Ludaven").contains("geen programma"));
    const TCompanions noEditor(programs.path(), programs.path(), {"no-such-editor-anywhere"});
    QVERIFY(noEditor.StartTextEditor().contains("niet gevonden"));
}

void TestDesktop::windowFitsTheScreen_data() {
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("framePosition");
    QTest::addColumn<QSize>("client");
    const QMargins frame(8, 30, 8, 8);
    // The designed 986 x 842 fits: centred, as it always opened.
    QTest::newRow("large screen, no frame")
        << QMargins() << QRect(0, 0, 1280, 1024) << QPoint(147, 91) << QSize(986, 842);
    QTest::newRow("large screen") << frame << QRect(0, 0, 1920, 1080) << QPoint(459, 100) << QSize(986, 842);
    // Too low: as high as the area allows, at its top, never above it.
    QTest::newRow("1280 x 720") << frame << QRect(0, 0, 1280, 720) << QPoint(139, 0) << QSize(986, 682);
    QTest::newRow("1024 x 600") << frame << QRect(0, 0, 1024, 600) << QPoint(11, 0) << QSize(986, 562);
    QTest::newRow("panel on top") << frame << QRect(0, 32, 1280, 688) << QPoint(139, 32) << QSize(986, 650);
    QTest::newRow("second screen") << QMargins() << QRect(1920, 0, 800, 600) << QPoint(1920, 0)
                                   << QSize(800, 600);
    // The limits win over the screen: the window stays at the area's top left.
    QTest::newRow("tiny screen") << frame << QRect(0, 0, 400, 240) << QPoint(0, 0) << QSize(420, 265);
}

void TestDesktop::windowFitsTheScreen() {
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, framePosition);
    QFETCH(QSize, client);
    const TWindowPlace place =
        FittedWindow({986, 842}, {420, 265}, {1400, QWIDGETSIZE_MAX}, frame, available);
    QCOMPARE(place.FramePosition, framePosition);
    QCOMPARE(place.ClientSize, client);
    const QRect outer(place.FramePosition, place.ClientSize.grownBy(frame));
    if (client.width() > 420 && client.height() > 265)
        QVERIFY(available.contains(outer));
}
