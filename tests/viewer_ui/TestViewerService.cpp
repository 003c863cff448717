// One viewer a session, on a private session bus (dbus-run-session) and a virtual X display: what comes
// over the bus shows in the running window, a second start brings its page there and ends, and a start
// with handed-over code shows it, takes the name and removes the private file.

#include "tests/shared/BuildPaths.h"
#include "tests/shared/SessionProcesses.h"
#include "tests/shared/TestFiles.h"
#include "tests/viewer_ui/ScriptedUser.h"
#include "viewer/ui/DisplayView.h"
#include "viewer/ui/DutchTexts.h"
#include "viewer/ui/Viewer.h"
#include "viewer/ui/ViewerService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int kProcessTimeoutMs = 60000;

const QString kSpread =
    QStringLiteral("<br>Tarotkaarten / Legging: 5-3-2024 / 9:7:3<br>\r\n<br>\r\n"
                   "&nbsp<img src=\"tar/taro1/01.jpg\">&nbsp<img src=\"tar/taro1/02.jpg\"><br>\r\n"
                   "<br>\r\n 1) De Magier - 2) De Hogepriesteres<br>\r\n");
const QString kOtherSpread =
    QStringLiteral("<br>Lenormand / Legging: 1-1-2025 / 1:2:3<br>\r\n 25) Ring<br>\r\n");

// The names of the top-level windows on the X display, whichever process shows them.
QStringList WindowTitles() {
    QStringList titles;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return titles;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return value;
    };
    const xcb_atom_t netWmName = atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    if (xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr)) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            xcb_get_property_reply_t* name = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, children[i], netWmName, utf8, 0, 4096), nullptr);
            if (name && xcb_get_property_value_length(name) > 0)
                titles << QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name)),
                                            xcb_get_property_value_length(name));
            free(name);
        }
        free(tree);
    }
    xcb_disconnect(connection);
    return titles;
}

// The processes of the built Vistarel that run now in this test's session.
QList<qint64> ViewerProcesses() {
    return SessionProcessesOf(BuildPaths::ProgramFolder() + QStringLiteral("/Vistarel"));
}

// A hand-over as a generator leaves it: the code in a file of its own in a folder of its own.
QString WriteHandOver(const QTemporaryDir& parent, const QString& code) {
    const QString folder = parent.filePath(QStringLiteral("hand-over"));
    if (!QDir().mkdir(folder) || ::chmod(QFile::encodeName(folder).constData(), 0700) != 0)
        return {};
    QFile file(folder + QStringLiteral("/legging.htm"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return {};
    file.write(code.toUtf8());
    return file.fileName();
}

QProcess* StartViewer(const QStringList& arguments, const QString& workingFolder) {
    auto* process = new QProcess;
    process->setProgram(BuildPaths::ProgramFolder() + QStringLiteral("/Vistarel"));
    process->setArguments(arguments);
    process->setWorkingDirectory(workingFolder);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    return process;
}

// Ends a viewer process that the test started, whatever it is doing.
struct TProcessEnd {
    void operator()(QProcess* process) const {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(10000);
        }
        delete process;
    }
};
using TProcess = std::unique_ptr<QProcess, TProcessEnd>;

} // namespace

