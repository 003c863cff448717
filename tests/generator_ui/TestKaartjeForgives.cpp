// The generator windows beyond their designed controls, driven with key and mouse events: a click
// that selects the cell, undo and redo, the grid kept for the next session, the keyboard route
// out of the grid and back, the card's name over its cell and Qt's own texts in Dutch.

#include "tests/generator_ui/WindowFixture.h"
#include "tests/shared/BuildPaths.h"
#include "tests/shared/CaseTable.h"
#include "tests/shared/FifoPeer.h"
#include "tests/shared/HomeEnvironment.h"
#include "tests/shared/TestFiles.h"

#include "common/desktop/QtDutch.h"
#include "generator/core/Assemble.h"
#include "generator/core/CommandLine.h"
#include "generator/core/KeptGrid.h"
#include "generator/core/LayPatterns.h"
#include "generator/ui/Help.h"
#include "generator/ui/Kaartje.h"

#include "editions/lenormand/LenormandEdition.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cstdio>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {
// The texts of a menu's entries, as shown (an entry's keys after a tab): Qt's own edit entries carry
// their keys in their text, the window's show their action's shortcut.
QStringList EntryTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const bool keysInText = action->text().contains(u'\t') || action->shortcut().isEmpty();
        texts.append(keysInText
                         ? action->text()
                         : action->text() + u'\t' + action->shortcut().toString(QKeySequence::NativeText));
    }
    return texts;
}

QAction* Entry(const QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (action->text().section(u'\t', 0, 0) == text)
            return action;
    return nullptr;
}
struct TClickCase {
    QString Edition;
    QString Held;
    QString Typed;
    QString Expected;
};

struct TAccessibleCase {
    QString Edition;
    QString Name;
    QString Accessible;
};

struct TCardTitleCase {
    QString Edition;
    QString Card;
    QString Title;
};

} // namespace

