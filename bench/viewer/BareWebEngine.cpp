// The baseline of the start-up timing: a bare QWebEngineView program that shows a file and ends
// as soon as the page is drawn. Usage: bare_webengine FILE

#include <QApplication>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

#include <unistd.h>

int main(int argc, char** argv) {
    // As Vistarel: the Chromium sandbox cannot run as root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Drawn in software as Vistarel draws, so that the two differ only in what Vistarel does itself.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QWebEngineView view;
    view.resize(900, 815);
    view.show();
    // Drawn: the load has ended and the next frame has been rendered, as Vistarel counts it.
    QObject::connect(&view, &QWebEngineView::loadFinished, &view, [&view] {
        QTimer::singleShot(500, &view, &QCoreApplication::quit);
        if (auto* quick = qobject_cast<QQuickWidget*>(view.focusProxy()))
            QObject::connect(quick->quickWindow(), &QQuickWindow::afterRendering, &view,
                             &QCoreApplication::quit, Qt::QueuedConnection);
    });
    view.load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    return QApplication::exec();
}
