// The viewer window's controls as built, written out whole in the keyboard's order and held against a
// kept copy: a change that moves, renames, restyles or reorders any control fails here and shows the
// line that changed. Usage: test_viewer_controls KEPT-DUMP [QtTest options].

#include "tests/viewer_ui/TestWindow.h"
#include "viewer/display/DisplayView.h"
#include "viewer/window/MessageBar.h"
#include "viewer/window/Viewer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

QString g_keptDump;

QString Text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
QString Text(const QSize& s) {
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}
QString Text(bool b) {
    return b ? QStringLiteral("yes") : QStringLiteral("no");
}
QString Text(const QString& s) {
    return u'"' + s + u'"';
}
QString Text(const QFont& f) {
    return QStringLiteral("\"%1\" %2px%3%4")
        .arg(f.family())
        .arg(f.pixelSize())
        .arg(f.bold() ? QStringLiteral(" bold") : QString())
        .arg(f.underline() ? QStringLiteral(" underline") : QString());
}

// Whether the widget is made by another widget for itself (the display's engine, the message bar's
// parts, Qt's own scroll area parts) rather than by the window.
bool OwnPart(const QWidget& widget, const QWidget& form) {
    const auto qtPart = [](const QWidget* w) {
        return w && w->objectName().startsWith(QLatin1String("qt_"));
    };
    if (qtPart(&widget) || (widget.objectName().isEmpty() && qtPart(widget.parentWidget())))
        return true;
    for (const QWidget* up = widget.parentWidget(); up && up != &form; up = up->parentWidget())
        if (qobject_cast<const TDisplayView*>(up) || qobject_cast<const TMessageBar*>(up))
            return true;
    return false;
}

// The window and every widget of it, in the keyboard's order.
QStringList Dump(QWidget& form) {
    QStringList out;
    const auto line = [&out](const char* name, const QString& value) {
        out << QStringLiteral("  %1 = %2").arg(QLatin1String(name), value);
    };
    out << QStringLiteral("window %1").arg(form.objectName());
    line("Title", Text(form.windowTitle()));
    line("Size", Text(form.size()));
    line("MinimumSize", Text(form.minimumSize()));
    line("MaximumSize", Text(form.maximumSize()));
    line("Font", Text(form.font()));
    line("AcceptDrops", Text(form.acceptDrops()));
    int order = 0;
    for (QWidget* widget = form.nextInFocusChain(); widget != &form; widget = widget->nextInFocusChain()) {
        if (OwnPart(*widget, form))
            continue;
        out << QStringLiteral("control %1 %2 %3")
                   .arg(order++)
                   .arg(QLatin1String(widget->metaObject()->className()), widget->objectName());
        line("Place", Text(QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size())));
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            line("Text", Text(button->text()));
            line("Checkable", Text(button->isCheckable()));
            line("Checked", Text(button->isChecked()));
            line("Icon", Text(!button->icon().isNull()));
            line("IconSize", Text(button->iconSize()));
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            line("Text", Text(label->text()));
        line("Hint", Text(widget->toolTip()));
        line("Font", Text(widget->font()));
        const QPalette& colours = widget->palette();
        line("ButtonText", colours.color(QPalette::ButtonText).name());
        line("WindowText", colours.color(QPalette::WindowText).name());
        line("Button", colours.color(QPalette::Button).name());
        line("Window", colours.color(QPalette::Window).name());
        line("FocusPolicy", QString::number(widget->focusPolicy()));
        line("Enabled", Text(widget->isEnabled()));
        line("Visible", Text(widget->isVisibleTo(&form)));
        line("HasFocus", Text(widget == form.focusWidget()));
    }
    return out;
}

class TestViewerControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        TViewerSetup setup;
        setup.WorkingFolder = m_folder.path();
        setup.HelpFolder = m_folder.path();
        setup.ProgramFolder = m_folder.path();
        m_window.Create(setup);
        QVERIFY(m_window.Start(TTestWindow::TStart::Exposed));
    }

    void builtWindowIsAsKept() {
        QFile kept(g_keptDump);
        QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(g_keptDump));
        const QStringList expected = QString::fromUtf8(kept.readAll()).split(u'\n', Qt::SkipEmptyParts);
        const QStringList actual = Dump(*m_window.Form);
        // The whole dump on a difference, so that a deliberate change can be taken over as it stands.
        if (actual != expected)
            std::fputs(qPrintable(actual.join(u'\n') + u'\n'), stderr);
        for (qsizetype i = 0; i < qMin(actual.size(), expected.size()); ++i)
            QCOMPARE(actual[i], expected[i]);
        QCOMPARE(actual.size(), expected.size());
    }

private:
    QTemporaryDir m_folder;
    TTestWindow m_window;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: test_viewer_controls KEPT-DUMP [QtTest options]\n", stderr);
        return 2;
    }
    g_keptDump = QString::fromLocal8Bit(argv[1]);
    TDisplayView::PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistarel"));
    TestViewerControls test;
    // QtTest takes the arguments after the kept dump's name.
    argv[1] = argv[0];
    return QTest::qExec(&test, argc - 1, argv + 1);
}

#include "TestViewerControls.moc"
