// The viewer window on the screen it is started on (the test runs on screens of several sizes): it
// opens inside the available area, and every control can be reached.

#include "tests/viewer_ui/ScriptedUser.h"
#include "viewer/ui/DisplayView.h"
#include "viewer/ui/Viewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

class TestViewerScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensInsideTheAvailableArea();
    void everyControlCanBeReached();

private:
    // Shows a viewer window and waits until it is activated.
    std::unique_ptr<TForm1> Started();

    QTemporaryDir m_folder;
    TScriptedUser m_user;
};

std::unique_ptr<TForm1> TestViewerScreen::Started() {
    TViewerSetup setup;
    setup.WorkingFolder = m_folder.path();
    setup.HelpFolder = m_folder.path();
    setup.ProgramFolder = m_folder.path();
    auto form = std::make_unique<TForm1>(setup, &m_user);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()) ||
        !QTest::qWaitFor([&form] { return form->Activated(); }, 10000))
        return nullptr;
    return form;
}

void TestViewerScreen::opensInsideTheAvailableArea() {
    std::unique_ptr<TForm1> form = Started();
    QVERIFY(form);
    const QRect available = form->screen()->availableGeometry();
    QVERIFY2(available.contains(form->frameGeometry()),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                            .arg(form->frameGeometry().x())
                            .arg(form->frameGeometry().y())
                            .arg(form->frameGeometry().width())
                            .arg(form->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    // Shrunk only as far as the screen needs, within the window's limits.
    QCOMPARE(form->width(), qMin(986, available.width()));
    QVERIFY(form->height() <= 842);
    QVERIFY(form->height() >= qMin(842, available.height() - 38));
    // The display keeps to the resize rule.
    const QSize outer = form->frameGeometry().size();
    QCOMPARE(form->Display().size(), QSize(outer.width() - 100, outer.height() - 40));
}

void TestViewerScreen::everyControlCanBeReached() {
    std::unique_ptr<TForm1> form = Started();
    QVERIFY(form);
    auto* area = form->findChild<QScrollArea*>(QStringLiteral("ClientArea"));
    QVERIFY(area);
    // At the designed size nothing scrolls; lower than the left column of buttons, the page does.
    if (form->size() == QSize(986, 842))
        QVERIFY(!area->verticalScrollBar()->isVisible() && !area->horizontalScrollBar()->isVisible());
    if (form->height() < 722 + 25)
        QVERIFY(area->verticalScrollBar()->isVisible());
    const QList<QAbstractButton*> controls = form->findChildren<QAbstractButton*>();
    QVERIFY(controls.size() >= 37);
    for (QAbstractButton* control : controls) {
        if (!control->isVisible() || control->objectName().isEmpty())
            continue;
        area->ensureWidgetVisible(control, 0, 0);
        const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(control->objectName()));
        QVERIFY2(form->rect().contains(QRect(control->mapTo(form.get(), QPoint(0, 0)), control->size())),
                 qPrintable(control->objectName()));
        // A click there reaches the control.
        const QPoint centre = control->mapTo(form.get(), control->rect().center());
        QCOMPARE(form->childAt(centre), control);
    }
    // Scrolled back, every control stands at its designed place in the window.
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    auto* btVoegText = form->findChild<QAbstractButton*>(QStringLiteral("btVoegText"));
    QCOMPARE(QRect(btVoegText->mapTo(form.get(), QPoint(0, 0)), btVoegText->size()), QRect(836, 0, 94, 25));
    auto* btRun0 = form->findChild<QAbstractButton*>(QStringLiteral("btRun0"));
    QCOMPARE(QRect(btRun0->mapTo(form.get(), QPoint(0, 0)), btRun0->size()), QRect(1, 722, 80, 25));
}

int main(int argc, char** argv) {
    TDisplayView::PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistarel"));
    TestViewerScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestViewerScreen.moc"
