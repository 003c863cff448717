// The viewer window on the screen it is started on (the test runs on screens of several sizes): it
// opens inside the available area, and every control can be reached, maximised too.

#include "tests/viewer_ui/ScriptedUser.h"
#include "viewer/display/DisplayView.h"
#include "viewer/window/Viewer.h"
#include "viewer/window/ViewerControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {

QRect PlaceIn(const QWidget& form, const QWidget& control) {
    return {control.mapTo(&form, QPoint(0, 0)), control.size()};
}

// The scroll bar that goes with the left column of buttons: a shown, vertical one that stands next to
// the column, not at the window's far side. Null when there is none.
QScrollBar* ColumnScrollBar(const QWidget& form) {
    for (QScrollBar* bar : form.findChildren<QScrollBar*>()) {
        const QRect place = PlaceIn(form, *bar);
        if (bar->isVisible() && bar->orientation() == Qt::Vertical && place.left() >= 72 &&
            place.right() < 120)
            return bar;
    }
    return nullptr;
}

// Whether the whole control is in the window, below `top`, and a click at its centre reaches it.
bool InSight(QWidget& form, QWidget& control, int top) {
    const QRect place = PlaceIn(form, control);
    return form.rect().contains(place) && place.top() >= top && form.childAt(place.center()) == &control;
}

// A turn of the mouse wheel over the centre of `control`, passed up from the control to the widgets
// under it until one takes it, as Qt passes on the wheel of the mouse itself.
void TurnWheelOver(QWidget& control, int angle) {
    for (QWidget* widget = &control; widget; widget = widget->parentWidget()) {
        const QPoint at = control.mapTo(widget, control.rect().center());
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
        if (wheel.isAccepted() || widget->isWindow())
            return;
    }
}

// Every scroll area of the form back at its start.
void ScrollBack(QWidget& form) {
    for (QScrollArea* area : form.findChildren<QScrollArea*>()) {
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
    }
    if (QScrollBar* bar = ColumnScrollBar(form))
        bar->setValue(0);
}

} // namespace

class TestViewerScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensInsideTheAvailableArea();
    void everyControlCanBeReached();
    void everyButtonIsInSightWhenMaximised_data();
    void everyButtonIsInSightWhenMaximised();
    void pagePictureLeavesTheColumnsScrollBarOut();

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
    // At the designed size nothing scrolls; lower than the left column of buttons, the column does.
    if (form->size() == QSize(986, 842))
        QVERIFY(!area->verticalScrollBar()->isVisible() && !area->horizontalScrollBar()->isVisible() &&
                !ColumnScrollBar(*form));
    if (form->height() < 722 + 25)
        QVERIFY(ColumnScrollBar(*form));
    const QList<QAbstractButton*> controls = form->findChildren<QAbstractButton*>();
    QVERIFY(controls.size() >= 37);
    for (QAbstractButton* control : controls) {
        if (!control->isVisible() || control->objectName().isEmpty())
            continue;
        ScrollBack(*form);
        const bool inColumn = PlaceIn(*form, *control).top() >= kViewerColumnTop;
        area->ensureWidgetVisible(control, 0, 0);
        // A control of the left column comes in sight by the column's scroll bar.
        if (QScrollBar* bar = ColumnScrollBar(*form); bar && inColumn)
            for (int value = bar->minimum();
                 value <= bar->maximum() && !InSight(*form, *control, kViewerColumnTop); ++value)
                bar->setValue(value);
        const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(control->objectName()));
        QVERIFY2(form->rect().contains(QRect(control->mapTo(form.get(), QPoint(0, 0)), control->size())),
                 qPrintable(control->objectName()));
        // A click there reaches the control.
        const QPoint centre = control->mapTo(form.get(), control->rect().center());
        QCOMPARE(form->childAt(centre), control);
    }
    // Scrolled back, every control stands at its designed place in the window.
    ScrollBack(*form);
    auto* btVoegText = form->findChild<QAbstractButton*>(QStringLiteral("btVoegText"));
    QCOMPARE(QRect(btVoegText->mapTo(form.get(), QPoint(0, 0)), btVoegText->size()), QRect(836, 0, 94, 25));
    auto* btRun0 = form->findChild<QAbstractButton*>(QStringLiteral("btRun0"));
    QCOMPARE(QRect(btRun0->mapTo(form.get(), QPoint(0, 0)), btRun0->size()), QRect(1, 722, 80, 25));
}

