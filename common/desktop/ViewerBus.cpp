/*
 * Reaches the viewer's D-Bus service by building each method call by hand, addressed to the name,
 * path and interface that all derive from one compiled-in service name, and blocking until it
 * answers.
 */
#include "common/desktop/ViewerBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <utility>

namespace {

// Ten seconds; a viewer that has not answered by then counts as not answering.
constexpr int kCallTimeoutMs = 10000;

} // namespace

QString ViewerServiceName() {
    return QStringLiteral(VIEWER_SERVICE_NAME);
}

QString ViewerObjectPath() {
    // Example: a service name "a.b.Vistarel" gives the object path "/a/b/Vistarel".
    return u'/' + ViewerServiceName().replace(u'.', u'/');
}

TViewerClient::TViewerClient(QDBusConnection bus) : m_bus(std::move(bus)) {}

bool TViewerClient::Runs() const {
    return m_bus.isConnected() && m_bus.interface() &&
           m_bus.interface()->isServiceRegistered(ViewerServiceName());
}

bool TViewerClient::ShowCode(const QString& code, const QString& folder) {
    return Call(kShowCodeMethod, {code, folder});
}

bool TViewerClient::ShowHandOver(const QString& fileName, const QString& folder) {
    return Call(kShowHandOverMethod, {fileName, folder});
}

bool TViewerClient::OpenFile(const QString& fileName) {
    return Call(kOpenFileMethod, {fileName});
}

bool TViewerClient::ShowWindow() {
    return Call(kShowWindowMethod, {});
}

bool TViewerClient::Call(const char* method, const QVariantList& arguments) {
    if (!m_bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(ViewerServiceName(), ViewerObjectPath(),
                                                       ViewerServiceName(), QLatin1String(method));
    call.setArguments(arguments);
    // Only a proper reply counts; an error reply, or a timeout reported as one, gives false.
    return m_bus.call(call, QDBus::Block, kCallTimeoutMs).type() == QDBusMessage::ReplyMessage;
}
