// The baseline of the start-up timing: a bare Qt Widgets window with 144 line edits, which ends
// right after its first paint, as the generators' start probe does.

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace {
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

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(518, 507);
    for (int i = 0; i < 144; ++i) {
        auto* edit = new QLineEdit(&window);
        edit->setGeometry(36 + 22 * (i % 12), 32 + 22 * (i / 12), 21, 21);
    }
    TQuitAfterFirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