void TestViewerScreen::everyButtonIsInSightWhenMaximised_data() {
    QTest::addColumn<int>("titleBar");
    QTest::newRow("the whole area") << 0;
    QTest::newRow("below a title bar and a panel") << 64;
}

void TestViewerScreen::everyButtonIsInSightWhenMaximised() {
    QFETCH(int, titleBar);
    std::unique_ptr<TForm1> form = Started();
    QVERIFY(form);
    // Where a window manager puts a maximised window (the X server of the test has none).
    const QRect maximised = form->screen()->availableGeometry().adjusted(0, titleBar, 0, 0);
    form->setGeometry(maximised);
    QTRY_COMPARE(form->geometry(), maximised);

    QList<QAbstractButton*> topRow;
    QList<QAbstractButton*> column;
    bool columnFits = true;
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->objectName().isEmpty())
            continue;
        const QRect place = PlaceIn(*form, *button);
        (place.top() < kViewerColumnTop ? topRow : column) << button;
        columnFits = columnFits && place.bottom() < form->height();
    }
    QCOMPARE(topRow.size(), 11);
    QCOMPARE(column.size(), 26);
    for (QAbstractButton* button : topRow)
        QVERIFY2(InSight(*form, *button, 0), qPrintable(button->objectName()));

    QScrollBar* bar = ColumnScrollBar(*form);
    if (columnFits) {
        QVERIFY(!bar);
        for (QAbstractButton* button : column)
            QVERIFY2(InSight(*form, *button, kViewerColumnTop), qPrintable(button->objectName()));
        return;
    }
    // The column shows that it scrolls, and its scroll bar reaches every button of it.
    QVERIFY2(bar, "no scroll bar beside the left column");
    QVERIFY(form->rect().contains(PlaceIn(*form, *bar)));
    QCOMPARE(bar->value(), bar->minimum());
    for (QAbstractButton* button : column) {
        bool seen = false;
        for (int value = bar->minimum(); value <= bar->maximum() && !seen; ++value) {
            bar->setValue(value);
            seen = InSight(*form, *button, kViewerColumnTop);
        }
        QVERIFY2(seen, qPrintable(button->objectName()));
    }
    // Scrolled to its end, the column shows its last button, and the top row has stayed in sight.
    bar->setValue(bar->maximum());
    QVERIFY(InSight(*form, *form->findChild<QAbstractButton*>(QStringLiteral("btRun0")), kViewerColumnTop));
    for (QAbstractButton* button : topRow)
        QVERIFY2(InSight(*form, *button, 0), qPrintable(button->objectName()));

    // A control that the keyboard reaches is scrolled into sight.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto* cbTabel = form->findChild<QAbstractButton*>(QStringLiteral("cbTabel"));
    QVERIFY(!InSight(*form, *cbTabel, kViewerColumnTop));
    cbTabel->setFocus(Qt::BacktabFocusReason);
    QVERIFY(InSight(*form, *cbTabel, kViewerColumnTop));

    // The mouse wheel over the column scrolls it too.
    bar->setValue(bar->minimum());
    TurnWheelOver(*form->findChild<QAbstractButton*>(QStringLiteral("btKleur1")), -120);
    QVERIFY(bar->value() > bar->minimum());
}

void TestViewerScreen::pagePictureLeavesTheColumnsScrollBarOut() {
    std::unique_ptr<TForm1> form = Started();
    QVERIFY(form);
    const QRect maximised = form->screen()->availableGeometry();
    form->setGeometry(maximised);
    QTRY_COMPARE(form->geometry(), maximised);
    QScrollBar* bar = ColumnScrollBar(*form);
    if (!bar)
        QSKIP("The column fits on this screen: it has no scroll bar.");
    QTRY_VERIFY(form->Display().IsRendered());
    // The picture starts 4 pixels left of the display, where the bar stands over the display's edge;
    // the empty page is cream there.
    const QImage picture = form->CapturePage();
    const QPoint barInPicture = PlaceIn(*form, *bar).topLeft() - QPoint(80, 45);
    for (int y = 0; y < 200; y += 10)
        for (int x = 0; x < bar->width(); ++x)
            QCOMPARE(QColor(picture.pixel(barInPicture.x() + x, y)), QColor(0xFF, 0xFB, 0xF0));
    QVERIFY(bar->isVisible());
}

int main(int argc, char** argv) {
    TDisplayView::PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistarel"));
    TestViewerScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestViewerScreen.moc"