class TestKaartjeForgives : public QObject, private TWindowFixture {
    Q_OBJECT

private:
    // Clicks at the right end of a cell's text, where a click puts the caret after what it holds,
    // and types: nothing else selects the cell's text.
    void ClickAndType(int cell, const QString& keys) { ClickAndTypeInto(Form->Cell(cell), keys); }
    void ClickAndTypeInto(QLineEdit* edit, const QString& keys) {
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 3, edit->height() / 2));
        QTest::keyClicks(edit, keys);
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }

    QStringList ShownTexts() const {
        QStringList texts;
        for (int i = 0; i < kCellCount; ++i)
            texts.append(Form->Cell(i)->text());
        return texts;
    }

    // Opens a cell's context menu as a right click does and returns the menu on the screen.
    QMenu* OpenCellMenu(int cell) {
        QLineEdit* edit = Form->Cell(cell);
        const QPoint inside(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, edit->mapToGlobal(inside));
        QApplication::sendEvent(edit, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(InstallQtDutch()); }

    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        Close();
    }

    // A click into a cell holding 0, then 25, used to leave 02.
    void clickSelectsTheCell_data() {
        // edition, what the cell holds, what is typed after the click, what the cell then holds
        const TNamedCase<TClickCase> cases[] = {
            {"0 then 25", {"Corbalin", "0", "25", "25"}},
            {"7 then 12", {"Ludaven", "7", "12", "12"}},
            {"two digits then one", {"Miravox", "78", "3", "3"}},
        };
        AddCaseRows(cases);
    }
    void clickSelectsTheCell() {
        QFETCH(TClickCase, data);
        const auto& [edition, held, typed, expected] = data;
        Open(edition);
        // The cell gets its card by keys, the focus goes elsewhere, then a click comes back.
        QTest::keyClicks(Form->Cell(0), held);
        QTest::keyClick(Form->Cell(0), Qt::Key_Right);
        ClickAndType(0, typed);
        QCOMPARE(Form->Cell(0)->text(), expected);
        QCOMPARE(Form->Model().Grid.Cells[0].Text, expected);
        // A click into the cell that has the focus already selects it just as well.
        ClickAndType(5, held);
        QCOMPARE(QApplication::focusWidget(), Form->Cell(5));
        ClickAndType(5, typed);
        QCOMPARE(Form->Cell(5)->text(), expected);
        CheckCellsShowModel();
    }

    // The fill counts are two-digit fields like the cells: a click selects them too.
    void clickSelectsTheFillCounts() {
        Open(QStringLiteral("Corbalin"));
        auto* edRij = Find<QLineEdit>("edRij");
        QTest::mouseClick(edRij, Qt::LeftButton, {}, QPoint(2, edRij->height() / 2)); // before the 0
        QTest::keyClicks(edRij, QStringLiteral("3"));
        QCOMPARE(edRij->text(), QStringLiteral("3")); // not 30, which would fall back to 0
        QCOMPARE(Form->Model().FillRowCount, 3);
    }

    // Arriving by key already selected the cell; a click now does the same.
    void clickAndKeyArriveAlike() {
        Open(QStringLiteral("Corbalin"));
        QTest::keyClicks(Form->Cell(0), QStringLiteral("0"));
        QTest::keyClicks(Form->Cell(1), QStringLiteral("0"));
        QTest::mouseClick(Form->Cell(0), Qt::LeftButton);
        QTest::keyClick(Form->Cell(0), Qt::Key_Right); // to cell 1 by key
        QCOMPARE(Form->Cell(1)->selectedText(), QStringLiteral("0"));
        QTest::mouseClick(Form->Cell(0), Qt::LeftButton, {}, QPoint(Form->Cell(0)->width() - 3, 5));
        QCOMPARE(Form->Cell(0)->selectedText(), QStringLiteral("0"));
    }

    void undoAndRedo() {
        Open(QStringLiteral("Corbalin"));
        ClickAndType(0, QStringLiteral("3"));
        ClickAndType(1, QStringLiteral("25"));
        const QStringList typed = ShownTexts();
        ClickAndTypeInto(Find<QLineEdit>("edRij"), QStringLiteral("2"));
        ClickAndTypeInto(Find<QLineEdit>("edKol"), QStringLiteral("3"));
        QTest::mouseClick(Find<QWidget>("btVullen"), Qt::LeftButton);
        const QStringList filled = ShownTexts();
        QCOMPARE(filled.count(QStringLiteral("0")), 6);
        Desktop->Answers = {true};
        QTest::mouseClick(Find<QAbstractButton>("RadioGroup1_item6"), Qt::LeftButton); // the cross
        const QStringList cross = ShownTexts();
        QVERIFY(cross != filled);
        QTest::mouseClick(Find<QWidget>("btWissen"), Qt::LeftButton);
        QCOMPARE(ShownTexts(), QStringList(kCellCount, QString()));

        // Ctrl+Z in a cell, in the fill count and on a button alike: it is the grid's.
        QTest::mouseClick(Form->Cell(40), Qt::LeftButton);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ShownTexts(), cross);
        CheckCellsShowModel();
        QTest::mouseClick(Find<QLineEdit>("edRij"), Qt::LeftButton);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ShownTexts(), filled);
        Find<QWidget>("btBewaar")->setFocus(Qt::MouseFocusReason);
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ShownTexts(), typed);
        Key(Qt::Key_Z, Qt::ControlModifier);
        // 25 was one run of typing.
        QCOMPARE(Form->Cell(1)->text(), QString());
        QCOMPARE(Form->Cell(0)->text(), QStringLiteral("3"));
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ShownTexts(), QStringList(kCellCount, QString()));
        Key(Qt::Key_Z, Qt::ControlModifier); // nothing left: nothing happens
        QCOMPARE(ShownTexts(), QStringList(kCellCount, QString()));
        CheckCellsShowModel();

        // Ctrl+Y and Ctrl+Shift+Z redo.
        Key(Qt::Key_Y, Qt::ControlModifier);
        Key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(ShownTexts(), typed);
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ShownTexts(), filled);
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ShownTexts(), cross);
        CheckCellsShowModel();
        QVERIFY(Form->Model().Grid.Cells[3].Colour == TCellColour::clAqua);
    }

    // After an undo the focused cell is selected, so that typing replaces what came back.
    void typingAfterUndoReplaces() {
        Open(QStringLiteral("Corbalin"));
        ClickAndType(4, QStringLiteral("0"));
        ClickAndType(4, QStringLiteral("9"));
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Form->Cell(4)->text(), QStringLiteral("0"));
        QTest::keyClicks(Form->Cell(4), QStringLiteral("25"));
        QCOMPARE(Form->Cell(4)->text(), QStringLiteral("25"));
        // Typing after an undo drops what could be redone.
        Key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Form->Cell(4)->text(), QStringLiteral("25"));
    }

    void cellMenu() {
        Open(QStringLiteral("Ludaven"));
        ClickAndType(2, QStringLiteral("7"));
        QMenu* menu = OpenCellMenu(2);
        QVERIFY(menu);
        const QStringList texts = EntryTexts(menu);
        // Qt's own edit entries, in Dutch, without the cell's own undo: Ctrl+Z is the grid's.
        for (const QString& entry :
             {QStringLiteral("Kni&ppen\tCtrl+X"), QStringLiteral("&Kopi\u00ebren\tCtrl+C"),
              QStringLiteral("P&lakken\tCtrl+V"), QStringLiteral("Verwijderen"),
              QStringLiteral("Alles selecteren\tCtrl+A")})
            QVERIFY2(texts.contains(entry), qPrintable(texts.join(u'|')));
        QVERIFY2(!texts.contains(QStringLiteral("&Ongedaan maken\tCtrl+Z")), qPrintable(texts.join(u'|')));
        QVERIFY2(!texts.contains(QStringLiteral("Opnie&uw\tCtrl+Y")), qPrintable(texts.join(u'|')));
        // The grid's section, last.
        QCOMPARE(
            texts.mid(texts.size() - 10),
            (QStringList{QStringLiteral("Ongedaan maken\tCtrl+Z"), QStringLiteral("Opnieuw\tCtrl+Y"),
                         QStringLiteral("Vorige legging terughalen\tCtrl+Shift+R"),
                         QStringLiteral("Kaarten trekken\tCtrl+R"),
                         QStringLiteral("Kaarten trekken, ook omgekeerd\tCtrl+Alt+R"),
                         QStringLiteral("Omgekeerd\tCtrl+T"), QStringLiteral("Legging bewaren\u2026\tCtrl+S"),
                         QStringLiteral("Legging openen\u2026\tCtrl+O"),
                         QStringLiteral("Toon in Vistarel\tCtrl+Enter"), QStringLiteral("Legpatroon")}));
        QVERIFY(Entry(menu, QStringLiteral("Ongedaan maken"))->isEnabled());
        QVERIFY(!Entry(menu, QStringLiteral("Opnieuw"))->isEnabled());
        // Nothing kept yet.
        QVERIFY(!Entry(menu, QStringLiteral("Vorige legging terughalen"))->isEnabled());
        Entry(menu, QStringLiteral("Ongedaan maken"))->trigger();
        menu->close();
        QCOMPARE(Form->Cell(2)->text(), QString());

        menu = OpenCellMenu(2);
        QVERIFY(menu);
        QVERIFY(Entry(menu, QStringLiteral("Opnieuw"))->isEnabled());
        Entry(menu, QStringLiteral("Opnieuw"))->trigger();
        menu->close();
        QCOMPARE(Form->Cell(2)->text(), QStringLiteral("7"));
    }

    // A reading saved by Ctrl+S (or the menu) and opened by Ctrl+O (or the menu) in a fresh window
    // gives, on Enter, the same code byte for byte, in the kind it was saved with.
    void readingRoundTrip_data() { AddEditionRows("byMenu", {{"by key", false}, {"by menu", true}}); }
    void readingRoundTrip() {
        QFETCH(QString, edition);
        QFETCH(bool, byMenu);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("legging.txt"));
        Open(edition);
        ClickAndType(0, QStringLiteral("5"));
        ClickAndType(1, QStringLiteral("0"));
        ClickAndType(14, QStringLiteral("12"));
        const QList<QRadioButton*> items = Form->findChildren<QRadioButton*>();
        QVERIFY(items.size() > 2);
        // The last kind but one: not the first, which a fresh window selects.
        const int item = int(items.size()) - 2;
        Desktop->Answers = {false}; // a preset question is answered No
        QTest::mouseClick(items[item], Qt::LeftButton);
        QVERIFY(items[item]->isChecked());
        Key(Qt::Key_Return);
        const QString code = QGuiApplication::clipboard()->text();
        QVERIFY(!code.isEmpty());

        Desktop->SaveAnswer = file;
        if (byMenu) {
            QMenu* menu = OpenCellMenu(14);
            QVERIFY(menu);
            Entry(menu, QStringLiteral("Legging bewaren\u2026"))->trigger();
            menu->close();
        } else {
            Key(Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(Desktop->SaveDialogs.size(), 1);
        QCOMPARE(Desktop->SaveDialogs[0].Title, QStringLiteral("Legging bewaren"));
        QCOMPARE(Desktop->SaveDialogs[0].Filters, QStringList{QStringLiteral("Legging (*.txt)")});
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        const TOutputProfile& profile = EditionNamed(edition).Profile();
        QCOMPARE(bytes, "# program: " + edition.toUtf8() +
                            "\n# kind: " + profile.KindItems[size_t(item)].CliName().toUtf8() +
                            "\n# time: 2024-03-05T09:07:03\n5 0\n. . 12\n");
        Form.reset();

        QGuiApplication::clipboard()->clear();
        Open(edition);
        const TSpreadGrid empty = Form->Model().Grid;
        Desktop->OpenAnswer = file;
        if (byMenu) {
            QMenu* menu = OpenCellMenu(3);
            QVERIFY(menu);
            Entry(menu, QStringLiteral("Legging openen\u2026"))->trigger();
            menu->close();
        } else {
            Form->Cell(3)->setFocus();
            Key(Qt::Key_O, Qt::ControlModifier);
        }
        QVERIFY2(Desktop->Errors.isEmpty(), qPrintable(Desktop->Errors.value(0).Text));
        QCOMPARE(Desktop->OpenDialogs.size(), 1);
        QCOMPARE(Desktop->OpenDialogs[0].Title, QStringLiteral("Legging openen"));
        QVERIFY(Form->findChildren<QRadioButton*>()[item]->isChecked());
        QCOMPARE(Form->Cell(14)->text(), QStringLiteral("12"));
        CheckCellsShowModel();
        Form->Cell(3)->setFocus();
        Key(Qt::Key_Return);
        QCOMPARE(QGuiApplication::clipboard()->text(), code);
        // Opening is one step to undo.
        Key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Form->Model().Grid == empty);
    }

    // Ctrl+S offers a name of the edition, the kind and the day, in the folder of the last reading
    // saved or opened, also in the next session; Ctrl+O starts in that folder too.
    void readingsStartInTheLastFolder() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a")) && QDir(dir.path()).mkpath(QStringLiteral("b")));
        Desktop = std::make_unique<TFakeDesktop>();
        Desktop->Clock = QDateTime(QDate(2026, 12, 17), QTime(10, 0));
        Open(QStringLiteral("Corbalin"));
        const TOutputProfile& profile = LenormandEdition().Profile();
        const int grandTableau =
            int(profile.ItemByCliName(QStringLiteral("grand-tableau")) - profile.KindItems.data());
        Desktop->Answers = {false};
        QTest::mouseClick(Form->findChildren<QRadioButton*>()[grandTableau], Qt::LeftButton);
        ClickAndType(0, QStringLiteral("5"));

        // No folder yet: the dialog starts where it does, with the name.
        Desktop->SaveAnswer = dir.filePath(QStringLiteral("a/mijn-legging.txt"));
        Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Desktop->SaveDialogs.size(), 1);
        QCOMPARE(Desktop->SaveDialogs[0].StartFile, QStringLiteral("corbalin-grand-tableau-2026-12-17.txt"));
        QVERIFY(QFile::exists(Desktop->SaveAnswer));
        Desktop->OpenAnswer.clear(); // cancelled
        Key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Desktop->OpenFolders, QStringList{dir.filePath(QStringLiteral("a"))});

        // The next session starts in the same folder, with the kind of the moment.
        Form->close();
        Desktop->Clock = QDateTime(QDate(2027, 1, 2), QTime(8, 0));
        Open(QStringLiteral("Corbalin"));
        Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Desktop->SaveDialogs.size(), 2);
        QCOMPARE(Desktop->SaveDialogs[1].StartFile,
                 dir.filePath(QStringLiteral("a/corbalin-cards-names-2027-01-02.txt")));
        // A reading opened elsewhere moves the folder there.
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral("b/oud.txt")), "1 2\n"));
        Desktop->OpenAnswer = dir.filePath(QStringLiteral("b/oud.txt"));
        Key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Form->Cell(1)->text(), QStringLiteral("2"));
        Desktop->SaveAnswer.clear(); // cancelled
        Key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Desktop->SaveDialogs[2].StartFile,
                 dir.filePath(QStringLiteral("b/corbalin-cards-names-2027-01-02.txt")));
        Key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Desktop->OpenFolders.last(), dir.filePath(QStringLiteral("b")));
    }

    // The real desktop keeps the folder of the readings in the program's settings, on disk.
    void theReadingFolderIsKeptInTheSettings() {
        QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("Miravox"));
        {
            TSystemDesktop session;
            QCOMPARE(session.ReadingFolder(), QString());
            session.SetReadingFolder(QStringLiteral("/srv/leggingen"));
        }
        const QString next = TSystemDesktop().ReadingFolder();
        QCoreApplication::setApplicationName(name);
        QCOMPARE(next, QStringLiteral("/srv/leggingen"));
        QVERIFY(ReadBytes(settings.filePath(QStringLiteral("kaartlegging/Miravox.conf")))
                    .contains("/srv/leggingen"));
    }

    // A wrong file is told as FILE:LINE:COLUMN: message, in Dutch; the grid and the kind stay as they were.
    void openRefusesWrongFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("above the deck") << QByteArray("# kind: cards-table\n1 2\n3 99\n")
                                        << QStringLiteral(":3:3: kaart 99 is hoger dan de hoogste kaart 36");
        QTest::newRow("not a number")
            << QByteArray("1 x\n") << QStringLiteral(":1:3: 'x' is geen kaartnummer");
        QTest::newRow("unknown kind") << QByteArray("1\n# kind: no-such-kind\n")
                                      << QStringLiteral(":2:1: onbekende soort code 'no-such-kind'");
        QTest::newRow("invalid UTF-8") << QByteArray("1 \xFF\n") << QStringLiteral(":1:3: ongeldige UTF-8");
        QTest::newRow("a long number")
            << QByteArray("1 " + QByteArray(30, '5') + "\n")
            << QStringLiteral(":1:3: '555555555555555555555555...' (afgekapt, 30 tekens "
                              "in totaal) heeft meer dan twee cijfers");
    }
    void openRefusesWrongFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("fout.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        Open(QStringLiteral("Corbalin"));
        ClickAndType(0, QStringLiteral("7"));
        const TSpreadGrid before = Form->Model().Grid;
        const int kind = Form->Model().SelectedItem;
        Desktop->OpenAnswer = file;
        Key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Desktop->Errors.size(), 1);
        QCOMPARE(Desktop->Errors[0].Text, QDir::toNativeSeparators(file) + message);
        QVERIFY(Form->Model().Grid == before);
        QCOMPARE(Form->Model().SelectedItem, kind);
        CheckCellsShowModel();
        // A cancelled dialog does nothing.
        Desktop->OpenAnswer.clear();
        Key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(Desktop->Errors.size(), 1);
    }

    // A FIFO named as a reading, or lying where the kept grid is, is refused before it is opened:
    // the window would wait for a writer for good.
    void aFifoIsNotOpened_data() {
        QTest::addColumn<bool>("kept");
        QTest::newRow("Ctrl+O") << false;
        QTest::newRow("kept grid, Ctrl+Shift+R") << true;
    }
    void aFifoIsNotOpened() {
        QFETCH(bool, kept);
        QTemporaryDir dir;
        Open(QStringLiteral("Corbalin"));
        const QString path =
            kept ? KeptGridPath(Desktop->KeptFolder) : dir.filePath(QStringLiteral("pijp.txt"));
        const TFifoPeer fifo(path);
        QVERIFY(fifo.Made);
        ClickAndType(0, QStringLiteral("7"));
        const TSpreadGrid before = Form->Model().Grid;
        Desktop->OpenAnswer = path;
        Key(kept ? Qt::Key_R : Qt::Key_O,
            kept ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        QCOMPARE(Desktop->Errors.size(), 1);
        QCOMPARE(Desktop->Errors[0].Text,
                 QDir::toNativeSeparators(path) + QStringLiteral(": Dit is geen bestand."));
        QVERIFY(Form->Model().Grid == before);
        CheckCellsShowModel();
    }

    // The window and the command line read a spread file by one rule: the same file gives the same
    // grid and kind at both doors, or a fault at the same place of the file at both.
    void windowAndCommandLineReadAlike_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        const QByteArray twelve = QByteArray("1 2\n").repeated(12);
        const QList<std::tuple<const char*, const char*, QByteArray, bool>> cases = {
            {"kind note", "Miravox", "# kind: twelve-houses\n0 5 .\n\n. 78\n", true},
            {"mark, CR LF, comments", "Ludaven", "\xEF\xBB\xBF# program: Ludaven\r\n1 0\r\n  # x\r\n. 52\r\n",
             true},
            {"no kind note", "Corbalin", "36 35 .\n", true},
            {"unknown kind", "Corbalin", "1 2\n# kind: twelve-houses\n", false},
            {"card above the deck", "Corbalin", "# kind: cards-table\n1 37\n", false},
            {"thirteen rows", "Ludaven", twelve + "3\n", false},
            {"invalid UTF-8", "Miravox", "1 \xFF\n", false},
            {"line too long", "Ludaven", QByteArray(kMaxSpreadLineBytes + 1, ' '), false},
        };
        for (const auto& [name, edition, bytes, read] : cases)
            QTest::newRow(name) << QString::fromLatin1(edition) << bytes << read;
    }
    void windowAndCommandLineReadAlike() {
        QFETCH(QString, edition);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("legging.txt"));
        QFile spread(file);
        QVERIFY(spread.open(QIODevice::WriteOnly));
        spread.write(bytes);
        spread.close();

        Open(edition);
        ClickAndType(0, QStringLiteral("7"));
        const TSpreadGrid before = Form->Model().Grid;
        const int kindBefore = Form->Model().SelectedItem;
        QCOMPARE(Form->OpenReadingFile(file), read);

        // The command line, with the window's kind where the file names none.
        const TOutputProfile& profile = EditionNamed(edition).Profile();
        QStringList args = {QStringLiteral("--grid"), file, QStringLiteral("--time"),
                            QStringLiteral("2024-03-05T09:07:03")};
        if (!bytes.contains("# kind:"))
            args << QStringLiteral("--kind") << profile.KindItems[size_t(kindBefore)].CliName();
        FILE* out = tmpfile();
        FILE* err = tmpfile();
        const int status = RunCommandLine(args, EditionNamed(edition), out, err, stdin);
        const QByteArray printed = ReadStream(out), told = ReadStream(err);

        if (read) {
            QVERIFY(Desktop->Errors.isEmpty());
            QCOMPARE(status, 0);
            const TOutput windowCode =
                SpreadCode(Form->Model().Grid, EditionNamed(edition), Form->Model().SelectedKind(),
                           QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3), Qt::UTC));
            QCOMPARE(windowCode.Text.toUtf8(), printed);
            return;
        }
        QCOMPARE(status, 2);
        QVERIFY(printed.isEmpty());
        QVERIFY(Form->Model().Grid == before);
        QCOMPARE(Form->Model().SelectedItem, kindBefore);
        QCOMPARE(Desktop->Errors.size(), 1);
        // "FILE:LINE:COLUMN: " at both doors; the message then in each door's language.
        const QString windowPlace = Desktop->Errors[0].Text.section(u' ', 0, 0);
        QVERIFY2(windowPlace.count(u':') == 3, qPrintable(Desktop->Errors[0].Text));
        QCOMPARE(QString::fromUtf8(told).section(u' ', 0, 0), windowPlace);
    }

    // Ctrl+R fills the card backs with different cards not yet in the grid, as one step to undo.
    void drawFillsTheCardBacks_data() { AddEditionRows(); }
    void drawFillsTheCardBacks() {
        QFETCH(QString, edition);
        Open(edition);
        const int maxCard = EditionNamed(edition).MaxCardNumber();
        ClickAndType(0, QStringLiteral("0"));
        ClickAndType(1, QStringLiteral("3"));
        ClickAndType(2, QStringLiteral("0"));
        ClickAndType(20, QStringLiteral("0"));
        const TSpreadGrid shaped = Form->Model().Grid;
        QMenu* menu = OpenCellMenu(20);
        QVERIFY(menu);
        QVERIFY(Entry(menu, QStringLiteral("Kaarten trekken"))->isEnabled());
        menu->close();
        Key(Qt::Key_R, Qt::ControlModifier);
        QVERIFY(Desktop->Errors.isEmpty());
        QSet<int> cards;
        for (int cell : {0, 1, 2, 20}) {
            const int card = Form->Cell(cell)->text().toInt();
            QVERIFY(card >= 1 && card <= maxCard);
            cards.insert(card);
            QCOMPARE(Form->Model().Grid.Cells[size_t(cell)].Colour, TCellColour::clYellow);
        }
        QCOMPARE(cards.size(), 4);
        QCOMPARE(Form->Cell(1)->text(), QStringLiteral("3"));
        CheckCellsShowModel();
        menu = OpenCellMenu(20);
        QVERIFY2(!Entry(menu, QStringLiteral("Kaarten trekken"))->isEnabled(), "no card back left");
        menu->close();
        Key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Form->Model().Grid == shaped);
    }

    // More card backs than cards: the last ones keep their 0, and the window says how many.
    void drawTellsWhatCouldNotBeDrawn() {
        Open(QStringLiteral("Corbalin"));
        ClickAndTypeInto(Find<QLineEdit>("edRij"), QStringLiteral("5"));
        ClickAndTypeInto(Find<QLineEdit>("edKol"), QStringLiteral("8"));
        QTest::mouseClick(Find<QAbstractButton>("btVullen"), Qt::LeftButton);
        QCOMPARE(Form->Cell(4 * 12 + 7)->text(), QStringLiteral("0"));
        Form->Cell(0)->setFocus();
        Key(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(Desktop->Errors.size(), 1);
        QCOMPARE(Desktop->Errors[0].Text,
                 QStringLiteral("4 kaarten konden niet getrokken worden: er zijn niet genoeg kaarten over."));
        for (int column = 4; column < 8; ++column)
            QCOMPARE(Form->Cell(4 * 12 + column)->text(), QStringLiteral("0"));
        QCOMPARE(Form->Cell(4 * 12 + 3)->text().toInt() > 0, true);
    }

    // A card laid reversed in the window, by "r" after its number and by Ctrl+T: orange, undone as a
    // step of its own, and in every kind of the edition the code the core gives for "13r", its picture
    // turned (the core's tests show the command line gives the same).
    void reversedCardsInEveryKind_data() { AddEditionRows(); }
    void reversedCardsInEveryKind() {
        QFETCH(QString, edition);
        Open(edition);
        ClickAndType(0, QStringLiteral("5"));
        ClickAndType(1, QStringLiteral("13r"));
        QCOMPARE(Form->Cell(1)->text(), QStringLiteral("13r"));
        QCOMPARE(Form->Model().Grid.Cells[1].Colour, TCellColour::clWebOrange);
        ClickAndType(12, QStringLiteral("0r"));
        // A card back has no reversed side.
        QCOMPARE(Form->Cell(12)->text(), QStringLiteral("0"));
        ClickAndType(13, QStringLiteral("13"));
        Key(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(Form->Cell(13)->text(), QStringLiteral("13r"));
        Key(Qt::Key_Z, Qt::ControlModifier);
        // Turning over is a step of its own.
        QCOMPARE(Form->Cell(13)->text(), QStringLiteral("13"));
        ClickAndType(14, QStringLiteral("123"));
        // A number keeps two digits.
        QCOMPARE(Form->Cell(14)->text(), QStringLiteral("12"));
        CheckCellsShowModel();

        TSpreadGrid expected;
        for (const auto& [cell, text] : {std::pair{0, "5"}, {1, "13r"}, {12, "0"}, {13, "13"}, {14, "12"}})
            expected.Cells[size_t(cell)].Text = QString::fromLatin1(text);
        const TEdition& cards = EditionNamed(edition);
        const std::vector<TKindItem>& items = cards.Profile().KindItems;
        for (size_t item = 0; item < items.size(); ++item) {
            Desktop->Answers = {false};
            QTest::mouseClick(
                Form->findChild<QAbstractButton*>(QStringLiteral("RadioGroup1_item%1").arg(item)),
                Qt::LeftButton);
            QTest::keyClick(Form->Cell(0), Qt::Key_Return);
            const QString code = QGuiApplication::clipboard()->text();
            QCOMPARE(code, SpreadCode(expected, cards, items[item].Kind, Desktop->Clock).Text);
            QVERIFY2(code.contains(cards.Deck().ReversedImages[13]), qPrintable(items[item].CliName()));
        }
        QTest::mouseClick(Form->Control(TControlRole::NamesText), Qt::LeftButton);
        QVERIFY(QGuiApplication::clipboard()->text().contains(
            cards.Deck().CardNames[5] + QStringLiteral(" - ") + cards.Deck().CardNames[13] +
            QStringLiteral(" (omgekeerd)\r\n")));
    }

    // "Omgekeerd" on a cell's menu turns that cell's card, wherever the focus is; a cell without a card
    // has nothing to turn.
    void turnOverFromTheMenu() {
        Open(QStringLiteral("Miravox"));
        ClickAndType(3, QStringLiteral("78"));
        ClickAndType(5, QStringLiteral("0"));
        QMenu* menu = OpenCellMenu(3);
        QVERIFY(menu);
        QVERIFY(Entry(menu, QStringLiteral("Omgekeerd"))->isEnabled());
        Entry(menu, QStringLiteral("Omgekeerd"))->trigger();
        menu->close();
        QCOMPARE(Form->Cell(3)->text(), QStringLiteral("78r"));
        QCOMPARE(Form->Cell(5)->text(), QStringLiteral("0"));
        CheckCellsShowModel();
        for (int cell : {5, 6}) {
            menu = OpenCellMenu(cell);
            QVERIFY(menu);
            QVERIFY2(!Entry(menu, QStringLiteral("Omgekeerd"))->isEnabled(),
                     qPrintable(QString::number(cell)));
            menu->close();
        }
    }

    // "Kaarten trekken, ook omgekeerd" (Ctrl+Alt+R) draws as Ctrl+R does and turns cards over.
    void drawReversedFromTheMenu() {
        Open(QStringLiteral("Miravox"));
        ClickAndTypeInto(Find<QLineEdit>("edRij"), QStringLiteral("6"));
        ClickAndTypeInto(Find<QLineEdit>("edKol"), QStringLiteral("6"));
        QTest::mouseClick(Find<QAbstractButton>("btVullen"), Qt::LeftButton);
        const TSpreadGrid shaped = Form->Model().Grid;
        QMenu* menu = OpenCellMenu(0);
        QVERIFY(menu);
        QAction* entry = Entry(menu, QStringLiteral("Kaarten trekken, ook omgekeerd"));
        QVERIFY(entry && entry->isEnabled());
        entry->trigger();
        menu->close();
        QSet<int> cards;
        int reversed = 0;
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 6; ++column) {
                const TCell& cell = Form->Model().Grid.Cells[size_t(row * 12 + column)];
                const std::optional<TCellCard> card = CellCard(cell.Text);
                QVERIFY(card && card->Number >= 1 && card->Number <= 78);
                cards.insert(card->Number);
                reversed += card->Reversed;
                QCOMPARE(cell.Colour, card->Reversed ? TCellColour::clWebOrange : TCellColour::clYellow);
            }
        }
        QCOMPARE(cards.size(), 36);
        // Each of the 36 lies reversed with a chance of one half: all alike happens once in 2^35.
        QVERIFY(reversed > 0 && reversed < 36);
        CheckCellsShowModel();
        Key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(Form->Model().Grid == shaped);
        Key(Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(Form->Model().Grid != shaped);
    }

    // "Legpatroon" lays a common spread's card backs and selects its kind, one step to undo.
    void layPatternFromTheMenu_data() { AddEditionRows(); }
    void layPatternFromTheMenu() {
        QFETCH(QString, edition);
        Open(edition);
        const std::vector<TLayPattern>& patterns = EditionNamed(edition).Profile().LayPatterns;
        QVERIFY(!patterns.empty());
        for (const TLayPattern& pattern : patterns) {
            ClickAndType(143, QStringLiteral("1"));
            const TSpreadGrid before = Form->Model().Grid;
            QMenu* menu = OpenCellMenu(143);
            QVERIFY(menu);
            QAction* sub = Entry(menu, QStringLiteral("Legpatroon"));
            QVERIFY(sub && sub->menu());
            QAction* entry = Entry(sub->menu(), pattern.Name);
            QVERIFY2(entry, qPrintable(pattern.Name));
            entry->trigger();
            menu->close();
            QVERIFY(Form->Model().Grid == LaidPattern(pattern));
            const int item = EditionNamed(edition).Profile().IndexOf(pattern.Kind);
            QCOMPARE(Form->Model().SelectedItem, item);
            QVERIFY(Form->findChild<QAbstractButton*>(QStringLiteral("RadioGroup1_item%1").arg(item))
                        ->isChecked());
            CheckCellsShowModel();
            Key(Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(Form->Model().Grid == before);
        }
    }

    // A file dropped onto a cell or onto the window opens as Ctrl+O does.
    void droppedFileOpens() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("gesleept.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("# kind: cards-table\n. 9 10\n");
        out.close();
        Open(QStringLiteral("Ludaven"));
        for (QWidget* target : {static_cast<QWidget*>(Form->Cell(30)), static_cast<QWidget*>(Form.get())}) {
            ClickAndType(1, QStringLiteral("4"));
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file)});
            data.setText(QUrl::fromLocalFile(file).toString());
            QDragEnterEvent enter(QPoint(3, 3), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(3, 3), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            QCOMPARE(Form->Cell(1)->text(), QStringLiteral("9"));
            QCOMPARE(Form->Cell(2)->text(), QStringLiteral("10"));
            QVERIFY2(Form->Cell(30)->text().isEmpty(), "no text pasted into the cell");
        }
        QVERIFY(Desktop->Errors.isEmpty());
    }

    void keptForTheNextSession_data() { AddEditionRows("byMenu", {{"by key", false}, {"by menu", true}}); }
    void keptForTheNextSession() {
        QFETCH(QString, edition);
        QFETCH(bool, byMenu);
        Open(edition);
        ClickAndType(0, QStringLiteral("25"));
        ClickAndType(13, QStringLiteral("0"));
        ClickAndType(143, QStringLiteral("36"));
        const TSpreadGrid laid = Form->Model().Grid;
        QTest::keyClick(Form->Cell(143), Qt::Key_Escape);
        QVERIFY(!Form->isVisible());
        QVERIFY(QFile::exists(KeptGridPath(Desktop->KeptFolder)));

        // The next session starts empty and brings the last grid back on request.
        Open(edition);
        QCOMPARE(Form->Model().Grid, TSpreadGrid{});
        ClickAndType(50, QStringLiteral("4"));
        if (byMenu) {
            QMenu* menu = OpenCellMenu(50);
            QVERIFY(menu);
            QAction* restore = Entry(menu, QStringLiteral("Vorige legging terughalen"));
            QVERIFY(restore && restore->isEnabled());
            restore->trigger();
            menu->close();
        } else {
            Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QCOMPARE(Form->Model().Grid, laid);
        CheckCellsShowModel();
        QCOMPARE(Form->Cell(0)->text(), QStringLiteral("25"));
        QVERIFY(Desktop->Errors.isEmpty());
        // Bringing it back is a step of its own.
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Form->Cell(0)->text(), QString());
        QCOMPARE(Form->Cell(50)->text(), QStringLiteral("4"));
    }

    // The help window shows the edition's help text as designed, then the keys of README's key table.
    void helpWindowListsTheKeys_data() { AddEditionRows(); }
    void helpWindowListsTheKeys() {
        QFETCH(QString, edition);
        Open(edition);
        QFile readme(BuildPaths::SourceFolder() + QStringLiteral("/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(readme.readAll()).split(u'\n');
        const qsizetype header = lines.indexOf(QStringLiteral("| key | menu entry | what it does |"));
        QVERIFY(header >= 0);
        QStringList keys;
        for (qsizetype i = header + 2; i < lines.size() && lines[i].startsWith(u'|'); ++i)
            keys += lines[i].section(u'|', 1, 1).trimmed();
        QVERIFY(keys.contains(QStringLiteral("Ctrl+Enter")));

        const QString designed = EditionNamed(edition).Profile().HelpLines.join(u'\n');
        const QString shown = Form->FormHelp()->Memo1->toPlainText();
        QVERIFY(shown.startsWith(designed + u'\n'));
        QStringList listed;
        for (const QString& line : shown.mid(designed.size()).split(u'\n'))
            if (line.startsWith(QStringLiteral("  Ctrl")))
                listed += line.trimmed().section(QStringLiteral("  "), 0, 0);
        QCOMPARE(listed, keys);
    }

    // The kind chosen when the window closed comes back with the grid, without its preset's question.
    void keptGridKeepsItsKind_data() { AddEditionRows(); }
    void keptGridKeepsItsKind() {
        QFETCH(QString, edition);
        Open(edition);
        const QList<QRadioButton*> items = Form->findChildren<QRadioButton*>();
        QVERIFY(items.size() > 2);
        // The last kind but one (Corbalin: the Grand Tableau), not the first, which a window starts with.
        const int item = int(items.size()) - 2;
        Desktop->Answers = {false};
        QTest::mouseClick(items[item], Qt::LeftButton);
        QVERIFY(items[item]->isChecked());
        ClickAndType(0, QStringLiteral("5"));
        ClickAndType(13, QStringLiteral("0"));
        const TSpreadGrid laid = Form->Model().Grid;
        QTest::keyClick(Form->Cell(13), Qt::Key_Escape);

        Open(edition);
        QCOMPARE(Form->Model().SelectedItem, 0);
        const qsizetype questions = Desktop->Questions.size();
        Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(Desktop->Errors.isEmpty(), qPrintable(Desktop->Errors.value(0).Text));
        QCOMPARE(Form->Model().Grid, laid);
        QCOMPARE(Form->Model().SelectedItem, item);
        QVERIFY(Form->findChildren<QRadioButton*>()[item]->isChecked());
        QCOMPARE(Desktop->Questions.size(), questions);
        // The kept grid names its kind for the command line too.
        QVERIFY(ReadBytes(KeptGridPath(Desktop->KeptFolder))
                    .contains("\n# kind: " +
                              EditionNamed(edition).Profile().KindItems[size_t(item)].CliName().toUtf8() +
                              "\n"));
    }

    // A data folder in which the grid cannot be kept is told as soon as the window opens, in a notice
    // that stops nothing: at closing it would be too late.
    void anUnkeepableDataFolderIsToldAtOnce_data() {
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<QString>("says"); // after the kept grid's name; empty: no notice
        QTest::newRow("a folder that can be written") << ""
                                                      << "";
        QTest::newRow("XDG_DATA_HOME is a file") << "file"
                                                 << ". De map kan niet gemaakt worden.";
        QTest::newRow("the kept grid is a folder") << "folder"
                                                   << ". Dit is geen gewoon bestand.";
        QTest::newRow("the kept grid is read-only") << "read-only"
                                                    << ". Het bestand is alleen-lezen.";
    }
    void anUnkeepableDataFolderIsToldAtOnce() {
        QFETCH(QString, spoil);
        QFETCH(QString, says);
        Desktop = std::make_unique<TFakeDesktop>();
        const QString kept = KeptGridPath(Desktop->KeptFolder);
        if (spoil == u"file") {
            QVERIFY(WriteBytes(Desktop->Home.filePath(QStringLiteral("data")), "x"));
            Desktop->KeptFolder = Desktop->Home.filePath(QStringLiteral("data/Corbalin"));
        } else if (spoil == u"folder") {
            QVERIFY(QDir().mkdir(kept));
        } else if (spoil == u"read-only") {
            QVERIFY(WriteBytes(kept, "1\n"));
            QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        Open(QStringLiteral("Corbalin"));
        if (says.isEmpty()) {
            QVERIFY2(Desktop->Notices.isEmpty(), qPrintable(Desktop->Notices.value(0).Text));
            return;
        }
        QCOMPARE(Desktop->Notices.size(), 1);
        QCOMPARE(Desktop->Notices[0].Title, QStringLiteral("Corbalin"));
        QCOMPARE(Desktop->Notices[0].Text,
                 QStringLiteral("Bij het sluiten kan de legging niet bewaard worden in \"%1\"")
                         .arg(QDir::toNativeSeparators(KeptGridPath(Desktop->KeptFolder))) +
                     says);
        // Nothing waits for an answer: the grid takes cards, and Esc closes without a word more.
        QVERIFY(Desktop->Errors.isEmpty() && Desktop->Questions.isEmpty());
        QCOMPARE(QApplication::focusWidget(), Form->Cell(0));
        QTest::keyClicks(Form->Cell(0), QStringLiteral("25"));
        QCOMPARE(Form->Model().Grid.Cells[0].Text, QStringLiteral("25"));
        QTest::keyClick(Form->Cell(0), Qt::Key_Escape);
        QVERIFY(!Form->isVisible());
        QCOMPARE(Desktop->Notices.size(), 1);
        QVERIFY(Desktop->Errors.isEmpty());
        if (spoil == u"read-only")
            QCOMPARE(ReadBytes(kept), QByteArray("1\n"));
    }

    // The real desktop takes the data folder by Qt's rules, but makes up no home folder: none for an
    // unset HOME (which Qt would take for "/"), none made where HOME names nothing.
    void theDataFolderNeedsAHome_data() {
        QTest::addColumn<QString>("home");     // "-": unset; relative to a folder of the test's
        QTest::addColumn<QString>("dataHome"); // XDG_DATA_HOME, likewise; "-": unset
        QTest::addColumn<QString>("folder");   // the data folder given, relative; "-": none
        QTest::addColumn<QString>("fault");    // why there is none
        QTest::addColumn<QString>("notice");   // what the window says when it opens
        QTest::newRow("HOME") << "home"
                              << "-"
                              << "home/.local/share/Corbalin"
                              << ""
                              << "";
        QTest::newRow("XDG_DATA_HOME") << "-"
                                       << "data"
                                       << "data/Corbalin"
                                       << ""
                                       << "";
        QTest::newRow("HOME unset")
            << "-"
            << "-"
            << "-"
            << "Er is geen thuismap: HOME is niet gezet."
            << "Bij het sluiten kan de legging niet bewaard worden. Er is geen thuismap: "
               "HOME is niet gezet.";
        QTest::newRow("HOME names nothing") << "nonexistent/x"
                                            << "-"
                                            << "-"
                                            << "De thuismap \"%1/nonexistent/x\" bestaat niet."
                                            << "Bij het sluiten kan de legging niet bewaard worden. De "
                                               "thuismap \"%1/nonexistent/x\" bestaat niet.";
        QTest::newRow("XDG_DATA_HOME is a file") << "home"
                                                 << "file"
                                                 << "file/Corbalin"
                                                 << ""
                                                 << "Bij het sluiten kan de legging niet bewaard worden in "
                                                    "\"%1/file/Corbalin/vorige-legging.txt\". De "
                                                    "map kan niet gemaakt worden.";
    }
    void theDataFolderNeedsAHome() {
        QFETCH(QString, home);
        QFETCH(QString, dataHome);
        QFETCH(QString, folder);
        QFETCH(QString, fault);
        QFETCH(QString, notice);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("home")));
        QVERIFY(WriteBytes(root.filePath(QStringLiteral("file")), "x"));
        THomeEnvironment environment(root.path(), home, dataHome, QStringLiteral("Corbalin"));

        // A desktop that records its notice, so that the test can read it.
        class TNoticedDesktop : public TSystemDesktop {
        public:
            void ShowNotice(QWidget*, const QString&, const QString& text) override { Notices << text; }
            QStringList Notices;
        } desktop;
        const TDataFolder data = desktop.DataFolder();
        auto window =
            std::make_unique<TMyForm>(LenormandEdition(), WindowProfileOf(LenormandEdition()), desktop);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::keyClicks(window->Cell(0), QStringLiteral("7"));
        window->close();
        window.reset();

        environment.Restore();

        QCOMPARE(data.Path, folder == u"-" ? QString() : root.filePath(folder));
        QCOMPARE(data.Fault, fault.contains(u'%') ? fault.arg(root.path()) : fault);
        QCOMPARE(desktop.Notices,
                 notice.isEmpty() ? QStringList()
                                  : QStringList{notice.contains(u'%') ? notice.arg(root.path()) : notice});
        // The home folder that HOME names is not made, nor anything in "/".
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("nonexistent"))));
        if (!data.Path.isEmpty() && notice.isEmpty())
            QCOMPARE(ReadBytes(KeptGridPath(data.Path)).contains("\n7\n"), true);
    }

    // The notice of the real desktop neither blocks the window nor takes its keyboard.
    void theNoticeStopsNothing() {
        Open(QStringLiteral("Ludaven"));
        TSystemDesktop desktop;
        desktop.ShowNotice(Form.get(), QStringLiteral("Ludaven"), QStringLiteral("Let op."));
        QMessageBox* box = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QMessageBox*>(widget); shown && shown->isVisible())
                box = shown;
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Let op."));
        QCOMPARE(box->windowModality(), Qt::NonModal);
        QVERIFY(box->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTest::keyClicks(Form->Cell(0), QStringLiteral("3"));
        QCOMPARE(Form->Cell(0)->text(), QStringLiteral("3"));
        QPointer<QMessageBox> closed(box);
        box->close();
        QTRY_VERIFY(closed.isNull());
    }

    // A start with a kept grid offers it once, beside the window, and the offer's button brings it back
    // as Ctrl+Shift+R does; a start without one offers nothing.
    void theKeptGridIsOfferedAtStart_data() { AddEditionRows(); }
    void theKeptGridIsOfferedAtStart() {
        QFETCH(QString, edition);
        Open(edition);
        QVERIFY2(Desktop->Offers.isEmpty(), qPrintable(Desktop->Offers.value(0).Text));
        ClickAndType(0, QStringLiteral("7"));
        ClickAndType(20, QStringLiteral("12"));
        const TSpreadGrid laid = Form->Model().Grid;
        Form->close();

        Open(edition);
        QCOMPARE(Desktop->Offers.size(), 1);
        QCOMPARE(Desktop->Offers[0].Title, edition);
        QCOMPARE(Desktop->Offers[0].Text,
                 QStringLiteral("Er is een vorige legging bewaard.|Vorige legging terughalen"));
        QCOMPARE(Form->Model().Grid, TSpreadGrid{});
        QCOMPARE(QApplication::focusWidget(), Form->Cell(0));
        Desktop->OfferActions[0]();
        QCOMPARE(Form->Model().Grid, laid);
        CheckCellsShowModel();
        // Once a start: showing the window again offers nothing more.
        Form->hide();
        Form->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
        QCOMPARE(Desktop->Offers.size(), 1);
        QVERIFY(Desktop->Errors.isEmpty() && Desktop->Notices.isEmpty());
    }

    // The real desktop's offer stops nothing either, and its button does what it offers.
    void theOfferStopsNothingAndItsButtonActs() {
        Open(QStringLiteral("Ludaven"));
        TSystemDesktop desktop;
        int acted = 0;
        desktop.ShowOffer(Form.get(), QStringLiteral("Ludaven"), QStringLiteral("Er is iets."),
                          QStringLiteral("Doen"), [&acted] { ++acted; });
        QMessageBox* box = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QMessageBox*>(widget); shown && shown->isVisible())
                box = shown;
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Er is iets."));
        QCOMPARE(box->windowModality(), Qt::NonModal);
        QVERIFY(box->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTest::keyClicks(Form->Cell(0), QStringLiteral("3"));
        QCOMPARE(Form->Cell(0)->text(), QStringLiteral("3"));
        QAbstractButton* button = nullptr;
        for (QAbstractButton* shown : box->buttons())
            if (shown->text() == QStringLiteral("Doen"))
                button = shown;
        QVERIFY(button);
        QCOMPARE(acted, 0);
        QPointer<QMessageBox> closed(box);
        button->click();
        QCOMPARE(acted, 1);
        QTRY_VERIFY(closed.isNull());
    }

    // A session in which nothing was laid keeps the last spread for the one after it.
    void anEmptySessionKeepsTheLastSpread() {
        Open(QStringLiteral("Corbalin"));
        ClickAndType(0, QStringLiteral("25"));
        Form->close();
        Open(QStringLiteral("Corbalin"));
        QTest::keyClick(Form->Cell(0), Qt::Key_Escape);
        Open(QStringLiteral("Corbalin"));
        Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Form->Cell(0)->text(), QStringLiteral("25"));
    }

    void nothingKeptOrAFaultyFile() {
        Open(QStringLiteral("Miravox"));
        ClickAndType(0, QStringLiteral("5"));
        Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Desktop->Errors.size(), 1);
        QCOMPARE(Desktop->Errors[0].Text, QStringLiteral("Er is geen vorige legging bewaard."));
        QCOMPARE(Form->Cell(0)->text(), QStringLiteral("5"));

        QFile file(KeptGridPath(Desktop->KeptFolder));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1 2\n3 79\n");
        file.close();
        Key(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Desktop->Errors.size(), 2);
        QCOMPARE(Desktop->Errors[1].Title, QStringLiteral("Miravox"));
        QVERIFY2(Desktop->Errors[1].Text.endsWith(
                     QStringLiteral(":2:3: kaart 79 is hoger dan de hoogste kaart 78")),
                 qPrintable(Desktop->Errors[1].Text));
        // The grid stays as it was.
        QCOMPARE(Form->Cell(0)->text(), QStringLiteral("5"));
    }

    // Ctrl+Tab leaves the grid along the controls in the order of the window's list and comes
    // back to the cell it left; Ctrl+Shift+Tab goes the other way.
    void keyboardRoute_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QStringList>("route");
        QTest::newRow("Ludaven")
            << "Ludaven"
            << QStringList{"edRij",      "edKol",    "btVullen",    "btWissen",    "RadioGroup1_item0",
                           "btCopyHtml", "btBewaar", "btCopyNamen", "btCopyTekst", "Memo1",
                           "btHelp"};
        QTest::newRow("Miravox") << "Miravox" << QStringList{"btHelp",     "edRij",    "edKol",
                                                             "btVullen",   "btWissen", "RadioGroup1_item0",
                                                             "CopyCode",   "btBewaar", "btCopyNames",
                                                             "btCopyText", "Memo1"};
        QTest::newRow("Corbalin") << "Corbalin" << QStringList{"btHelp",     "edRij",    "edKol",
                                                               "btVullen",   "btWissen", "RadioGroup1_item0",
                                                               "btCopyHtml", "btBewaar", "btCopyTekst",
                                                               "btCopyNamen"};
    }
    void keyboardRoute() {
        QFETCH(QString, edition);
        QFETCH(QStringList, route);
        Open(edition);
        ClickAndType(30, QStringLiteral("5"));
        for (const QString& name : route) {
            Key(Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
        Key(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), Form->Cell(30));
        for (qsizetype i = route.size() - 1; i >= 0; --i) {
            Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), route[i]);
        }
        Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Form->Cell(30));
        // Back by key selects the cell.
        QCOMPARE(Form->Cell(30)->selectedText(), Form->Cell(30)->text());
    }

    // The route works without a mouse: fill the grid with the keys only.
    void fillWithoutAMouse() {
        Open(QStringLiteral("Ludaven"));
        Key(Qt::Key_Tab, Qt::ControlModifier); // edRij
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        Key(Qt::Key_Tab, Qt::ControlModifier); // edKol
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        Key(Qt::Key_Tab, Qt::ControlModifier); // btVullen
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btVullen"));
        Key(Qt::Key_Space);
        for (int cell : {0, 1, 12, 13})
            QCOMPARE(Form->Cell(cell)->text(), QStringLiteral("0"));
        // Tab stays where it is, on a button as in a cell's neighbours.
        Key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btVullen"));
        // Ctrl+Shift+Tab three times: back in cell 0, ready to type over its 0.
        for (int i = 0; i < 3; ++i)
            Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Form->Cell(0));
        QTest::keyClicks(Form->Cell(0), QStringLiteral("17"));
        QCOMPARE(Form->Cell(0)->text(), QStringLiteral("17"));
    }

    void accessibleNames_data() {
        const TNamedCase<TAccessibleCase> cases[] = {
            {"Ludaven edRij", {"Ludaven", "edRij", "Rijen"}},
            {"Ludaven edKol", {"Ludaven", "edKol", "Kolommen"}},
            {"Miravox edKol", {"Miravox", "edKol", "Kolom"}},
            {"Corbalin edKol", {"Corbalin", "edKol", "Kolom"}},
            {"Miravox btVullen", {"Miravox", "btVullen", "Vullen met 0 waarde"}},
            {"Ludaven btWissen", {"Ludaven", "btWissen", "Wissen"}},
            {"Miravox kinds", {"Miravox", "RadioGroup1", "Maak keuze voor Code:"}},
            {"Corbalin copy", {"Corbalin", "btCopyHtml", "Kopieer Htm > Klembord"}},
            {"Miravox copy", {"Miravox", "CopyCode", "Kopieer Htm > Klembord"}},
            {"Ludaven save", {"Ludaven", "btBewaar", "Bewaar als Htm > Bestand"}},
            {"Miravox names", {"Miravox", "btCopyNames", "Namen als Htm > Clip"}},
            {"Ludaven text", {"Ludaven", "btCopyTekst", "Namen als Tekst"}},
            {"Corbalin help", {"Corbalin", "btHelp", "Help"}},
            {"Ludaven card list", {"Ludaven", "Memo1", "Kaartenlijst"}},
            {"a cell", {"Ludaven", "Cell13", "Rij 2, kolom 2"}},
        };
        AddCaseRows(cases);
    }
    void accessibleNames() {
        QFETCH(TAccessibleCase, data);
        const auto& [edition, name, accessible] = data;
        Open(edition);
        QWidget* control = Find<QWidget>(qPrintable(name));
        QVERIFY(control);
        QCOMPARE(control->accessibleName(), accessible);
    }

    void cardTitleOverTheCell_data() {
        const TNamedCase<TCardTitleCase> cases[] = {
            {"Corbalin 25", {"Corbalin", "25", "25) Ring"}},
            {"Ludaven 40", {"Ludaven", "40", "40) Schoppen 1"}},
            {"Miravox 1", {"Miravox", "1", "1) I De Magi\u00ebr"}},
            {"Miravox 05", {"Miravox", "05", "5) V De Hogepriester"}},
            {"card back", {"Corbalin", "0", "0) Kaartachterkant"}},
        };
        AddCaseRows(cases);
    }
    void cardTitleOverTheCell() {
        QFETCH(TCardTitleCase, data);
        const auto& [edition, card, title] = data;
        Open(edition);
        ClickAndType(26, card);
        QLineEdit* cell = Form->Cell(26);
        // The pointer comes from elsewhere and rests on the cell.
        QTest::mouseMove(Form->Cell(0), QPoint(3, 3));
        QTest::mouseMove(cell, QPoint(6, 6));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), title);
        QToolTip::hideText();

        // The title follows the grid: gone when the cell is emptied, back after an undo.
        QTest::mouseClick(Find<QWidget>("btWissen"), Qt::LeftButton);
        QVERIFY(cell->toolTip().isEmpty());
        QHelpEvent hover(QEvent::ToolTip, QPoint(6, 6), cell->mapToGlobal(QPoint(6, 6)));
        QApplication::sendEvent(cell, &hover);
        QVERIFY(!QToolTip::isVisible());
        Key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cell->toolTip(), title);
    }

    void anEmptyCellHasNoTitle() {
        Open(QStringLiteral("Ludaven"));
        for (int i = 0; i < kCellCount; ++i)
            QVERIFY(Form->Cell(i)->toolTip().isEmpty());
        // A number above the deck disappears, and no title with it.
        ClickAndType(3, QStringLiteral("53"));
        QVERIFY(Form->Cell(3)->toolTip().isEmpty());
    }

    // Qt's own texts speak Dutch: message boxes, the file dialog.
    void qtSpeaksDutch() {
        std::unique_ptr<QMessageBox> question(
            MakeQuestionBox(nullptr, QStringLiteral("Corbalin"), QStringLiteral("?")));
        QCOMPARE(question->button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
        QCOMPARE(question->button(QMessageBox::No)->text(), QStringLiteral("&Nee"));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Opslaan als"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(),
                 QStringLiteral("Zoeken in:"));
        QStringList buttons;
        for (const QPushButton* button : dialog.findChildren<QPushButton*>())
            buttons.append(button->text());
        QVERIFY2(buttons.contains(QStringLiteral("Op&slaan")), qPrintable(buttons.join(u'|')));
        QVERIFY2(buttons.contains(QStringLiteral("Annuleren")), qPrintable(buttons.join(u'|')));
    }
};

QTEST_MAIN(TestKaartjeForgives)
#include "TestKaartjeForgives.moc"
