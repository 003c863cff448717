#pragma once
// The viewer's service on the session's D-Bus as its callers see it: a generator's "Toon in Vistarel"
// and a second start of Vistarel. One well-known name, the suite's AppStream id with ".Vistarel"; the
// object path and the interface are named after it; the methods are those of the service
// (viewer/program/ViewerService.h, which serves them by these names).

#include <QDBusConnection>
#include <QString>
#include <QVariantList>

QString ViewerServiceName();
QString ViewerObjectPath();

inline constexpr char kShowCodeMethod[] = "ShowCode";
inline constexpr char kShowHandOverMethod[] = "ShowHandOver";
inline constexpr char kOpenFileMethod[] = "OpenFile";
inline constexpr char kShowWindowMethod[] = "ShowWindow";

// Calls on a running viewer. Each waits for the viewer's answer, long enough for a viewer busy with a
// large page (the viewer answers at once and does the work after), and is true when it answered.
class TViewerClient {
public:
    explicit TViewerClient(QDBusConnection bus);

    // Whether a viewer holds the service's name on the bus.
    bool Runs() const;

    bool ShowCode(const QString& code, const QString& folder);
    bool ShowHandOver(const QString& fileName, const QString& folder);
    bool OpenFile(const QString& fileName);
    bool ShowWindow();

private:
    bool Call(const char* method, const QVariantList& arguments);

    QDBusConnection m_bus;
};
