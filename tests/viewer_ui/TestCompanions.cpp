// The text editor the viewer starts, as GIO finds it: the desktop's folders (XDG_DATA_HOME,
// XDG_DATA_DIRS, XDG_CONFIG_HOME, XDG_CONFIG_DIRS) are the test's own, set by ctest, and hold a
// default editor and a second one for text/plain, both stand-ins that write down how they were
// started, so that no real program starts. GIO reads the folders once a process, so they are written
// before its first look.

#include "tests/shared/TestFiles.h"
#include "viewer/window/Companions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A program that writes its working folder and its arguments, one a line, to `marker`, whole.
QByteArray StandIn(const QString& marker) {
    return "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" + marker.toUtf8() +
           ".part' && mv '" + marker.toUtf8() + ".part' '" + marker.toUtf8() + "'\n";
}

bool WriteProgram(const QString& name, const QByteArray& script) {
    return WriteBytes(name, script) &&
           QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The desktop's folder that the variable names, emptied; empty where the variable is not set, so
// that the test never writes into the user's own.
QString OwnFolder(const char* variable) {
    const QString folder = qEnvironmentVariable(variable);
    if (folder.isEmpty())
        return {};
    QDir(folder).removeRecursively();
    return QDir().mkpath(folder) ? folder : QString();
}

} // namespace

class TestCompanions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void theDefaultEditorOpensTheFile();
    void theDefaultEditorStartsWithoutAFile();
    void theUsersCommandIsTakenAsWritten();
    void aCommandThatStartsNoProgramIsSaid();

private:
    // What the stand-in at `marker` wrote, once it has: its working folder, then its arguments.
    QStringList Started(const QString& marker);

    QTemporaryDir m_programs; // the stand-ins, in a folder whose name has a blank
    QTemporaryDir m_working;
    QString m_editor;  // the default editor's stand-in
    QString m_default; // what it writes
    QString m_other;   // what the other editor for text/plain writes
};

void TestCompanions::initTestCase() {
    const QString data = OwnFolder("XDG_DATA_HOME");
    const QString config = OwnFolder("XDG_CONFIG_HOME");
    QVERIFY2(!data.isEmpty() && !config.isEmpty() && !OwnFolder("XDG_DATA_DIRS").isEmpty() &&
                 !OwnFolder("XDG_CONFIG_DIRS").isEmpty(),
             "the desktop's folders must be the test's own (ctest sets them)");
    QVERIFY(QDir(m_programs.path()).mkdir(QStringLiteral("My Editor")));
    m_editor = m_programs.filePath(QStringLiteral("My Editor/edit"));
    m_default = m_programs.filePath(QStringLiteral("default.txt"));
    m_other = m_programs.filePath(QStringLiteral("other.txt"));
    QVERIFY(WriteProgram(m_editor, StandIn(m_default)));
    QVERIFY(WriteProgram(m_programs.filePath(QStringLiteral("other")), StandIn(m_other)));

    const QString applications = data + QStringLiteral("/applications");
    QVERIFY(QDir().mkpath(applications));
    // The Exec line quotes the program's path, escapes within quotes (a desktop entry's own "\\"
    // first), a percent sign and the file's field code.
    QVERIFY(WriteBytes(applications + QStringLiteral("/kaartlegging-test-editor.desktop"),
                       "[Desktop Entry]\nType=Application\nName=Test editor\nMimeType=text/plain;\n"
                       "Exec=\"" +
                           m_editor.toUtf8() +
                           "\" --new-window \"a \\\\\"b\\\\\" \\\\$HOME\" --rate=50%% %f\n"));
    QVERIFY(WriteBytes(applications + QStringLiteral("/kaartlegging-other-editor.desktop"),
                       "[Desktop Entry]\nType=Application\nName=Other editor\nMimeType=text/plain;\nExec=" +
                           m_programs.filePath(QStringLiteral("other")).toUtf8() + " %f\n"));
    QVERIFY(WriteBytes(config + QStringLiteral("/mimeapps.list"),
                       "[Default Applications]\ntext/plain=kaartlegging-test-editor.desktop\n"));
}

QStringList TestCompanions::Started(const QString& marker) {
    if (!QTest::qWaitFor([&marker] { return QFile::exists(marker); }, 20000))
        return {QStringLiteral("(not started)")};
    const QStringList lines = QString::fromUtf8(ReadBytes(marker)).split(u'\n');
    QFile::remove(marker);
    return lines.mid(0, lines.size() - 1);
}

void TestCompanions::theDefaultEditorOpensTheFile() {
    const QString file = m_working.filePath(QStringLiteral("mijn betekenissen.txt"));
    QVERIFY(WriteBytes(file, "25 = trouw\n"));
    const TCompanions companions(m_programs.path(), m_working.path());
    QCOMPARE(companions.StartTextEditor(file), QString());
    QCOMPARE(Started(m_default), (QStringList{QDir(m_working.path()).canonicalPath(), "--new-window",
                                              "a \"b\" $HOME", "--rate=50%", file}));
    QVERIFY(!QFile::exists(m_other));
}

void TestCompanions::theDefaultEditorStartsWithoutAFile() {
    const TCompanions companions(m_programs.path(), m_working.path());
    QCOMPARE(companions.StartTextEditor(), QString());
    QCOMPARE(Started(m_default), (QStringList{QDir(m_working.path()).canonicalPath(), "--new-window",
                                              "a \"b\" $HOME", "--rate=50%"}));
}

// Arguments with blanks, quotes, dollars and percent signs reach the editor as they are.
void TestCompanions::theUsersCommandIsTakenAsWritten() {
    const QStringList arguments{"50%", "it's \"here\"", "$HOME", "%f"};
    const TCompanions companions(m_programs.path(), m_working.path(), QStringList{m_editor} + arguments);
    const QString file = m_working.filePath(QStringLiteral("a 100% file.txt"));
    QVERIFY(WriteBytes(file, "x"));
    QCOMPARE(companions.StartTextEditor(file), QString());
    QCOMPARE(Started(m_default),
             QStringList{QDir(m_working.path()).canonicalPath()} + arguments + QStringList{file});
}

void TestCompanions::aCommandThatStartsNoProgramIsSaid() {
    const QString notAProgram = m_programs.filePath(QStringLiteral("notes.txt"));
    QVERIFY(WriteBytes(notAProgram, "no program"));
    const struct {
        QString Program;
        QString Reason;
    } cases[] = {
        {QStringLiteral("no-such-editor-anywhere"), QStringLiteral("Het programma is niet gevonden.")},
        {m_programs.filePath(QStringLiteral("missing")), QStringLiteral("Het programma is niet gevonden.")},
        {notAProgram, QStringLiteral("Dit bestand is geen programma.")},
    };
    for (const auto& c : cases) {
        const TCompanions companions(m_programs.path(), m_working.path(), {c.Program});
        QCOMPARE(companions.StartTextEditor(), QStringLiteral("Kan het programma niet starten:\n") +
                                                   c.Program + QStringLiteral("\n\n") + c.Reason);
    }
}

QTEST_GUILESS_MAIN(TestCompanions)
#include "TestCompanions.moc"
