#include "TestDesktop.h"

#include "Companions.h"
#include "HelpFolder.h"

#include "common/text/DialogFilters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

void TestDesktop::desktopExecCommand_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("command");
    QTest::newRow("field code") << "gedit %U" << QStringList{"gedit"};
    QTest::newRow("options stay") << "kate -b %U" << QStringList{"kate", "-b"};
    QTest::newRow("quoted") << R"("/opt/My Editor/edit" --new-window %f)"
                            << QStringList{"/opt/My Editor/edit", "--new-window"};
    QTest::newRow("escapes in quotes")
        << R"(sh -c "echo \\"a\\" \\$HOME")" << QStringList{"sh", "-c", R"(echo "a" $HOME)"};
    QTest::newRow("percent sign") << "tool --rate=50%% %F" << QStringList{"tool", "--rate=50%"};
    QTest::newRow("unclosed quote") << R"(edit "a)" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestDesktop::desktopExecCommand() {
    QFETCH(QString, exec);
    QFETCH(QStringList, command);
    QCOMPARE(DesktopExecCommand(exec), command);
}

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

void TestDesktop::missingProgramIsReported() {
    QTemporaryDir programs;
    WriteFile(programs.filePath("Ludaven"), "not a program");
    const TCompanions companions(programs.path(), programs.path());
    QVERIFY(companions.StartGenerator("Miravox").contains("niet gevonden"));
    QVERIFY(companions.StartGenerator("Ludaven").contains("geen programma"));
    const TCompanions noEditor(programs.path(), programs.path(), {"no-such-editor-anywhere"});
    QVERIFY(noEditor.StartTextEditor().contains("niet gevonden"));
}
