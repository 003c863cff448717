/*
 * Lets separate starts of Vistarel work together over the session bus. TViewerService is the
 * object that a running window publishes: each slot answers at once and passes the work to the
 * window's Arrivals, which shows the code or puts a refusal in the message bar. The free functions
 * serve a new start. TakeViewerStartOptions pulls that start's own options out of argv, and
 * PassToRunningViewer sends its hand-over code, its file, or only a request to show the window, to
 * a viewer already on the bus. A hand-over file is checked against the suite's pattern before it
 * is opened, and it is removed only after its code was read and, when passed on, accepted.
 */
#include "viewer/program/ViewerService.h"

#include "common/text/FileReading.h"
#include "common/text/HandOver.h"
#include "common/text/TextDecoding.h"
#include "viewer/core/HandedCode.h"
#include "viewer/program/VistarelArguments.h"
#include "viewer/window/Arrivals.h"
#include "viewer/window/Viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <dbus/dbus.h>

namespace {

// Above the largest message that the bus carries, so that no message stops the reading (see the header).
constexpr long kMaxUnfreedBytes = 2L * DBUS_MAXIMUM_MESSAGE_LENGTH;

// A hand-over file's name in a message, its control characters escaped.
QString ShownName(const QString& fileName) {
    // Escapes the name's bytes rather than the QString, so a name that is not valid text still
    // shows what is on disk, between single quotes.
    return u'\'' + ShownBytes(QFile::encodeName(fileName)) + u'\'';
}

// The Dutch text goes through translate for the window's message bar; the English text is the
// command line's and is not translated.
QString Unreadable(const QString& fileName, const QString& reason, TLanguage language) {
    return language == TLanguage::Dutch
               ? QCoreApplication::translate(
                     "ViewerService",
                     "Vistarel kan de doorgegeven legging %1 niet lezen: %2 Het bestand blijft staan.")
                     .arg(ShownName(fileName), reason)
               : QStringLiteral("--hand-over %1: %2; left alone").arg(ShownName(fileName), reason);
}

// The code of a hand-over file, read and left in place.
std::optional<QString> ReadHandedCode(const QString& fileName, QString& failure, TLanguage language) {
    // The pattern is checked first, so a file that is not a hand-over file is never opened and
    // stays where it is.
    if (const QString refusal = HandOverRefusal(fileName, language); !refusal.isEmpty()) {
        failure = refusal;
        return std::nullopt;
    }
    QByteArray bytes;
    if (const QString reason = ReadFileBytes(fileName, bytes); !reason.isEmpty()) {
        failure = Unreadable(fileName, reason, language);
        return std::nullopt;
    }
    return DecodeText(bytes);
}

// QDir::rmdir removes the folder only when it is empty, so the hand-over's folder goes once its
// file is gone, and any other content in it keeps it.
void RemoveHandOver(const QString& fileName) {
    QFile::remove(fileName);
    QDir().rmdir(QFileInfo(fileName).path());
}

// Passes the hand-over file's code to the running viewer, over the bus when it is small enough, else
// the file itself, which the viewer then takes.
bool PassHandOver(TViewerClient& viewer, const QString& fileName, const QString& workingFolder) {
    if (!IsHandOverFile(fileName))
        return false;
    // The file's size in bytes is held against the character limit; a larger file goes by name,
    // and the running viewer reads and removes it in its ShowHandOver.
    if (QFileInfo(fileName).size() > kMaxBusCodeCharacters)
        return viewer.ShowHandOver(fileName, workingFolder);
    QString failure;
    const std::optional<QString> code = ReadHandedCode(fileName, failure, TLanguage::English);
    // The file is removed only once the viewer has accepted the code; on false it stays, for this
    // start to read.
    if (!code || !viewer.ShowCode(*code, workingFolder))
        return false;
    RemoveHandOver(fileName);
    return true;
}

} // namespace

TViewerService::TViewerService(TForm1& form) : QObject(&form), m_form(form) {}

