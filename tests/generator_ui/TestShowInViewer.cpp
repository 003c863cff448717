// Ctrl+Enter, "Toon in Vistarel": what Enter does, and the code shown in Vistarel. On a private session
// bus (dbus-run-session) the code goes to a viewer that answers there, else the Vistarel beside the
// generator starts with it in a private file; with "--without-bus" the same start without any bus.

#include "editions/AllEditions.h"
#include "tests/generator_ui/FakeDesktop.h"
#include "tests/shared/BuildPaths.h"
#include "tests/shared/SessionProcesses.h"

#include "common/desktop/QtDutch.h"
#include "common/text/HandOver.h"
#include "editions/lenormand/LenormandEdition.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"
#include "generator/ui/Kaartje.h"
#include "generator/ui/ShowInViewer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <signal.h>
#include <sys/stat.h>

#include <memory>

// How the user asks for it: the key on the main keyboard, on the keypad, or the grid's menu entry.
enum class TAsk { Key, KeypadKey, Menu };
Q_DECLARE_METATYPE(TAsk)

namespace {

const QString kService = QStringLiteral("org.example.kaartlegging.Vistarel");
const QString kPath = QStringLiteral("/org/example/kaartlegging/Vistarel");

const TEdition& EditionNamed(const QString& name) {
    if (name == QLatin1String("Miravox"))
        return TarotEdition();
    if (name == QLatin1String("Corbalin"))
        return LenormandEdition();
    return PlayingEdition();
}

class TDesktopWithPrograms : public TFakeDesktop {
public:
    QString ProgramFolder() override { return Programs; }
    QString Programs;
};

// A viewer that answers on the bus from a thread of its own, since the generator waits for its answer.
class TFakeViewer : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void ShowCode(const QString& code, const QString& folder) {
        Code = code;
        Folder = folder;
        ++Calls;
    }

public:
    QString Code;
    QString Folder;
    QAtomicInt Calls;
};

// The fake viewer on the session's bus, on a thread of its own, for as long as this lives.
class TViewerOnBus {
public:
    TViewerOnBus() {
        Viewer.moveToThread(&m_thread);
        m_thread.start();
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection);
        Registered = bus.registerObject(kPath, kService, &Viewer, QDBusConnection::ExportAllSlots) &&
                     bus.registerService(kService);
    }
    ~TViewerOnBus() {
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnection).unregisterService(kService);
        QDBusConnection::disconnectFromBus(kConnection);
        m_thread.quit();
        m_thread.wait();
    }

private:
    static inline const QString kConnection = QStringLiteral("fake-viewer");
    QThread m_thread;

public:
    TFakeViewer Viewer;
    bool Registered = false;
};

