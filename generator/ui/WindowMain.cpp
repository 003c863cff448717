#include "generator/ui/WindowMain.h"

#include "common/desktop/Translations.h"
#include "generator/core/Edition.h"
#include "generator/ui/Desktop.h"
#include "generator/ui/Kaartje.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>

#include <functional>
#include <utility>

namespace {
// Runs a task once, right after the first paint of a window has been flushed to the screen.
class TAfterFirstPaint : public QObject {
public:
    explicit TAfterFirstPaint(std::function<void()> task) : Task(std::move(task)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && Task) {
            QTimer::singleShot(0, qApp, std::exchange(Task, nullptr));
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    std::function<void()> Task;
};
} // namespace

int RunGeneratorWindow(int& argc, char** argv, const TEdition& edition, const TWindowProfile& window,
                       bool quitAfterFirstPaint) {
    QApplication app(argc, argv);
    const TOutputProfile& profile = edition.Profile();
    // The application title names the program on the task bar; it is deliberately not the
    // display name, which Qt would append to every window caption.
    QCoreApplication::setApplicationName(profile.ApplicationTitle);
    const QString iconName = profile.ApplicationTitle.toLower();
    QGuiApplication::setDesktopFileName(iconName);
    InstallTranslations(app);

    TSystemDesktop desktop;
    TMyForm form(edition, window, desktop);
    // The program's icon comes from its resources (put there by its CMakeLists.txt), once the
    // window shows: reading pictures costs the start more than it is worth before that.
    TAfterFirstPaint afterPaint([&form, iconName, quitAfterFirstPaint] {
        if (quitAfterFirstPaint) {
            QCoreApplication::quit();
            return;
        }
        form.setWindowIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(iconName)));
    });
    form.installEventFilter(&afterPaint);
    form.show();
    return app.exec();
}