bool TViewerService::Publish(QDBusConnection bus) {
    if (!bus.isConnected())
        return false;
    // Set before the object and the name are registered, so the first call already arrives under
    // the raised limit.
    dbus_connection_set_max_received_size(static_cast<DBusConnection*>(bus.internalPointer()),
                                          kMaxUnfreedBytes);
    // The name is claimed only after the object is registered; registerService fails when another
    // viewer already holds the name.
    return bus.registerObject(ViewerObjectPath(), ViewerServiceName(), this,
                              QDBusConnection::ExportAllSlots) &&
           bus.registerService(ViewerServiceName());
}

void TViewerService::ShowCode(const QString& code, const QString& folder) {
    // The bus itself carries more than this limit, so a larger code is refused here with a message
    // in the window instead of being shown.
    if (code.size() > kMaxBusCodeCharacters)
        m_form.Arrivals().Refuse(HandedCodeRefusal(code, folder, kMaxBusCodeCharacters));
    else
        m_form.Arrivals().ShowCode(code, folder);
}

void TViewerService::ShowHandOver(const QString& fileName, const QString& folder) {
    QString failure;
    // Dutch, because the failure goes to the window's message bar. The pattern is checked again
    // here, so a name sent over the bus that is not a hand-over file is refused and left in place.
    const std::optional<QString> code = TakeHandedCode(fileName, failure, TLanguage::Dutch);
    if (code)
        m_form.Arrivals().ShowCode(*code, folder);
    else
        m_form.Arrivals().Refuse(failure);
}

void TViewerService::OpenFile(const QString& fileName) {
    m_form.Arrivals().OpenFile(fileName);
}

void TViewerService::ShowWindow() {
    m_form.Arrivals().ShowWindow();
}

TViewerStart TakeViewerStartOptions(int& argc, char** argv) {
    // The options are read before they are removed, because RemoveWindowStartOptions rewrites argv
    // in place.
    const TVistarelArguments arguments = ReadVistarelArguments(ArgumentsOf(argc, argv));
    RemoveWindowStartOptions(argc, argv);
    return {arguments.NewWindow, arguments.HandOverFile};
}

QString HandOverRefusal(const QString& fileName, TLanguage language) {
    if (IsHandOverFile(fileName))
        return {};
    return language == TLanguage::Dutch
               ? QCoreApplication::translate(
                     "ViewerService", "Vistarel neemt %1 niet over: het is geen legging die een generator "
                                      "doorgaf. Het bestand blijft staan.")
                     .arg(ShownName(fileName))
               : QStringLiteral("--hand-over %1: no hand-over file of the suite; left alone")
                     .arg(ShownName(fileName));
}

std::optional<QString> TakeHandedCode(const QString& fileName, QString& failure, TLanguage language) {
    std::optional<QString> code = ReadHandedCode(fileName, failure, language);
    if (code)
        RemoveHandOver(fileName);
    return code;
}

bool PassToRunningViewer(QDBusConnection bus, const QString& handOverFile, const TStartFile& file,
                         const QString& workingFolder) {
    TViewerClient viewer(bus);
    // No viewer answers: false, so this start opens a window of its own.
    if (!viewer.Runs())
        return false;
    // A name that is not text cannot travel as a D-Bus string: that file opens here, by its bytes.
    if (!file.Name.isEmpty() && (file.Name != file.Caption || !file.Folder.isEmpty()))
        return false;
    // A hand-over that cannot be passed keeps the whole start here, the file included.
    if (!handOverFile.isEmpty() && !PassHandOver(viewer, handOverFile, workingFolder))
        return false;
    if (!file.Name.isEmpty())
        return viewer.OpenFile(QDir(workingFolder).absoluteFilePath(file.Name));
    // A passed hand-over already brings its page to the viewer; only a start with neither a
    // hand-over nor a file asks for the window.
    return !handOverFile.isEmpty() || viewer.ShowWindow();
}
