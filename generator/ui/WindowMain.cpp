#include "WindowMain.h"

#include "Desktop.h"
#include "Edition.h"
#include "Kaartje.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>

namespace {
// Quits the application right after the first paint of a window has been flushed.
class TQuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !Quitting) {
            Quitting = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool Quitting = false;
};
} // namespace

int RunGeneratorWindow(int& argc, char** argv, const TEdition& edition, bool quitAfterFirstPaint) {
    QApplication app(argc, argv);
    const TEditionProfile& profile = edition.Profile();
    // The application title names the program on the task bar; it is deliberately not the
    // display name, which Qt would append to every window caption.
    QCoreApplication::setApplicationName(profile.ApplicationTitle);
    const QString iconName = profile.ApplicationTitle.toLower();
    QGuiApplication::setDesktopFileName(iconName);
    QApplication::setWindowIcon(
        QIcon::fromTheme(iconName, QIcon(QStringLiteral(":/icons/%1.png").arg(iconName))));

    TSystemDesktop desktop;
    TMyForm form(edition, desktop);
    TQuitAfterFirstPaint probe;
    if (quitAfterFirstPaint)
        form.installEventFilter(&probe);
    form.show();
    return app.exec();
}