class TestViewerService : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_help;
    std::unique_ptr<QTemporaryDir> m_working;
    std::unique_ptr<TScriptedUser> m_user;
    std::unique_ptr<TForm1> m_form;

    // A client of its own on the bus, as another program is.
    QDBusConnection Client() { return QDBusConnection::connectToBus(QDBusConnection::SessionBus, "client"); }

    // Calls the running viewer and waits for its answer while this process's own window works on.
    QDBusMessage CallViewer(const QString& method, const QVariantList& arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(ViewerServiceName(), ViewerObjectPath(),
                                                           ViewerServiceName(), method);
        call.setArguments(arguments);
        QDBusPendingCall pending = Client().asyncCall(call);
        if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 20000))
            qWarning("the viewer did not answer");
        return pending.reply();
    }

    // The window of this process, shown, activated and offered on the bus.
    bool StartRunningViewer() {
        TViewerSetup setup;
        setup.WorkingFolder = m_working->path();
        setup.HelpFolder = m_help->path();
        setup.ProgramFolder = m_help->path();
        m_form = std::make_unique<TForm1>(setup, m_user.get());
        m_form->show();
        return QTest::qWaitForWindowExposed(m_form.get()) &&
               QTest::qWaitFor([this] { return m_form->Activated(); }, 10000) &&
               (new TViewerService(*m_form))->Publish(QDBusConnection::sessionBus());
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
        QVERIFY(QFileInfo(BuildPaths::ProgramFolder() + QStringLiteral("/Vistarel")).isExecutable());
        QCOMPARE(ViewerServiceName(), QStringLiteral("org.example.kaartlegging.Vistarel"));
    }

    void init() {
        m_help = std::make_unique<QTemporaryDir>();
        m_working = std::make_unique<QTemporaryDir>();
        m_user = std::make_unique<TScriptedUser>();
    }

    void cleanup() {
        QDBusConnection::sessionBus().unregisterService(ViewerServiceName());
        QDBusConnection::sessionBus().unregisterObject(ViewerObjectPath());
        m_form.reset();
        QTRY_VERIFY(ViewerProcesses().isEmpty());
    }

    void codeFromTheBusShowsAsPastedInItsFolder() {
        QVERIFY(StartRunningViewer());
        QGuiApplication::clipboard()->setText(QStringLiteral("the user's own clipboard"));
        QTemporaryDir pictures;

        QCOMPARE(CallViewer("ShowCode", {kSpread, pictures.path()}).type(), QDBusMessage::ReplyMessage);

        QTRY_COMPARE(m_form->Document().OriginalText(), kSpread);
        QCOMPARE(m_form->windowTitle(), ViewerTexts::kPasteCaption);
        QCOMPARE(m_form->Document().ShownBaseFolder(), QDir::cleanPath(pictures.path()));
        QVERIFY(m_form->Document().ShownText().startsWith(kSpread.left(40)));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the user's own clipboard"));
        QVERIFY(m_user->Messages.isEmpty());
        QVERIFY(m_user->Errors.isEmpty());
    }

    // Each method brings the window to the front, over another window that has the focus.
    void theWindowComesToTheFront_data() {
        QTest::addColumn<QString>("method");
        QTest::newRow("ShowWindow") << "ShowWindow";
        QTest::newRow("ShowCode") << "ShowCode";
        QTest::newRow("OpenFile") << "OpenFile";
    }
    void theWindowComesToTheFront() {
        QFETCH(QString, method);
        QVERIFY(StartRunningViewer());
        QWidget other;
        other.resize(300, 200);
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        QVERIFY(!m_form->isActiveWindow());
        const QString page = m_working->filePath("page.htm");
        QVERIFY(WriteBytes(page, kSpread.toUtf8()));
        const QVariantList arguments = method == "ShowCode"   ? QVariantList{kSpread, m_working->path()}
                                       : method == "OpenFile" ? QVariantList{page}
                                                              : QVariantList{};

        QCOMPARE(CallViewer(method, arguments).type(), QDBusMessage::ReplyMessage);

        QTRY_VERIFY(m_form->isActiveWindow());
    }

    void fileFromTheBusOpensAsOpenDoes() {
        QVERIFY(StartRunningViewer());
        QTemporaryDir folder;
        const QString page = folder.filePath("page.htm");
        QVERIFY(WriteBytes(page, kSpread.toUtf8()));

        QCOMPARE(CallViewer("OpenFile", {page}).type(), QDBusMessage::ReplyMessage);

        QTRY_COMPARE(m_form->windowTitle(), page);
        QCOMPARE(m_form->Document().OriginalText(), kSpread);
        QCOMPARE(m_form->Document().ShownBaseFolder(), QFileInfo(page).absolutePath());
    }

    // What is no spread or no file to open changes nothing in the window, and the window says why.
    void refusedMessagesChangeNothing_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("said");
        const QString folder = QDir::tempPath();
        QTest::newRow("empty code") << "ShowCode" << QVariantList{QString(), folder} << "De tekst is leeg.";
        QTest::newRow("binary code") << "ShowCode" << QVariantList{QStringLiteral("<br>\x01\x02\x03"), folder}
                                     << "niet in een tekst horen";
        QTest::newRow("relative folder")
            << "ShowCode" << QVariantList{kOtherSpread, QStringLiteral("tar")} << "geen volledige mapnaam";
        QTest::newRow("missing folder")
            << "ShowCode" << QVariantList{kOtherSpread, folder + "/no-such-folder"}
            << "De map van de pagina bestaat niet";
        QTest::newRow("missing file")
            << "OpenFile" << QVariantList{folder + "/no-such-file.htm"} << "Het bestand bestaat niet.";
        QTest::newRow("a folder") << "OpenFile" << QVariantList{folder} << "Dit is geen bestand.";
        QTest::newRow("a FIFO") << "OpenFile" << QVariantList{QStringLiteral("%fifo")}
                                << "Dit is geen bestand.";
        QTest::newRow("a device") << "OpenFile" << QVariantList{QStringLiteral("/dev/zero")}
                                  << "Dit is geen bestand.";
    }
    void refusedMessagesChangeNothing() {
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, said);
        const QString fifo = m_working->filePath("pipe.htm");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (arguments.value(0) == QStringLiteral("%fifo"))
            arguments[0] = fifo;
        QVERIFY(StartRunningViewer());
        QGuiApplication::clipboard()->setText(kSpread);
        QTest::mouseClick(m_form->findChild<QAbstractButton*>("btPlak"), Qt::LeftButton);
        QTRY_VERIFY(m_form->Display().IsRendered());
        const QString shown = m_form->Document().ShownText();
        const QString caption = m_form->windowTitle();
        const QString base = m_form->Document().ShownBaseFolder();

        QCOMPARE(CallViewer(method, arguments).type(), QDBusMessage::ReplyMessage);

        QTRY_COMPARE(m_user->Messages.size() + m_user->Errors.size(), 1);
        QVERIFY2((m_user->Messages + m_user->Errors).constFirst().contains(said),
                 qPrintable((m_user->Messages + m_user->Errors).constFirst()));
        QCOMPARE(m_form->Document().ShownText(), shown);
        QCOMPARE(m_form->Document().OriginalText(), kSpread);
        QCOMPARE(m_form->Document().ShownBaseFolder(), base);
        QCOMPARE(m_form->windowTitle(), caption);
    }

    // `Vistarel FILE` while one runs: the file opens in the running window, and the start ends with 0.
    void aSecondStartBringsItsPageToTheRunningWindow_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file") << "file";
        QTest::newRow("handed-over code") << "code";
        QTest::newRow("nothing") << "nothing";
    }
    void aSecondStartBringsItsPageToTheRunningWindow() {
        QFETCH(QString, kind);
        QVERIFY(StartRunningViewer());
        const QString caption = m_form->windowTitle();
        QTemporaryDir folder;
        QTemporaryDir handOverParent;
        QVERIFY(WriteBytes(folder.filePath("page.htm"), kOtherSpread.toUtf8()));
        const QString handOver = kind == "code" ? WriteHandOver(handOverParent, kOtherSpread) : QString();
        const QStringList arguments = kind == "file"   ? QStringList{"page.htm"}
                                      : kind == "code" ? QStringList{"--hand-over=" + handOver}
                                                       : QStringList{};

        TProcess second(StartViewer(arguments, folder.path()));

        QTRY_COMPARE_WITH_TIMEOUT(second->state(), QProcess::NotRunning, kProcessTimeoutMs);
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        if (kind == "nothing") {
            QTRY_VERIFY(m_form->isActiveWindow());
            QCOMPARE(m_form->windowTitle(), caption);
            return;
        }
        QTRY_COMPARE(m_form->Document().OriginalText(), kOtherSpread);
        QCOMPARE(m_form->windowTitle(),
                 kind == "file" ? QDir(folder.path()).filePath("page.htm") : ViewerTexts::kPasteCaption);
        QCOMPARE(m_form->Document().ShownBaseFolder(), QDir::cleanPath(folder.path()));
        if (kind == "code") {
            QVERIFY(!QFileInfo::exists(handOver));
            QVERIFY(!QFileInfo::exists(QFileInfo(handOver).path()));
        }
        QVERIFY(m_user->Messages.isEmpty());
        QVERIFY(m_user->Errors.isEmpty());
    }

    // --new-window: a window of its own, as before; the running one stays as it was.
    void newWindowStartsASecondViewer() {
        QVERIFY(StartRunningViewer());
        const QString caption = m_form->windowTitle();
        const QString page = m_working->filePath("page.htm");
        QVERIFY(WriteBytes(page, kOtherSpread.toUtf8()));

        TProcess second(StartViewer({"--new-window", page}, m_working->path()));

        QTRY_VERIFY_WITH_TIMEOUT(WindowTitles().contains(page), kProcessTimeoutMs);
        QCOMPARE(second->state(), QProcess::Running);
        QCOMPARE(ViewerProcesses(), QList<qint64>{second->processId()});
        QCOMPARE(m_form->windowTitle(), caption);
        QVERIFY(m_form->Document().OriginalText().isEmpty());
        // The name stays with the viewer that had it.
        QCOMPARE(QDBusConnection::sessionBus().interface()->servicePid(ViewerServiceName()).value(),
                 uint(QCoreApplication::applicationPid()));
    }

    // With no viewer running, a start with handed-over code shows it as pasted, removes the private
    // file, and is from then on the viewer that the bus reaches: later code goes to the same process.
    void aStartWithHandedOverCodeBecomesTheRunningViewer() {
        QTemporaryDir handOverParent;
        const QString handOver = WriteHandOver(handOverParent, kSpread);
        QVERIFY(!handOver.isEmpty());

        TProcess viewer(StartViewer({"--hand-over=" + handOver}, m_working->path()));

        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        QTRY_VERIFY_WITH_TIMEOUT(bus->isServiceRegistered(ViewerServiceName()), kProcessTimeoutMs);
        QCOMPARE(qint64(bus->servicePid(ViewerServiceName()).value()), viewer->processId());
        QTRY_VERIFY_WITH_TIMEOUT(WindowTitles().contains(ViewerTexts::kPasteCaption), kProcessTimeoutMs);
        QVERIFY(!QFileInfo::exists(handOver));
        QVERIFY(!QFileInfo::exists(QFileInfo(handOver).path()));

        QCOMPARE(CallViewer("ShowCode", {kOtherSpread, m_working->path()}).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(ViewerProcesses(), QList<qint64>{viewer->processId()});
        QCOMPARE(viewer->state(), QProcess::Running);
    }

    // Only a file of the user's own in a folder closed to others is read and removed.
    void handOverFilesAreTakenOnlyFromAPrivateFolder_data() {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("taken");
        QTest::newRow("private folder") << 0700 << false << true;
        QTest::newRow("folder open to others") << 0755 << false << false;
        QTest::newRow("link to a file") << 0700 << true << false;
    }
    void handOverFilesAreTakenOnlyFromAPrivateFolder() {
        QFETCH(int, folderMode);
        QFETCH(bool, link);
        QFETCH(bool, taken);
        QTemporaryDir parent;
        QString file = WriteHandOver(parent, kSpread);
        QVERIFY(!file.isEmpty());
        if (link) {
            const QString target = file;
            file = QFileInfo(file).path() + "/link.htm";
            QVERIFY(QFile::link(target, file));
        }
        QCOMPARE(::chmod(QFile::encodeName(QFileInfo(file).path()).constData(), mode_t(folderMode)), 0);

        QString failure;
        const std::optional<QString> code = TakeHandedCode(file, failure);

        QCOMPARE(code.has_value(), taken);
        QCOMPARE(failure.isEmpty(), taken);
        QCOMPARE(QFileInfo::exists(file), !taken);
        if (taken) {
            QCOMPARE(*code, kSpread);
            QVERIFY(!QFileInfo::exists(QFileInfo(file).path()));
        }
    }

    void ownOptionsLeaveTheCommandLine() {
        QByteArrayList arguments{"Vistarel", "--new-window", "page.htm", "--hand-over=/tmp/x/legging.htm",
                                 "--disable-gpu"};
        std::vector<char*> argv;
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        int argc = int(arguments.size());

        const TViewerStart start = TakeViewerStartOptions(argc, argv.data());

        QVERIFY(start.NewWindow);
        QCOMPARE(start.HandOverFile, QStringLiteral("/tmp/x/legging.htm"));
        QCOMPARE(argc, 3);
        QCOMPARE(QByteArray(argv[1]), QByteArray("page.htm"));
        QCOMPARE(QByteArray(argv[2]), QByteArray("--disable-gpu"));
        QCOMPARE(argv[3], nullptr);
    }
};

int main(int argc, char** argv) {
    TDisplayView::PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistarel"));
    UseDutchTexts(app);
    TestViewerService test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestViewerService.moc"
