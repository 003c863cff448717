// One viewer a session, on a private session bus (dbus-run-session) and a virtual X display: what comes
// over the bus shows in the running window, a second start brings its page there and ends, and a start
// with handed-over code shows it, takes the name and removes the private file. What comes from outside
// never gets in the user's way: refusals go to the message bar, a page waits while a dialog is open,
// and the page it replaces can be brought back.

#include "common/desktop/Translations.h"
#include "common/desktop/ViewerBus.h"
#include "common/text/HandOver.h"
#include "tests/shared/BuildPaths.h"
#include "tests/shared/SessionProcesses.h"
#include "tests/shared/TestFiles.h"
#include "tests/viewer_ui/PictureChecks.h"
#include "tests/viewer_ui/ScriptedUser.h"
#include "viewer/core/HandedCode.h"
#include "viewer/display/DisplayView.h"
#include "viewer/display/PageExport.h"
#include "viewer/program/ViewerService.h"
#include "viewer/window/Arrivals.h"
#include "viewer/window/MessageBar.h"
#include "viewer/window/Viewer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// Two pages that look apart on paper and in a picture: a block of their own colour, with their own words.
const QColor kRed(0xDD, 0x22, 0x22);
const QColor kGreen(0x22, 0xAA, 0x22);
const QString kRedPage = QStringLiteral("<table bgcolor=\"#dd2222\" width=\"300\" height=\"300\"><tr><td>"
                                        "Eerste legging</td></tr></table>\r\n");
const QString kGreenPage = QStringLiteral("<table bgcolor=\"#22aa22\" width=\"300\" height=\"300\"><tr><td>"
                                          "Tweede legging</td></tr></table>\r\n");

// A hand-over as a generator leaves it: the code in its file in a private folder of the suite's pattern
// in the temporary folder. The folder stays until the viewer (or the test's cleanup) removes it.
QString WriteHandOver(const QByteArray& bytes) {
    QTemporaryDir folder(HandOverFolderTemplate());
    QFile file(folder.filePath(QLatin1String(kHandOverFileName)));
    if (!folder.isValid() ||
        !file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(bytes) != bytes.size())
        return {};
    folder.setAutoRemove(false);
    return file.fileName();
}

