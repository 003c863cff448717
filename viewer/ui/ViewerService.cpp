/*
 * Publishes the viewer window on the session D-Bus and hands a later start's work to a viewer that
 * is already running. Each slot only queues its work on a zero-delay timer and returns, so the
 * caller's blocking Call gets its reply before any dialog can open. TakeHandedCode checks who owns
 * the hand-over file and its folder before reading anything, and PassToRunningViewer sends handed
 * code first, then a file, or with neither just a request to show the window.
 */
#include "viewer/ui/ViewerService.h"

#include "common/text/FileReading.h"
#include "common/text/TextDecoding.h"
#include "viewer/ui/Viewer.h"
#include "viewer/ui/VistarelArguments.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

// Long enough for a viewer busy with a large page; the viewer itself answers at once.
constexpr int kCallTimeoutMs = 10000;

// The interface name is the service name itself. The result is true only for a real reply; an
// error reply, a missing service or the 10-second timeout all give false.
bool Call(QDBusConnection& bus, const QString& method, const QVariantList& arguments) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(ViewerServiceName(), ViewerObjectPath(), ViewerServiceName(), method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, kCallTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

// Whether `path` is what `isType` asks, and the user's own; `privateOnly`: closed to everyone else.
bool OwnEntry(const QString& path, bool (*isType)(mode_t), bool privateOnly) {
    // lstat does not follow a symbolic link, so a link at `path` is judged as a link and fails
    // both type tests.
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    // With `privateOnly`, a folder of mode 0700 passes and one of 0750 fails, because any group or
    // other bit is set.
    return isType(status.st_mode) && status.st_uid == ::geteuid() &&
           (!privateOnly || (status.st_mode & (S_IRWXG | S_IRWXO)) == 0);
}

bool IsFolder(mode_t mode) {
    return S_ISDIR(mode);
}

bool IsRegularFile(mode_t mode) {
    return S_ISREG(mode);
}

} // namespace

QString ViewerServiceName() {
    return QStringLiteral(VIEWER_SERVICE_NAME);
}

QString ViewerObjectPath() {
    // Dots become slashes after a leading slash: a name such as "a.b.C" gives "/a/b/C".
    return u'/' + ViewerServiceName().replace(u'.', u'/');
}

// The form is the QObject parent, so the service is deleted together with the window.
TViewerService::TViewerService(TForm1& form) : QObject(&form), m_form(form) {}

bool TViewerService::Publish(QDBusConnection bus) {
    // The name is claimed only after the object is registered, and nothing is tried without a
    // connection.
    return bus.isConnected() &&
           bus.registerObject(ViewerObjectPath(), ViewerServiceName(), this,
                              QDBusConnection::ExportAllSlots) &&
           bus.registerService(ViewerServiceName());
}

void TViewerService::ShowCode(const QString& code, const QString& folder) {
    // Copies of `code` and `folder` are kept, since the slot returns before the lambda runs.
    QTimer::singleShot(0, this, [this, code, folder] {
        BringToFront();
        m_form.Document().ShowCode(code, folder);
    });
}

void TViewerService::OpenFile(const QString& fileName) {
    QTimer::singleShot(0, this, [this, fileName] {
        BringToFront();
        m_form.Document().OpenFile(fileName);
    });
}

void TViewerService::ShowWindow() {
    QTimer::singleShot(0, this, [this] { BringToFront(); });
}

void TViewerService::BringToFront() {
    if (m_form.isMinimized())
        m_form.setWindowState(m_form.windowState() & ~Qt::WindowMinimized);
    m_form.show();
    m_form.raise();
    m_form.activateWindow();
}

TViewerStart TakeViewerStartOptions(int& argc, char** argv) {
    const TVistarelArguments arguments = ReadVistarelArguments(ArgumentsOf(argc, argv));
    RemoveWindowStartOptions(argc, argv);
    return {arguments.NewWindow, arguments.HandOverFile};
}

std::optional<QString> TakeHandedCode(const QString& fileName, QString& failure) {
    const QString folder = QFileInfo(fileName).absolutePath();
    // Both checks run before anything is read or removed: a folder of mode 0755, or a file owned
    // by someone else, is left untouched.
    if (!OwnEntry(folder, IsFolder, true) || !OwnEntry(fileName, IsRegularFile, false)) {
        failure = QStringLiteral("%1: not a file of the user's own in a private folder; left alone")
                      .arg(QDir::toNativeSeparators(fileName));
        return std::nullopt;
    }
    QByteArray bytes;
    const QString reason = ReadFileBytes(fileName, bytes);
    // The file and folder are removed even when reading failed; rmdir removes the folder only if
    // it is then empty.
    QFile::remove(fileName);
    QDir().rmdir(folder);
    if (!reason.isEmpty()) {
        failure = QDir::toNativeSeparators(fileName) + QStringLiteral(": ") + reason;
        return std::nullopt;
    }
    return DecodeText(bytes);
}

bool PassToRunningViewer(QDBusConnection bus, const std::optional<QString>& code, const TStartFile& file,
                         const QString& workingFolder) {
    // With no bus or no viewer holding the name, this start keeps its work and opens its own
    // window.
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(ViewerServiceName()))
        return false;
    // A name that is not text cannot travel as a D-Bus string: that file opens here, by its bytes.
    if (!file.Name.isEmpty() && (file.Name != file.Caption || !file.Folder.isEmpty()))
        return false;
    // Code goes first, and a failed call stops before any file is sent.
    if (code && !Call(bus, QStringLiteral("ShowCode"), {*code, workingFolder}))
        return false;
    if (!file.Name.isEmpty())
        return Call(bus, QStringLiteral("OpenFile"), {QDir(workingFolder).absoluteFilePath(file.Name)});
    // With code already sent and no file, the start is done; with neither, it only asks the viewer
    // to come to the front.
    return code || Call(bus, QStringLiteral("ShowWindow"), {});
}