// A stand-in Vistarel that writes down how it was started and copies the file it was handed.
void WriteStandIn(const QString& folder, const QString& marker) {
    QFile script(QDir(folder).filePath("Vistarel"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n"
                 "file=\"${1#--hand-over=}\"\n"
                 "out='" +
                 marker.toUtf8() +
                 "'\n"
                 "{ echo \"$#\"; echo \"$1\"; pwd; stat -c %a \"$file\"; stat -c %a \"$(dirname "
                 "\"$file\")\"; } > \"$out.tmp\"\n"
                 "cp \"$file\" \"$out.code\"\n"
                 "mv \"$out.tmp\" \"$out\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QStringList MarkerLines(const QString& marker) {
    QFile file(marker);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                          : QStringList();
}

// A generator window of one edition with its grid laid, in a working folder, with a temporary folder
// of its own, on a desktop whose programs lie in `Programs`.
class TShowFixture {
protected:
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<QTemporaryDir> m_working;
    std::unique_ptr<QTemporaryDir> m_programs;
    std::unique_ptr<TDesktopWithPrograms> m_desktop;
    std::unique_ptr<TMyForm> m_form;
    QString m_oldCurrent;
    QByteArray m_oldTmp;

    void SetUp() {
        m_tmp = std::make_unique<QTemporaryDir>();
        m_working = std::make_unique<QTemporaryDir>();
        m_programs = std::make_unique<QTemporaryDir>();
        m_oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_working->path()));
        m_oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_tmp->path()));
    }

    void TearDown() {
        m_form.reset();
        m_desktop.reset();
        QDir::setCurrent(m_oldCurrent);
        qputenv("TMPDIR", m_oldTmp);
        m_programs.reset();
        m_working.reset();
        m_tmp.reset();
    }

    // The private folders of hand-overs in the temporary folder (Qt may put a folder of its own there).
    QStringList HandOverFolders() const {
        return QDir(m_tmp->path()).entryList({QStringLiteral("kaartlegging-*")}, QDir::Dirs | QDir::Hidden);
    }

    void Open(const QString& edition, const QString& programs) {
        m_desktop = std::make_unique<TDesktopWithPrograms>();
        m_desktop->Programs = programs;
        m_form = std::make_unique<TMyForm>(EditionNamed(edition), WindowProfileOf(EditionNamed(edition)),
                                           *m_desktop);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QTest::keyClicks(m_form->Cell(0), QStringLiteral("5"));
        QTest::keyClick(m_form->Cell(0), Qt::Key_Right);
        QTest::keyClicks(m_form->Cell(1), QStringLiteral("0"));
    }

    void Ask(TAsk ask) {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        switch (ask) {
        case TAsk::Key:
            QTest::keyClick(m_form->Cell(1), Qt::Key_Return, Qt::ControlModifier);
            break;
        case TAsk::KeypadKey:
            QTest::keyClick(m_form->Cell(1), Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
            break;
        case TAsk::Menu: {
            std::unique_ptr<QMenu> menu(m_form->CreateCellMenu(1));
            QAction* entry = nullptr;
            for (QAction* action : menu->actions())
                if (action->text() == QStringLiteral("Toon in Vistarel") &&
                    action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Enter))
                    entry = action;
            QVERIFY2(entry, "no menu entry \"Toon in Vistarel\"");
            QVERIFY(entry->isEnabled());
            entry->trigger();
            break;
        }
        }
    }

    // The code that Enter put on the clipboard, which is what the viewer is to show.
    QString CodeOfEnter() {
        const QString code = QGuiApplication::clipboard()->text();
        [&] {
            QVERIFY(code != QStringLiteral("before"));
            QVERIFY(code.contains(QStringLiteral("<img src=")));
        }();
        return code;
    }

    // The stand-in was started once, in the working folder, with only the name of a private file
    // that holds the code.
    void CheckStandInStartedWith(const QString& code, const QString& marker) {
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), 20000);
        const QStringList lines = MarkerLines(marker);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("1"));
        QVERIFY2(lines[1].startsWith(QStringLiteral("--hand-over=") + m_tmp->path() + "/kaartlegging-"),
                 qPrintable(lines[1]));
        QVERIFY(lines[1].endsWith(QStringLiteral("/legging.htm")));
        QCOMPARE(lines[2], QDir(m_working->path()).canonicalPath());
        QCOMPARE(lines[3], QStringLiteral("600"));
        QCOMPARE(lines[4], QStringLiteral("700"));
        QFile handed(marker + ".code");
        QVERIFY(handed.open(QIODevice::ReadOnly));
        QCOMPARE(handed.readAll(), "\xEF\xBB\xBF" + code.toUtf8());
    }

    void AddAskRows() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<TAsk>("ask");
        QTest::newRow("Ludaven Ctrl+Return") << "Ludaven" << TAsk::Key;
        QTest::newRow("Miravox Ctrl+Enter on the keypad") << "Miravox" << TAsk::KeypadKey;
        QTest::newRow("Corbalin menu entry") << "Corbalin" << TAsk::Menu;
    }

    void NoViewerStartsTheOneBesideTheGenerator() {
        QFETCH(QString, edition);
        QFETCH(TAsk, ask);
        const QString marker = m_working->filePath("started.txt");
        WriteStandIn(m_programs->path(), marker);
        Open(edition, m_programs->path());

        Ask(ask);

        const QString code = CodeOfEnter();
        CheckStandInStartedWith(code, marker);
        QVERIFY(m_desktop->Errors.isEmpty());
    }
};

} // namespace