// The viewer's standard error is read by the test when `readErrors`, else shown with the test's.
QProcess* StartViewer(const QStringList& arguments, const QString& workingFolder, bool readErrors = false) {
    auto* process = new QProcess;
    process->setProgram(BuildPaths::ProgramFolder() + QStringLiteral("/Vistarel"));
    process->setArguments(arguments);
    process->setWorkingDirectory(workingFolder);
    process->setProcessChannelMode(readErrors ? QProcess::ForwardedOutputChannel
                                              : QProcess::ForwardedChannels);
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
    QStringList m_handOvers;

    // A client of its own on the bus, as another program is.
    QDBusConnection Client() { return QDBusConnection::connectToBus(QDBusConnection::SessionBus, "client"); }

    // Calls the running viewer and waits for its answer while this process's own window works on.
    QDBusMessage CallViewer(const QString& method, const QVariantList& arguments,
                            const QString& interface = ViewerServiceName()) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(ViewerServiceName(), ViewerObjectPath(), interface, method);
        call.setArguments(arguments);
        QDBusPendingCall pending = Client().asyncCall(call);
        if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 20000))
            qWarning("the viewer did not answer");
        return pending.reply();
    }

    // A hand-over file that the test's cleanup removes if the viewer does not.
    QString HandOver(const QByteArray& bytes) {
        const QString file = WriteHandOver(bytes);
        m_handOvers << QFileInfo(file).path();
        return file;
    }

    bool Paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(m_form->findChild<QAbstractButton*>("btPlak"), Qt::LeftButton);
        return QTest::qWaitFor([this, text] { return m_form->Document().OriginalText() == text; }) &&
               QTest::qWaitFor([this] { return m_form->Display().IsRendered(); }, 60000);
    }

    QAction* Action(const char* name) {
        return m_form->Display().findChild<QAction*>(QString::fromLatin1(name));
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

    // The callers name the methods as the service serves them: each a slot of the service's own, with
    // the arguments the client passes.
    void theClientCallsTheMethodsTheServiceServes() {
        const QMetaObject& service = TViewerService::staticMetaObject;
        const QList<QByteArray> signatures = {
            QByteArray(kShowCodeMethod) + "(QString,QString)",
            QByteArray(kShowHandOverMethod) + "(QString,QString)",
            QByteArray(kOpenFileMethod) + "(QString)",
            QByteArray(kShowWindowMethod) + "()",
        };
        for (const QByteArray& signature : signatures) {
            const int index = service.indexOfSlot(signature.constData());
            QVERIFY2(index >= service.methodOffset(), signature.constData());
            QCOMPARE(service.method(index).access(), QMetaMethod::Public);
        }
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
        for (const QString& folder : std::as_const(m_handOvers))
            QDir(folder).removeRecursively();
        m_handOvers.clear();
        QTRY_VERIFY(ViewerProcesses().isEmpty());
    }

    void codeFromTheBusShowsAsPastedInItsFolder() {
        QVERIFY(StartRunningViewer());
        QGuiApplication::clipboard()->setText(QStringLiteral("the user's own clipboard"));
        QTemporaryDir pictures;

        QCOMPARE(CallViewer("ShowCode", {kSpread, pictures.path()}).type(), QDBusMessage::ReplyMessage);

        QTRY_COMPARE(m_form->Document().OriginalText(), kSpread);
        QCOMPARE(m_form->windowTitle(), ViewerTexts::PasteCaption());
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

    // What is no spread or no file to open changes nothing in the window, and the window says why in
    // its message bar, never in a box.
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

        QTRY_VERIFY(m_form->MessageBar().isVisible());
        QVERIFY2(m_form->MessageBar().Text().contains(said), qPrintable(m_form->MessageBar().Text()));
        QVERIFY(m_user->Messages.isEmpty());
        QVERIFY(m_user->Errors.isEmpty());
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
        QVERIFY(WriteBytes(folder.filePath("page.htm"), kOtherSpread.toUtf8()));
        const QString handOver = kind == "code" ? HandOver(kOtherSpread.toUtf8()) : QString();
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
                 kind == "file" ? QDir(folder.path()).filePath("page.htm") : ViewerTexts::PasteCaption());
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
        const QString handOver = HandOver(kSpread.toUtf8());
        QVERIFY(!handOver.isEmpty());

        TProcess viewer(StartViewer({"--hand-over=" + handOver}, m_working->path()));

        QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
        QTRY_VERIFY_WITH_TIMEOUT(bus->isServiceRegistered(ViewerServiceName()), kProcessTimeoutMs);
        QCOMPARE(qint64(bus->servicePid(ViewerServiceName()).value()), viewer->processId());
        QTRY_VERIFY_WITH_TIMEOUT(WindowTitles().contains(ViewerTexts::PasteCaption()), kProcessTimeoutMs);
        QVERIFY(!QFileInfo::exists(handOver));
        QVERIFY(!QFileInfo::exists(QFileInfo(handOver).path()));

        QCOMPARE(CallViewer("ShowCode", {kOtherSpread, m_working->path()}).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(ViewerProcesses(), QList<qint64>{viewer->processId()});
        QCOMPARE(viewer->state(), QProcess::Running);
    }

    // Only a hand-over file of the suite's own pattern, the user's own in a folder closed to others, is
    // read and removed; any other file is left alone, and so is one too large to read.
    void handOverFilesAreTakenOnlyFromAPrivateFolder_data() {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("taken");
        QTest::newRow("private folder") << 0700 << "hand-over" << true;
        QTest::newRow("folder open to others") << 0755 << "hand-over" << false;
        QTest::newRow("link to a file") << 0700 << "link" << false;
        QTest::newRow("another file in the folder") << 0700 << "other name" << false;
        QTest::newRow("a user's private folder") << 0700 << "user's folder" << false;
        QTest::newRow("too large to read") << 0700 << "too large" << false;
    }
    void handOverFilesAreTakenOnlyFromAPrivateFolder() {
        QFETCH(int, folderMode);
        QFETCH(QString, kind);
        QFETCH(bool, taken);
        QString file = HandOver(kSpread.toUtf8());
        QVERIFY(!file.isEmpty());
        const QString folder = QFileInfo(file).path();
        QTemporaryDir user;
        if (kind == "link" || kind == "other name") {
            const QString target = file;
            file = folder + (kind == "link" ? "/link.htm" : "/notes.htm");
            QVERIFY(kind == "link" ? QFile::link(target, file) : QFile::copy(target, file));
            if (kind == "other name")
                QVERIFY(QFile::remove(target));
        } else if (kind == "user's folder") {
            file = user.filePath("legging.htm");
            QVERIFY(WriteBytes(file, kSpread.toUtf8()));
        } else if (kind == "too large") {
            QFile large(file);
            QVERIFY(large.resize(kMaxTextFileBytes + 1));
        }
        QCOMPARE(::chmod(QFile::encodeName(QFileInfo(file).path()).constData(), mode_t(folderMode)), 0);

        QString failure;
        const std::optional<QString> code = TakeHandedCode(file, failure);

        QCOMPARE(code.has_value(), taken);
        QCOMPARE(failure.isEmpty(), taken);
        QCOMPARE(QFileInfo::exists(file), !taken);
        if (taken) {
            QCOMPARE(*code, kSpread);
            QVERIFY(!QFileInfo::exists(folder));
        } else {
            QVERIFY(QFileInfo(file).size() > 0);
        }
    }

    // A flood of refused messages: each is said in the one message bar, the latest with the count, and
    // none in a box; the window stays as usable as after one.
    void aFloodOfRefusedMessagesLeavesOneBar() {
        QVERIFY(StartRunningViewer());
        QVERIFY(Paste(kSpread));
        constexpr int kCalls = 10000;
        constexpr int kFloodWaitMs = 120000;
        QDBusConnection client = Client();
        QList<QDBusPendingCall> calls;
        for (int i = 0; i < kCalls; ++i) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                ViewerServiceName(), ViewerObjectPath(), ViewerServiceName(), QStringLiteral("ShowCode"));
            call.setArguments({QString(), m_working->path()});
            // Each may wait for all those before it: on a busy machine longer than the bus's usual 25 s.
            calls << client.asyncCall(call, kFloodWaitMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(calls.cbegin(), calls.cend(),
                                             [](const QDBusPendingCall& call) { return call.isFinished(); }),
                                 kFloodWaitMs);
        QVERIFY(std::all_of(calls.cbegin(), calls.cend(), [](const QDBusPendingCall& call) {
            return call.reply().type() == QDBusMessage::ReplyMessage;
        }));

        const QString latest = HandedCodeRefusal(QString(), m_working->path());
        QTRY_COMPARE(m_form->MessageBar().Text(), ArrivalTexts::Refused(latest, kCalls));
        QVERIFY(m_form->MessageBar().Text().endsWith(QStringLiteral(" (10000 berichten geweigerd)")));
        QVERIFY(m_form->MessageBar().isVisible());
        QCOMPARE(m_form->findChildren<TMessageBar*>().size(), 1);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(m_user->Messages.isEmpty());
        QVERIFY(m_user->Errors.isEmpty());
        QCOMPARE(m_form->Document().OriginalText(), kSpread);
        // The window works on, and the next refusal counts anew once the bar has said something else.
        QVERIFY(Paste(kOtherSpread));
        m_form->SayInMessageBar(QStringLiteral("iets anders"));
        QCOMPARE(CallViewer("ShowCode", {QString(), m_working->path()}).type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE(m_form->MessageBar().Text(), ArrivalTexts::Refused(latest, 1));
    }

    // One call of 64 MiB stopped the service for good: it answered that call and then nothing, not even
    // Peer.Ping. A code that large is refused in the bar, and the service answers on.
    void theServiceAnswersAfterAnOversizedCode() {
        QVERIFY(StartRunningViewer());
        const QString oversized(64 * 1024 * 1024, u'a');

        QCOMPARE(CallViewer("ShowCode", {oversized, m_working->path()}).type(), QDBusMessage::ReplyMessage);

        QCOMPARE(CallViewer("Ping", {}, QStringLiteral("org.freedesktop.DBus.Peer")).type(),
                 QDBusMessage::ReplyMessage);
        QTRY_VERIFY(m_form->MessageBar().Text().contains(QStringLiteral("De tekst is groter dan 16 MB.")));
        QVERIFY(m_form->Document().OriginalText().isEmpty());
        QCOMPARE(CallViewer("ShowCode", {kSpread, m_working->path()}).type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE(m_form->Document().OriginalText(), kSpread);
        QVERIFY(m_user->Messages.isEmpty() && m_user->Errors.isEmpty());
    }

    // A code larger than the bus takes reaches the running viewer as a file: a second start with it
    // passes the hand-over file on, and the viewer shows the code and removes the file.
    void aLargeHandOverComesAsAFile() {
        QVERIFY(StartRunningViewer());
        const QString code = QStringLiteral("<!--") + QString(kMaxBusCodeCharacters, u'a') +
                             QStringLiteral("-->") + kOtherSpread;
        const QString handOver = HandOver(code.toUtf8());
        QVERIFY(!handOver.isEmpty());

        TProcess second(StartViewer({"--hand-over=" + handOver}, m_working->path()));

        QTRY_COMPARE_WITH_TIMEOUT(second->state(), QProcess::NotRunning, kProcessTimeoutMs);
        QCOMPARE(second->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_form->Document().OriginalText().size(), code.size(), kProcessTimeoutMs);
        QCOMPARE(m_form->Document().OriginalText(), code);
        QCOMPARE(m_form->Document().ShownBaseFolder(), QDir::cleanPath(m_working->path()));
        QVERIFY(!QFileInfo::exists(QFileInfo(handOver).path()));
        QVERIFY(m_user->Messages.isEmpty() && m_user->Errors.isEmpty());
    }

    // A page from outside replaces a restyled page; "Vorige pagina terughalen" brings the restyled page
    // back in the same session, and then the page from outside again.
    void aReplacedPageComesBack_data() {
        QTest::addColumn<QString>("arrival");
        QTest::newRow("ShowCode") << "ShowCode";
        QTest::newRow("OpenFile") << "OpenFile";
        QTest::newRow("second start with a file") << "second start";
        QTest::newRow("second start with a hand-over") << "hand-over";
    }
    void aReplacedPageComesBack() {
        QFETCH(QString, arrival);
        QVERIFY(StartRunningViewer());
        QVERIFY(Paste(kSpread));
        QTest::mouseClick(m_form->findChild<QAbstractButton*>("btTar4"), Qt::LeftButton);
        QTest::mouseClick(m_form->findChild<QAbstractButton*>("btKleur6"), Qt::LeftButton);
        const QString restyled = m_form->Document().ShownText();
        QVERIFY(restyled.contains(QStringLiteral("tar/taro4/01.jpg")));
        QVERIFY(restyled != kSpread);
        const QString page = m_working->filePath("page.htm");
        QVERIFY(WriteBytes(page, kOtherSpread.toUtf8()));

        if (arrival == "ShowCode" || arrival == "OpenFile") {
            const QVariantList arguments =
                arrival == "ShowCode" ? QVariantList{kOtherSpread, m_working->path()} : QVariantList{page};
            QCOMPARE(CallViewer(arrival, arguments).type(), QDBusMessage::ReplyMessage);
        } else {
            const QStringList arguments = arrival == "hand-over"
                                              ? QStringList{"--hand-over=" + HandOver(kOtherSpread.toUtf8())}
                                              : QStringList{"page.htm"};
            TProcess second(StartViewer(arguments, m_working->path()));
            QTRY_COMPARE_WITH_TIMEOUT(second->state(), QProcess::NotRunning, kProcessTimeoutMs);
            QCOMPARE(second->exitCode(), 0);
        }
        QTRY_COMPARE(m_form->Document().OriginalText(), kOtherSpread);

        Action("acRestorePage")->trigger();

        QCOMPARE(m_form->Document().ShownText(), restyled);
        QCOMPARE(m_form->Document().OriginalText(), kSpread);
        QTRY_COMPARE(m_form->Display().Text(), restyled);
        Action("acRestorePage")->trigger();
        QCOMPARE(m_form->Document().OriginalText(), kOtherSpread);
        QVERIFY(m_user->Messages.isEmpty() && m_user->Errors.isEmpty());
    }

    // Every export takes the page as it was when the user chose it: a page that arrives while the
    // export's dialog is open waits, and shows once the export is written.
    void anArrivingPageWaitsForTheExport_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("PDF") << "acSavePdf";
        QTest::newRow("whole-page picture") << "acSaveWholePage";
        QTest::newRow("print") << "acPrint";
        QTest::newRow("website folder") << "acPublish";
    }
    void anArrivingPageWaitsForTheExport() {
        QFETCH(QString, command);
        QVERIFY(StartRunningViewer());
        QVERIFY(Paste(kRedPage));
        const QString output = m_working->filePath(command == "acPublish" ? "site" : "export");
        m_user->PdfNames << output;
        m_user->WholePageNames << output;
        m_user->PrintNames << output;
        m_user->WebsiteFolders << output;
        bool answered = false;
        QString shownWhileAsked;
        m_user->WhileChoosing = [&] {
            answered =
                CallViewer("ShowCode", {kGreenPage, m_working->path()}).type() == QDBusMessage::ReplyMessage;
            // The arriving page has its turn in the event loop while the dialog is open.
            QCoreApplication::processEvents();
            shownWhileAsked = m_form->Document().OriginalText();
        };
        TPageExporter* exporter = m_form->Display().findChild<TPageExporter*>();
        QSignalSpy finished(exporter, &TPageExporter::Finished);

        Action(command.toLatin1().constData())->trigger();

        // The export ends before anything is checked, so that no case leaves one running.
        if (command != "acPublish")
            QVERIFY(finished.wait(60000) || !finished.isEmpty());
        QVERIFY(answered);
        QCOMPARE(shownWhileAsked, kRedPage);
        QTRY_COMPARE(m_form->Document().OriginalText(), kGreenPage);
        QVERIFY2(m_user->Errors.isEmpty(), qPrintable(m_user->Errors.join(u'\n')));
        if (command == "acPublish") {
            const QStringList pages = QDir(output).entryList({"*.htm", "*.html"}, QDir::Files);
            QCOMPARE(pages.size(), 1);
            const QByteArray written = ReadBytes(QDir(output).filePath(pages.constFirst()));
            QVERIFY(written.contains("Eerste legging"));
            QVERIFY(!written.contains("Tweede legging"));
            return;
        }
        const QImage picture = command == "acSaveWholePage" ? QImage(output, "PNG")
                                                            : PdfPages(output, output + "-page").value(0);
        QVERIFY(!picture.isNull());
        QVERIFY(CountNear(picture, kRed, 40) > 1000);
        QCOMPARE(CountNear(picture, kGreen, 40), 0);
    }

    // A start's hand-over option takes no file of the user's: a file named like the option, the files
    // of `Vistarel *.htm` in a folder that holds one, and a user's file given to the option stay, and
    // the name is said with its control characters escaped.
    void aStartNeverRemovesAUsersFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("opened"); // the file that the running window then shows; empty: none
        QTest::addColumn<QString>("said");   // on standard error
        QTest::newRow("the option's name after --")
            << QStringList{"--", "--hand-over=notes.htm"} << "--hand-over=notes.htm"
            << "";
        QTest::newRow("Vistarel *.htm")
            << QStringList{"--hand-over=notes.htm", "notes.htm"} << "notes.htm"
            << "Vistarel: --hand-over 'notes.htm': no hand-over file of the suite; left alone";
        QTest::newRow("a user's file in a private folder")
            << QStringList{"--hand-over=%private/legging.htm"} << ""
            << "Vistarel: --hand-over '%private/legging.htm': no hand-over file of the suite; left alone";
        QTest::newRow("an escape sequence in the name")
            << QStringList{"--hand-over=/tmp/\x1b[31mrood\x07/legging.htm"} << ""
            << "Vistarel: --hand-over '/tmp/\\x1b[31mrood\\x07/legging.htm': no hand-over file of the suite; "
               "left alone";
    }
    void aStartNeverRemovesAUsersFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, opened);
        QFETCH(QString, said);
        QVERIFY(StartRunningViewer());
        QTemporaryDir folder;
        const QString privateFolder = folder.filePath("private");
        QVERIFY(QDir().mkdir(privateFolder));
        QCOMPARE(::chmod(QFile::encodeName(privateFolder).constData(), 0700), 0);
        const QStringList userFiles = {folder.filePath("notes.htm"), folder.filePath("--hand-over=notes.htm"),
                                       privateFolder + "/legging.htm"};
        for (const QString& file : userFiles)
            QVERIFY(WriteBytes(file, kOtherSpread.toUtf8()));
        arguments.replaceInStrings(QStringLiteral("%private"), privateFolder);
        said.replace(QStringLiteral("%private"), privateFolder);

        TProcess second(StartViewer(arguments, folder.path(), true));

        QTRY_COMPARE_WITH_TIMEOUT(second->state(), QProcess::NotRunning, kProcessTimeoutMs);
        QCOMPARE(second->exitCode(), 0);
        for (const QString& file : userFiles)
            QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        const QByteArray errors = second->readAllStandardError();
        QVERIFY2(!errors.contains('\x1b') && !errors.contains('\x07'), errors.constData());
        if (!said.isEmpty())
            QVERIFY2(errors.contains(said.toUtf8()), errors.constData());
        if (opened.isEmpty()) {
            QTRY_VERIFY(m_form->isActiveWindow());
            QVERIFY(m_form->Document().OriginalText().isEmpty());
        } else {
            QTRY_COMPARE(m_form->windowTitle(), QDir(folder.path()).filePath(opened));
            QCOMPARE(m_form->Document().OriginalText(), kOtherSpread);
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

    // "--" ends the options: what follows is the window's file alone, out of Qt's sight.
    void optionsEndAtTwoDashes() {
        QByteArrayList arguments{"Vistarel", "--disable-gpu", "--", "--hand-over=notes.htm", "--new-window"};
        std::vector<char*> argv;
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        int argc = int(arguments.size());

        const TViewerStart start = TakeViewerStartOptions(argc, argv.data());

        QVERIFY(!start.NewWindow);
        QVERIFY(start.HandOverFile.isEmpty());
        QCOMPARE(argc, 2);
        QCOMPARE(QByteArray(argv[1]), QByteArray("--disable-gpu"));
        QCOMPARE(argv[2], nullptr);
    }
};

int main(int argc, char** argv) {
    TDisplayView::PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistarel"));
    InstallTranslations(app, TLanguage::Dutch, TQtTexts::BaseAndWebEngine);
    TestViewerService test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestViewerService.moc"
