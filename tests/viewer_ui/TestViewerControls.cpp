// The viewer window's controls as built, written out whole in the keyboard's order and held against a
// kept copy: a change that moves, renames, restyles or reorders any control fails here and shows the
// line that changed. Beside it, the built window against the descriptions of its designed controls
// (ViewerControls.h), the rules those keep, and their texts through translation.
// Usage: test_viewer_controls KEPT-DUMP [QtTest options].

#include "common/desktop/Translations.h"
#include "tests/viewer_ui/TestWindow.h"
#include "viewer/display/DisplayView.h"
#include "viewer/window/MessageBar.h"
#include "viewer/window/Viewer.h"
#include "viewer/window/ViewerControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cstdio>
#include <utility>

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

const char* WidgetClass(TViewerControlKind kind) {
    switch (kind) {
    case TViewerControlKind::Label:
        return "QLabel";
    case TViewerControlKind::CheckBox:
        return "QCheckBox";
    case TViewerControlKind::Button:
        return "QPushButton";
    case TViewerControlKind::SpeedButton:
        return "QToolButton";
    case TViewerControlKind::Display:
        return "TDisplayView";
    }
    return "";
}

QString Translated(const QString& dutch) {
    return QCoreApplication::translate("TForm1", dutch.toUtf8().constData());
}

bool InColumn(const TViewerControlDef& design) {
    return design.Kind != TViewerControlKind::Display && design.Geometry.top() >= kViewerColumnTop;
}

// The names of the controls that the list describes, in the window's keyboard order.
QStringList BuiltOrder(QWidget& form, const QList<TViewerControl>& controls) {
    QSet<QString> names;
    for (const TViewerControl& control : controls)
        names << control.Name;
    QStringList order;
    for (QWidget* widget = form.nextInFocusChain(); widget != &form; widget = widget->nextInFocusChain())
        if (names.contains(widget->objectName()))
            order << widget->objectName();
    return order;
}

QStringList Names(const QList<TViewerControl>& controls) {
    QStringList names;
    for (const TViewerControl& control : controls)
        names << control.Name;
    return names;
}

// Every two controls that share a pixel, as "a+b".
QStringList Overlaps(const QList<TViewerControl>& controls) {
    QStringList overlaps;
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (controls[i].Design.Geometry.intersects(controls[j].Design.Geometry))
                overlaps << controls[i].Name + u'+' + controls[j].Name;
    return overlaps;
}

// A registry with more picture sets and companions than the designed window has places for; the
// editions not in the order of their buttons, and without a third button.
struct TCrowdedRegistry {
    TCrowdedRegistry() {
        for (int i = 1; i <= 12; ++i)
            Switches.append({QStringLiteral("btSet%1").arg(i),
                             QStringLiteral("Set %1").arg(i),
                             QStringLiteral("set%1/").arg(i),
                             {}});
        for (int button : {5, 1, 4, 2})
            Editions.append({QStringLiteral("Prog%1").arg(button), {}, {}, button, 0, {}, {}, {}});
    }
    QList<TPictureSetSwitch> Switches;
    QList<TEditionEntry> Editions;
};

// A language in which every text of the window has a mark before it, so that a text that does not
// pass through translation shows without it.
class TMarkingTranslator : public QTranslator {
public:
    static QString Marked(const QString& text) { return QStringLiteral("[en] ") + text; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return qstrcmp(context, "TForm1") == 0 && *source ? Marked(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }
};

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
        m_setup.WorkingFolder = m_folder.path();
        m_setup.HelpFolder = m_folder.path();
        m_setup.ProgramFolder = m_folder.path();
        m_window.Create(m_setup);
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