class TestShowInViewer : public QObject, private TShowFixture {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QVERIFY(InstallQtDutch());
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    }
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void withoutAViewerTheOneBesideTheGeneratorStarts_data() { AddAskRows(); }
    void withoutAViewerTheOneBesideTheGeneratorStarts() { NoViewerStartsTheOneBesideTheGenerator(); }

    // The viewer on the bus gets the code and the working folder; nothing is started (the program
    // folder holds no Vistarel, which would be said).
    void aRunningViewerGetsTheCode_data() { AddAskRows(); }
    void aRunningViewerGetsTheCode() {
        QFETCH(QString, edition);
        QFETCH(TAsk, ask);
        // The viewer leaves the bus and its thread ends however the test ends.
        TViewerOnBus onBus;
        QVERIFY(onBus.Registered);
        Open(edition, m_programs->path());

        Ask(ask);

        const QString code = CodeOfEnter();
        QCOMPARE(onBus.Viewer.Calls.loadAcquire(), 1);
        QCOMPARE(onBus.Viewer.Code, code);
        QCOMPARE(onBus.Viewer.Folder, QDir::currentPath());
        QVERIFY(m_desktop->Errors.isEmpty());
        QVERIFY(HandOverFolders().isEmpty());
    }

    // A code larger than the bus takes goes in a private file to the Vistarel beside the generator,
    // which passes it on, even while a viewer answers on the bus; a code of that size goes on the bus.
    void aLargeCodeGoesAsAFile_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("overTheBus");
        QTest::newRow("as large as the bus takes") << kMaxBusCodeCharacters << true;
        QTest::newRow("larger") << kMaxBusCodeCharacters + 1 << false;
    }
    void aLargeCodeGoesAsAFile() {
        QFETCH(qsizetype, size);
        QFETCH(bool, overTheBus);
        TViewerOnBus onBus;
        QVERIFY(onBus.Registered);
        const QString marker = m_working->filePath("started.txt");
        WriteStandIn(m_programs->path(), marker);
        QString code = QStringLiteral("<br>groot<br>\r\n");
        code += QString(size - code.size(), u'a');

        QCOMPARE(ShowInViewer(code, m_working->path(), m_programs->path()), QString());

        QCOMPARE(onBus.Viewer.Calls.loadAcquire(), overTheBus ? 1 : 0);
        if (overTheBus) {
            QCOMPARE(onBus.Viewer.Code.size(), size);
            QVERIFY(HandOverFolders().isEmpty());
            QVERIFY(!QFileInfo::exists(marker));
        } else {
            CheckStandInStartedWith(code, marker);
        }
    }

    // No viewer anywhere: the window says so, Enter's part is done, and no private file stays behind.
    void noViewerToStartIsSaid() {
        Open("Ludaven", m_programs->path());

        Ask(TAsk::Key);

        CodeOfEnter();
        QCOMPARE(m_desktop->Errors.size(), 1);
        QCOMPARE(m_desktop->Errors[0].Title, QStringLiteral("Ludaven"));
        QVERIFY(m_desktop->Errors[0].Text.startsWith(QStringLiteral("Kan Vistarel niet starten:\n")));
        QVERIFY(m_desktop->Errors[0].Text.endsWith(QStringLiteral("Het programma is niet gevonden.")));
        QVERIFY(HandOverFolders().isEmpty());
    }

    // The real Vistarel beside the generators: the first Ctrl+Enter starts it, it removes the private
    // file and takes the bus's name; the next Ctrl+Enter goes to that same process, and no second one
    // starts.
    void theRealViewerStartsOnceAndTakesTheNextCode() {
        const QString viewerProgram = QDir(BuildPaths::ViewerFolder()).filePath("Vistarel");
        QVERIFY(QFileInfo(viewerProgram).isExecutable());
        QVERIFY(SessionProcessesOf(viewerProgram).isEmpty());
        // The generator draws offscreen; the viewer it starts, on the X display.
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", "xcb");
        Open("Corbalin", BuildPaths::ViewerFolder());

        Ask(TAsk::Key);
        qputenv("QT_QPA_PLATFORM", platform);

        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        QTRY_VERIFY_WITH_TIMEOUT(bus->isServiceRegistered(kService), 60000);
        const qint64 viewer = bus->servicePid(kService).value();
        QCOMPARE(SessionProcessesOf(viewerProgram), QList<qint64>{viewer});
        QTRY_VERIFY_WITH_TIMEOUT(HandOverFolders().isEmpty(), 20000);

        QTest::keyClicks(m_form->Cell(2), QStringLiteral("25"));
        Ask(TAsk::Key);

        QVERIFY(m_desktop->Errors.isEmpty());
        QVERIFY(HandOverFolders().isEmpty());
        QCOMPARE(SessionProcessesOf(viewerProgram), QList<qint64>{viewer});
        QCOMPARE(qint64(bus->servicePid(kService).value()), viewer);
        ::kill(pid_t(viewer), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(SessionProcessesOf(viewerProgram).isEmpty(), 20000);
    }
};

// DBUS_SESSION_BUS_ADDRESS points nowhere: the Vistarel beside the generator starts with the code.
class TestShowInViewerWithoutBus : public QObject, private TShowFixture {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QVERIFY(InstallQtDutch());
        QVERIFY(!QDBusConnection::sessionBus().isConnected());
    }
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void theViewerStartsWithTheCode_data() { AddAskRows(); }
    void theViewerStartsWithTheCode() { NoViewerStartsTheOneBesideTheGenerator(); }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const bool withoutBus = arguments.removeAll(QStringLiteral("--without-bus")) > 0;
    if (withoutBus) {
        TestShowInViewerWithoutBus test;
        return QTest::qExec(&test, arguments);
    }
    TestShowInViewer test;
    return QTest::qExec(&test, arguments);
}

#include "TestShowInViewer.moc"