    // Each control stands where the list says, with its text, looks and place in the keyboard's order.
    void builtWindowFollowsTheList() {
        TForm1& form = *m_window.Form;
        const QList<TViewerControl> controls = ViewerControls();
        QCOMPARE(BuiltOrder(form, controls), Names(controls));
        const QFont windowFont = form.font();
        for (const TViewerControl& control : controls) {
            const TViewerControlDef& design = control.Design;
            const QList<QWidget*> found = form.findChildren<QWidget*>(control.Name);
            QVERIFY2(found.size() == 1, qPrintable(control.Name));
            QWidget& widget = *found.constFirst();
            QCOMPARE(widget.metaObject()->className(), WidgetClass(design.Kind));
            const QRect place(widget.mapTo(&form, QPoint(0, 0)), widget.size());
            // The display's size follows the window's by the resize rule.
            if (design.Kind == TViewerControlKind::Display) {
                QCOMPARE(place.topLeft(), design.Geometry.topLeft());
                continue;
            }
            QCOMPARE(place, design.Geometry);
            QCOMPARE(widget.toolTip(), Translated(control.Hint));
            QCOMPARE(widget.font().bold(), design.Bold);
            QCOMPARE(widget.font().underline(), design.Underline);
            QCOMPARE(widget.font().pixelSize(),
                     design.FontPixels > 0 ? design.FontPixels : windowFont.pixelSize());
            const QColor colour = *design.Colour ? QColor::fromString(QLatin1String(design.Colour))
                                                 : form.palette().color(QPalette::WindowText);
            QCOMPARE(widget.palette().color(QPalette::WindowText), colour);
            if (auto* label = qobject_cast<QLabel*>(&widget))
                QCOMPARE(label->text(), Translated(control.Caption));
            if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
                QCOMPARE(button->text(), Translated(control.Caption));
                QCOMPARE(button->isChecked(), design.Checked);
                QCOMPARE(!button->icon().isNull(), design.SaveIcon);
                QCOMPARE(button->palette().color(QPalette::ButtonText), colour);
            }
        }
    }

    void listKeepsTheDesignsRules() {
        const QList<TViewerControl> controls = ViewerControls();
        const QRect window(0, 0, kViewerClientWidth, kViewerClientHeight);
        const QStringList names = Names(controls);
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
        for (const TViewerControl& control : controls) {
            const TViewerControlDef& design = control.Design;
            QVERIFY2(!control.Name.isEmpty(), qPrintable(control.Caption));
            QVERIFY2(window.contains(design.Geometry), qPrintable(control.Name));
            // The top row stands above the column, the column left of the display.
            if (design.Kind != TViewerControlKind::Display && !InColumn(design))
                QVERIFY2(design.Geometry.bottom() < kViewerColumnTop, qPrintable(control.Name));
            if (InColumn(design))
                QVERIFY2(design.Geometry.right() <= kViewerColumnRight, qPrintable(control.Name));
            // Every button does something; the label nothing.
            const bool clickable =
                design.Kind != TViewerControlKind::Label && design.Kind != TViewerControlKind::Display;
            QVERIFY2(clickable == (design.Command != TViewerCommand::None &&
                                   design.Command != TViewerCommand::Display),
                     qPrintable(control.Name));
            QVERIFY2(!control.Caption.isEmpty() || !clickable, qPrintable(control.Name));
        }
        QCOMPARE(controls.constLast().Design.Kind, TViewerControlKind::Display);
        // Neighbours that share their edge's pixel, as they were designed; no other two overlap.
        const QStringList designedOverlaps = {
            QStringLiteral("btOpen+btBewaar"), QStringLiteral("btKaart2+btKaart1"),
            QStringLiteral("btTar1+btTar2"), QStringLiteral("btTar2+btTar3")};
        QCOMPARE(Overlaps(controls), designedOverlaps);
    }

    // The first free place lies right below the lowest control of the designed column.
    void firstFreePlaceIsBelowTheColumn() {
        int lowest = -1;
        for (const TViewerControlDef& design : DesignedViewerControls())
            if (InColumn(design)) {
                QVERIFY(design.Geometry.bottom() < FirstFreeColumnTop());
                lowest = qMax(lowest, design.Geometry.bottom());
            }
        QCOMPARE(FirstFreeColumnTop(), lowest + 1);
    }

    // Picture sets and companions past the designed places go one under the other below the column,
    // each after the last of its kind in the keyboard's order; a place the registry has nothing for stays
    // empty.
    void placesPastTheDesignedColumn() {
        const TCrowdedRegistry registry;
        const QList<TViewerControl> controls = ViewerControls(registry.Switches, registry.Editions);
        const QStringList names = Names(controls);
        QVERIFY(!names.contains(QStringLiteral("btRun1")));
        QVERIFY(names.contains(QStringLiteral("btRun2")));
        QCOMPARE(names.mid(names.indexOf(QStringLiteral("btSet10")), 4),
                 QStringList({QStringLiteral("btSet10"), QStringLiteral("btSet11"), QStringLiteral("btSet12"),
                              QStringLiteral("btKleur1")}));
        QCOMPARE(names.mid(names.indexOf(QStringLiteral("btRun3")), 4),
                 QStringList({QStringLiteral("btRun3"), QStringLiteral("btRun4"), QStringLiteral("btRun5"),
                              QStringLiteral("btRun0")}));
        const int top = FirstFreeColumnTop();
        struct TExpected {
            const char* Name;
            QRect Place;
            TViewerControlKind Kind;
            const char* Caption;
        };
        const TExpected expected[] = {
            {"btSet11", {8, top, 64, 25}, TViewerControlKind::Button, "Set 11"},
            {"btSet12", {8, top + 25, 64, 25}, TViewerControlKind::Button, "Set 12"},
            {"btRun4", {1, top + 50, 80, 25}, TViewerControlKind::SpeedButton, "Prog4.exe"},
            {"btRun5", {1, top + 75, 80, 25}, TViewerControlKind::SpeedButton, "Prog5.exe"},
        };
        for (const TExpected& past : expected) {
            const TViewerControl& control = controls[names.indexOf(QLatin1String(past.Name))];
            QCOMPARE(control.Design.Geometry, past.Place);
            QCOMPARE(control.Design.Kind, past.Kind);
            QCOMPARE(control.Caption, QString::fromLatin1(past.Caption));
        }
        QCOMPARE(controls[names.indexOf(QStringLiteral("btRun5"))].Design.Slot, 5);
        QCOMPARE(controls[names.indexOf(QStringLiteral("btSet12"))].Design.Slot, 11);
        QCOMPARE(controls[names.indexOf(QStringLiteral("btRun2"))].Caption, QStringLiteral("Prog1.exe"));
    }

    // Every designed text, caption and hint, reaches the screen through translation.
    void designedTextsAreTranslated() {
        TMarkingTranslator marking;
        QVERIFY(QCoreApplication::installTranslator(&marking));
        TTestWindow window;
        window.Create(m_setup);
        QCoreApplication::removeTranslator(&marking);
        for (const TViewerControl& control : ViewerControls()) {
            if (control.Design.Kind == TViewerControlKind::Display)
                continue;
            auto* widget = window.Control<QWidget>(control.Name.toLatin1().constData());
            QVERIFY2(widget, qPrintable(control.Name));
            const auto* label = qobject_cast<QLabel*>(widget);
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            QCOMPARE(label ? label->text() : button->text(), TMarkingTranslator::Marked(control.Caption));
            if (!control.Hint.isEmpty())
                QCOMPARE(widget->toolTip(), TMarkingTranslator::Marked(control.Hint));
        }
        for (const char* action : {"acRefresh", "acImportCards", "acPublish", "acEditMeanings"})
            QVERIFY2(window.Action(action)->text().startsWith(TMarkingTranslator::Marked({})), action);
    }

    // Under the English catalogue each designed text shows in English; only the words that English
    // writes the same keep their Dutch form. The names that the registry gives (the picture sets,
    // the companion programs) are no designed texts.
    void designedTextsShowInEnglish() {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral("kaartlegging_en"), QStringLiteral(":/translations")));
        QVERIFY(QCoreApplication::installTranslator(&english));
        TTestWindow window;
        window.Create(m_setup);
        QCoreApplication::removeTranslator(&english);
        const QStringList sameInEnglish = {
            QStringLiteral("X"), QStringLiteral("Mint"), QStringLiteral("Sepia"), QStringLiteral("Open Html"),
            QStringLiteral("Save Html"), QStringLiteral("Save Bmp"), QStringLiteral("Bmp>Clip"),
            QStringLiteral("TxT>Clip"), QStringLiteral("Reset+Clip"), QStringLiteral("Back>Space"),
            // the picture sets' names, which no language changes
            QStringLiteral("LenCartaM"), QStringLiteral("Lenorm. 3"), QStringLiteral("Lenorm. 4"),
            QStringLiteral("RWS Tarot"), QStringLiteral("Tarot 3"), QStringLiteral("Tarot 4")};
        int inEnglish = 0;
        for (const TViewerControl& control : ViewerControls()) {
            const TViewerCommand command = control.Design.Command;
            if (command == TViewerCommand::Display || command == TViewerCommand::Companion)
                continue;
            auto* widget = window.Control<QWidget>(control.Name.toLatin1().constData());
            QVERIFY2(widget, qPrintable(control.Name));
            const auto* label = qobject_cast<QLabel*>(widget);
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            const QList<std::pair<QString, QString>> texts = {
                {control.Caption, label ? label->text() : button->text()}, {control.Hint, widget->toolTip()}};
            for (const auto& [dutch, shown] : texts) {
                if (dutch.isEmpty() || sameInEnglish.contains(dutch))
                    continue;
                const QString translation = english.translate("TForm1", dutch.toUtf8().constData());
                QVERIFY2(!translation.isEmpty(), qPrintable(dutch));
                QCOMPARE(shown, translation);
                QVERIFY2(shown != dutch, qPrintable(dutch));
                ++inEnglish;
            }
        }
        // The captions and hints of the top row, the display choices, the colours, the text editor and the
        // picture sets whose captions hold Dutch words.
        QCOMPARE(inEnglish, 34);
    }

private:
    QTemporaryDir m_folder;
    TViewerSetup m_setup;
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
    // The language of the environment, as the program's start installs it.
    InstallTranslations(app, TQtTexts::BaseAndWebEngine);
    TestViewerControls test;
    // QtTest takes the arguments after the kept dump's name.
    argv[1] = argv[0];
    return QTest::qExec(&test, argc - 1, argv + 1);
}

#include "TestViewerControls.moc"
