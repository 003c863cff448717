// The generator windows of the three editions, driven with key and mouse events.

#include "tests/generator_ui/WindowFixture.h"
#include "tests/shared/BuildPaths.h"
#include "tests/shared/CaseTable.h"

#include "generator/core/Assemble.h"
#include "generator/core/CommonKinds.h"
#include "generator/core/Presets.h"
#include "generator/ui/ControlBuilder.h"
#include "generator/ui/Help.h"
#include "generator/ui/Kaartje.h"

#include "editions/lenormand/LenormandEdition.h"
#include "editions/lenormand/YearOverview.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

// Registers TCellColour with Qt's meta-type system, so it can be held in a QVariant like the other
// case fields.
Q_DECLARE_METATYPE(TCellColour)

namespace {
using TCells = std::vector<std::pair<int, QString>>;

// Cells not named in the pairs keep their default text. Each index must lie inside the grid.
TSpreadGrid GridOf(const TCells& cells) {
    TSpreadGrid grid;
    for (const auto& [cell, text] : cells)
        grid.Cells[size_t(cell)].Text = text;
    return grid;
}

// Picks the text a user sees for each kind of widget. Any other widget gives an empty string,
// which a case with no text also matches.
QString ShownText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    return {};
}

QString Clipboard() {
    return QGuiApplication::clipboard()->text();
}
// One expected window frame: the caption, the client size, the smallest and largest height, and
// where cell 0 sits.
struct TWindowFrameCase {
    QString Edition;
    QString Caption;
    QSize Client;
    int MinHeight;
    int MaxHeight;
    QPoint Origin;
};

// One control's expected geometry relative to its parent, its shown text and its tooltip. An empty
// Hint means no tooltip.
struct TControlCase {
    QString Edition;
    QString Name;
    QRect Place;
    QString Text;
    QString Hint;
};

// An invalid Colour means the control's palette is not checked.
struct TControlLookCase {
    QString Edition;
    QString Name;
    QColor Colour;
    bool Bold;
    QString Family;
    int Pixels;
};

struct TRowNumbersCase {
    QString Edition;
    QString Name;
};

struct TTypingCase {
    QString Edition;
    QString Keys;
    QString Text;
    TCellColour Colour;
};

// Rows and Columns are the texts typed into the fill counts. RowsShown is what the row edit shows
// afterwards, and the two ints give the block that must be filled.
struct TFillCase {
    QString Edition;
    QString Rows;
    QString Columns;
    QString RowsShown;
    int FilledRows;
    int FilledColumns;
};

// The text both fill counts must show after the grid is cleared.
struct TClearCase {
    QString Edition;
    QString CountsAfter;
};

struct TSaveSettingsCase {
    QString Edition;
    QString Title;
    QStringList Filters;
    QString Suffix;
};

// The key and its modifiers are stored as ints and cast back to Qt types in the test.
struct TNavigationCase {
    int Start;
    int Key;
    int Modifiers;
    int Expected;
};

} // namespace

// Each test opens a window for an edition through the fixture, drives it with QTest events, and
// checks the widgets, the model and the fake desktop's records.
class TestKaartje : public QObject, private TWindowFixture {
    Q_OBJECT

private:
    // The edition that the open window's model was built with.
    const TEdition& Edition() const { return Form->Model().Edition(); }

    // Kind-selector buttons are named by their index. An index past the last item gives null.
    QAbstractButton* Item(int index) const {
        return Form->findChild<QAbstractButton*>(QStringLiteral("RadioGroup1_item%1").arg(index));
    }

    // Clicks into a cell, selects what it holds and types keys, as a user does.
    void Type(int cell, const QString& keys) {
        // The click makes this cell the current one. selectAll makes the typed keys replace the
        // old text instead of adding to it. keyClicks sends each key through the window's own
        // filtering, just as a user's typing goes.
        QLineEdit* edit = Form->Cell(cell);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }

    void TypeSpread(const TCells& cells) {
        for (const auto& [cell, text] : cells)
            Type(cell, text);
    }

    // The same steps for a fill count or another line edit. The cast assumes a QLineEdit is
    // passed.
    void TypeInto(QWidget* edit, const QString& keys) {
        QTest::mouseClick(edit, Qt::LeftButton);
        qobject_cast<QLineEdit*>(edit)->selectAll();
        QTest::keyClicks(edit, keys);
    }

    // The code the window should produce, built by SpreadCode with the fake desktop's clock, which
    // never moves, so the date and time in a copy are fixed.
    QString ExpectedCode(const TCells& cells, TCodeKind kind) const {
        return SpreadCode(GridOf(cells), Edition(), kind, Desktop->Clock).Text;
    }

private Q_SLOTS:
    // Runs after every test function and every data row, so each one starts with a fresh window.
    void cleanup() { Close(); }

    void windowFrame_data() {
        // edition, caption, client size, least and most height, top left of the grid
        const TWindowFrameCase cases[] = {
            {"Ludaven", "Ludaven vs 2.0", QSize(518, 507), 332, 507, QPoint(36, 32)},
            {"Miravox", "Miravox vs 5.0", QSize(518, 552), 0, 552, QPoint(40, 40)},
            {"Corbalin", "Corbalin vs 5.0", QSize(518, 342), 342, 342, QPoint(40, 40)},
        };
        // Each row is named after its edition.
        AddCaseRows(cases, [](const auto& one) { return one.Edition; });
    }
    void windowFrame() {
        QFETCH(TWindowFrameCase, data);
        const auto& [edition, caption, client, minHeight, maxHeight, origin] = data;
        Open(edition);
        QCOMPARE(Form->windowTitle(), caption);
        QCOMPARE(Form->size(), client);
        QCOMPARE(Form->minimumWidth(), 518);
        QCOMPARE(Form->maximumWidth(), 518);
        QCOMPARE(Form->minimumHeight(), minHeight);
        QCOMPARE(Form->maximumHeight(), maxHeight);
        // Cells are 21 pixels square on a 22-pixel pitch. Cell 13 is row 1, column 1, at (22, 22)
        // from the origin. Cell 143 is row 11, column 11, at 11 × 22 = 242 each way.
        QCOMPARE(Form->Cell(0)->geometry(), QRect(origin, QSize(21, 21)));
        QCOMPARE(Form->Cell(13)->geometry(), QRect(origin + QPoint(22, 22), QSize(21, 21)));
        QCOMPARE(Form->Cell(143)->geometry(), QRect(origin + QPoint(242, 242), QSize(21, 21)));
        // The whole window must fit in the screen's available area.
        QVERIFY(Form->screen()->availableGeometry().contains(Form->geometry()));
    }

    void controls_data() {
        // edition, control, place, shown text, tooltip
        const TControlCase cases[] = {
            {"Ludaven", "edRij", QRect(353, 24, 23, 19), "0", ""},
            {"Ludaven", "btVullen", QRect(322, 45, 116, 22), "Vullen met 0 waarde", "Rijen + Kolommen"},
            {"Ludaven", "btWissen", QRect(442, 45, 53, 22), "Wissen", "Wist alle invoer!"},
            {"Ludaven", "RadioGroup1", QRect(322, 79, 173, 148), "Keuze voor Code:", ""},
            {"Ludaven", "btCopyHtml", QRect(322, 234, 173, 25), "Kopieer Htm > Klembord", ""},
            {"Ludaven", "btBewaar", QRect(322, 263, 173, 25), "Bewaar als Htm > Bestand", ""},
            {"Ludaven", "Label1", QRect(388, 307, 112, 13), "Kopieer naar Klembord:", ""},
            {"Ludaven", "btCopyNamen", QRect(386, 324, 112, 22), "Namen als Htm", ""},
            {"Ludaven", "btCopyTekst", QRect(386, 351, 112, 22), "Namen als Tekst", ""},
            {"Ludaven", "btHelp", QRect(422, 406, 36, 36), "?", ""},
            {"Ludaven", "lbA", QRect(32, 0, 276, 22), " 1  2  3  4  5  6  7  8  9 10 11 12", ""},
            {"Miravox", "lbVert", QRect(10, 33, 21, 280), " 1  2  3  4  5  6  7  8  9 10 11 12", ""},
            {"Miravox", "edRij", QRect(356, 37, 23, 19), "0", "Aantal Rijen"},
            {"Miravox", "edKol", QRect(385, 37, 23, 19), "0", "Aantal Kolommen"},
            {"Miravox", "Label1", QRect(413, 43, 28, 13), "Kolom", ""},
            {"Miravox", "btVullen", QRect(326, 63, 116, 22), " Vullen met 0 waarde ",
             "Vul de cellen met een blanco kaart."},
            {"Miravox", "RadioGroup1", QRect(326, 90, 170, 124), " Maak keuze voor Code: ", ""},
            {"Miravox", "CopyCode", QRect(326, 218, 170, 22), "Kopieer Htm > Klembord", ""},
            {"Miravox", "btCopyNames", QRect(348, 270, 120, 22), "Namen als Htm > Clip", ""},
            {"Miravox", "btCopyText", QRect(348, 294, 120, 22), "Namen als Tekst > Clip", ""},
            {"Miravox", "btHelp", QRect(457, 27, 24, 29), "?", "Help"},
            {"Corbalin", "btVullen", QRect(326, 61, 116, 22), "Vullen met 0 waarde",
             "Aantal Rijen / Kolommen"},
            {"Corbalin", "btCopyHtml", QRect(326, 259, 173, 22), "Kopieer Htm > Klembord", ""},
            {"Corbalin", "btCopyTekst", QRect(37, 312, 120, 22), "Namen als Tekst > Clip", ""},
            {"Corbalin", "btCopyNamen", QRect(187, 312, 120, 22), "Namen als Htm > Clip", ""},
            {"Corbalin", "Label3", QRect(414, 39, 28, 13), "Kolom", ""},
            {"Corbalin", "lbMC", QRect(326, 316, 81, 15), "MagicCard =  ?", ""},
            {"Corbalin", "btHelp", QRect(461, 27, 23, 25), "?", ""},
        };
        // Rows are named by edition and control, so a failure names the control.
        AddCaseRows(cases, [](const auto& one) { return one.Edition + u' ' + one.Name; });
    }
    void controls() {
        QFETCH(TControlCase, data);
        const auto& [edition, name, place, text, hint] = data;
        Open(edition);
        const QWidget* control = Find<QWidget>(qPrintable(name));
        QVERIFY(control);
        // Labels that size themselves may be wider than designed, never elsewhere.
        QCOMPARE(control->pos(), place.topLeft());
        // Position and height are exact for every control, and width is exact for all but labels.
        QCOMPARE(control->height(), place.height());
        if (qobject_cast<const QLabel*>(control))
            QVERIFY(control->width() >= place.width());
        else
            QCOMPARE(control->width(), place.width());
        // ShownText picks the label text, button text, group title or edit text, whichever the
        // control has.
        QCOMPARE(ShownText(control), text);
        QCOMPARE(control->toolTip(), hint);
    }

    void controlLooks_data() {
        // edition, control, text colour (none: the palette's), bold, font family, font pixels
        const TControlLookCase cases[] = {
            {"Ludaven", "lbA", QColor(Qt::red), false, "Tahoma", 19},
            {"Ludaven", "btCopyHtml", QColor(0, 0, 128), true, "Tahoma", 11},
            {"Ludaven", "btBewaar", QColor(0, 0, 128), true, "Tahoma", 11},
            {"Ludaven", "btHelp", QColor(Qt::red), true, "Times New Roman", 32},
            {"Ludaven", "lbUrl", QColor(Qt::blue), false, "Tahoma", 11},
            {"Corbalin", "lbB", QColor(Qt::red), false, "Tahoma", 19},
            {"Corbalin", "btHelp", QColor(Qt::red), true, "Times New Roman", 24},
            {"Corbalin", "lbMC", QColor(), false, "Times New Roman", 13},
            {"Miravox", "CopyCode", QColor(0, 0, 128), true, "Tahoma", 11},
        };
        // Rows are named by edition and control.
        AddCaseRows(cases, [](const auto& one) { return one.Edition + u' ' + one.Name; });
    }
    void controlLooks() {
        QFETCH(TControlLookCase, data);
        const auto& [edition, name, colour, bold, family, pixels] = data;
        Open(edition);
        const QWidget* control = Find<QWidget>(qPrintable(name));
        QVERIFY(control);
        // The family is compared with InstalledFamily of the designed name rather than the name
        // itself.
        QCOMPARE(control->font().family(), InstalledFamily(family));
        QCOMPARE(control->font().pixelSize(), pixels);
        QCOMPARE(control->font().bold(), bold);
        // Labels carry their colour in WindowText and buttons in ButtonText. No colour is checked
        // when the case gives none.
        if (colour.isValid()) {
            const QPalette::ColorRole role =
                qobject_cast<const QLabel*>(control) ? QPalette::WindowText : QPalette::ButtonText;
            QCOMPARE(control->palette().color(role), colour);
        }
    }

    // The fonts the designs name are missing on Linux; the nearest installed ones stand in.
    void fontFallbacks() {
        // The fallback can only be seen where the Liberation fonts are present and none of the
        // designed fonts are, so the test is skipped otherwise.
        if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")) ||
            !QFontDatabase::hasFamily(QStringLiteral("Liberation Serif")))
            QSKIP("the Liberation fonts are not installed");
        if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")) ||
            QFontDatabase::hasFamily(QStringLiteral("Times New Roman")) ||
            QFontDatabase::hasFamily(QStringLiteral("Segoe UI")))
            QSKIP("the designed fonts are installed");
        Open(QStringLiteral("Ludaven"));
        // QFontInfo reports the family actually resolved, not the one the font asked for.
        QCOMPARE(QFontInfo(Form->Cell(0)->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(Find<QWidget>("btHelp")->font()).family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(QFontInfo(Form->FormHelp()->Memo1->font()).family(), QStringLiteral("Liberation Sans"));
    }

    // One row for each edition.
    void nothingCutOff_data() { AddEditionRows(); }
    void nothingCutOff() {
        QFETCH(QString, edition);
        Open(edition);
        // The widest text a cell can hold.
        Form->Cell(0)->setText(QStringLiteral("88"));
        // The longest Magic Card name, in the editions that show it.
        if (edition == QLatin1String("Corbalin")) {
            // Typing 17 and pressing Enter in this edition sets lbMC to the name checked below.
            Type(5, QStringLiteral("17"));
            QTest::keyClick(Form->Cell(5), Qt::Key_Return);
            QCOMPARE(Find<QLabel>("lbMC")->text(), QStringLiteral("MagicCard = 17) Ooievaar"));
        }
        const QRect client = Form->rect();
        // Every visible control outside the help window must show all its text and lie wholly
        // inside the client area. mapTo gives nested controls their place in the form's
        // coordinates.
        for (QWidget* control : Form->findChildren<QWidget*>()) {
            if (control == Form->FormHelp() || Form->FormHelp()->isAncestorOf(control) ||
                !control->isVisible())
                continue;
            QVERIFY2(TextFits(control), qPrintable(control->objectName()));
            const QRect place(control->mapTo(Form.get(), QPoint(0, 0)), control->size());
            QVERIFY2(client.contains(place), qPrintable(control->objectName()));
        }
        // The help window is checked on its own: its close button fits its text, the memo and the
        // button lie inside it, and they do not overlap.
        TFormHelp* help = Form->FormHelp();
        QVERIFY(TextFits(help->btSluit));
        QVERIFY(help->rect().contains(help->btSluit->geometry()));
        QVERIFY(help->rect().contains(help->Memo1->geometry()));
        QVERIFY(!help->Memo1->geometry().intersects(help->btSluit->geometry()));
    }

    // The row numbers beside the grid keep the rows' pitch of 22 pixels, give or take one.
    void rowNumbersFollowTheRows_data() {
        // The row-number label has a different name in each edition.
        const TRowNumbersCase cases[] = {{"Ludaven", "lbB"}, {"Miravox", "lbVert"}, {"Corbalin", "lbB"}};
        AddCaseRows(cases, [](const auto& one) { return one.Edition; });
    }
    void rowNumbersFollowTheRows() {
        QFETCH(TRowNumbersCase, data);
        const auto& [edition, name] = data;
        Open(edition);
        auto* numbers = Find<QLabel>(qPrintable(name));
        QVERIFY(numbers);
        QVERIFY(TextFits(numbers));
        // Made to fit by narrowing, not by a smaller font, which would shorten the lines.
        QCOMPARE(numbers->font().pixelSize(), 19);
        // A line spacing within one pixel of 22 keeps each number beside its row of cells.
        QVERIFY(qAbs(numbers->fontMetrics().lineSpacing() - 22) <= 1);
        // Twelve lines, one number each.
        const QRect lines = numbers->fontMetrics().boundingRect(QRect(0, 0, numbers->width(), 1000),
                                                                Qt::TextWordWrap, numbers->text());
        QCOMPARE(lines.height() / numbers->fontMetrics().lineSpacing(), 12);
    }

    void kindItems_data() { AddEditionRows(); }
    void kindItems() {
        QFETCH(QString, edition);
        Open(edition);
        // There is one radio button for each kind item, with the item's text in the same order,
        // and item 0 is checked at the start.
        const std::vector<TKindItem>& items = Edition().Profile().KindItems;
        QCOMPARE(Find<QGroupBox>("RadioGroup1")->findChildren<QRadioButton*>().size(),
                 qsizetype(items.size()));
        for (size_t i = 0; i < items.size(); ++i)
            QCOMPARE(Item(int(i))->text(), items[i].Text);
        QVERIFY(Item(0)->isChecked());
        // The card-list memo exists only when the edition's profile has card-list lines, and it
        // then shows them one a line.
        auto* memo = qobject_cast<QPlainTextEdit*>(Form->Control(TControlRole::CardList));
        if (Edition().Profile().CardListLines.isEmpty()) {
            QVERIFY(!memo);
        } else {
            QVERIFY(memo);
            QCOMPARE(memo->toPlainText(), Edition().Profile().CardListLines.join(u'\n'));
        }
    }

    void focusInFirstCellAtStart() {
        Open(QStringLiteral("Ludaven"));
        // At the start both the keyboard focus and the model's current cell are on cell 0. Right
        // then moves to cell 1.
        QCOMPARE(QApplication::focusWidget(), Form->Cell(0));
        QCOMPARE(Form->Model().CurrentCell, 0);
        QTest::keyClick(Form->Cell(0), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), Form->Cell(1));
    }

    // Trace for "53" with a deck of 52: "5" is kept, then "53" is above the deck, so the cell is
    // emptied and turns clWindow. In "123" the third digit is dropped. "0" and "00" are the card
    // back in money green, and a leading zero as in "05" stays as typed.
    void typing_data() {
        // edition, keys typed, text shown, cell colour
        const TNamedCase<TTypingCase> cases[] = {
            {"letters and signs are dropped", {"Ludaven", "a4-x ", "4", TCellColour::clYellow}},
            {"two digits at most", {"Ludaven", "123", "12", TCellColour::clYellow}},
            {"53 above the deck of 52", {"Ludaven", "53", "", TCellColour::clWindow}},
            {"52 the last card", {"Ludaven", "52", "52", TCellColour::clYellow}},
            {"0 the card back", {"Ludaven", "0", "0", TCellColour::clMoneyGreen}},
            {"79 above the deck of 78", {"Miravox", "79", "", TCellColour::clWindow}},
            {"78 the last tarot card", {"Miravox", "78", "78", TCellColour::clYellow}},
            {"3 then 7 above the deck of 36", {"Corbalin", "37", "", TCellColour::clWindow}},
            {"36 the last Lenormand card", {"Corbalin", "36", "36", TCellColour::clYellow}},
            {"00 is the card back", {"Corbalin", "00", "00", TCellColour::clMoneyGreen}},
            {"05 is card 5", {"Corbalin", "05", "05", TCellColour::clYellow}},
        };
        AddCaseRows(cases);
    }
    void typing() {
        QFETCH(TTypingCase, data);
        const auto& [edition, keys, text, colour] = data;
        Open(edition);
        // The shown text, the cell's colour and the model's text must agree, and no error dialog
        // may appear.
        Type(20, keys);
        QCOMPARE(Form->Cell(20)->text(), text);
        QCOMPARE(Form->Cell(20)->palette().color(QPalette::Base), Form->CellColour(colour));
        QCOMPARE(Form->Model().Grid.Cells[20].Text, text);
        CheckCellsShowModel();
        QVERIFY(Desktop->Errors.isEmpty());
    }

    // A number above the deck disappears the moment its second digit is typed.
    void eraseAboveDeckAtOnce() {
        Open(QStringLiteral("Corbalin"));
        QLineEdit* cell = Form->Cell(3);
        QTest::mouseClick(cell, Qt::LeftButton);
        // "3" alone is a card, shown yellow. Adding "7" makes 37, above the deck of 36, which
        // empties the cell at once.
        QTest::keyClick(cell, Qt::Key_3);
        QCOMPARE(cell->text(), QStringLiteral("3"));
        QCOMPARE(cell->palette().color(QPalette::Base), Form->CellColour(TCellColour::clYellow));
        QTest::keyClick(cell, Qt::Key_7);
        QCOMPARE(cell->text(), QString());
        QCOMPARE(cell->palette().color(QPalette::Base), Form->CellColour(TCellColour::clWindow));
    }

    void aquaCellKeepsItsValue() {
        Open(QStringLiteral("Ludaven"));
        // The queued Yes accepts item 5's question, so the circle pattern is drawn. Its centre
        // cell then keeps "99", above the deck of 52, and stays aqua.
        Desktop->Answers = {true};
        QTest::mouseClick(Item(5), Qt::LeftButton);
        Type(kCircleCentre, QStringLiteral("99"));
        QCOMPARE(Form->Cell(kCircleCentre)->text(), QStringLiteral("99"));
        QCOMPARE(Form->Cell(kCircleCentre)->palette().color(QPalette::Base),
                 Form->CellColour(TCellColour::clAqua));
        CheckCellsShowModel();
    }

    void navigation_data() {
        // the cell, the key with its modifiers, the cell it moves to
        const int none = Qt::NoModifier;
        // Rows are twelve cells wide. Down adds 12 and Up takes 12 away, and Right or Left past a
        // row's end wraps to the next or the previous row. Shift+Tab moves forward like Tab. At
        // the edges nothing moves: Up in row 1, Down in row 12 (139 = 11 × 12 + 7), Left in cell
        // 0, Right or Tab in cell 143.
        const TNamedCase<TNavigationCase> cases[] = {
            {"Down", {0, Qt::Key_Down, none, 12}},
            {"Up", {30, Qt::Key_Up, none, 18}},
            {"Right", {40, Qt::Key_Right, none, 41}},
            {"Left", {40, Qt::Key_Left, none, 39}},
            {"Right in column 12 to the next row", {11, Qt::Key_Right, none, 12}},
            {"Left in column 1 to the row above", {12, Qt::Key_Left, none, 11}},
            {"Tab", {5, Qt::Key_Tab, none, 6}},
            {"Shift+Tab moves forward", {5, Qt::Key_Backtab, Qt::ShiftModifier, 6}},
            {"Up in row 1", {5, Qt::Key_Up, none, 5}},
            {"Down in row 12", {139, Qt::Key_Down, none, 139}},
            {"Left in the first cell", {0, Qt::Key_Left, none, 0}},
            {"Right in the last cell", {143, Qt::Key_Right, none, 143}},
            {"Tab in the last cell", {143, Qt::Key_Tab, none, 143}},
        };
        AddCaseRows(cases);
    }
    void navigation() {
        QFETCH(TNavigationCase, data);
        const auto& [start, key, modifiers, expected] = data;
        Open(QStringLiteral("Ludaven"));
        // The click sets the model's current cell, which the key then moves from.
        QTest::mouseClick(Form->Cell(start), Qt::LeftButton);
        QCOMPARE(Form->Model().CurrentCell, start);
        // The table stores plain ints, so they are cast back to Qt's key and modifier types here.
        QTest::keyClick(Form->Cell(start), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Form->Model().CurrentCell, expected);
        // Both the model's current cell and the keyboard focus must land on the expected cell.
        QCOMPARE(QApplication::focusWidget(), Form->Cell(expected));
    }

    // Tab moves from the current cell, which a click sets and plain focus changes do not.
    void navigationFollowsClicks() {
        Open(QStringLiteral("Ludaven"));
        QTest::mouseClick(Form->Cell(50), Qt::LeftButton);
        // Down from cell 50 goes to 62. The click on cell 100 then makes Tab go to 101, not to 63.
        QTest::keyClick(Form->Cell(50), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Form->Cell(62));
        QTest::mouseClick(Form->Cell(100), Qt::LeftButton);
        QTest::keyClick(Form->Cell(100), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form->Cell(101));
    }

    void tabStaysInPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("fill rows edit") << "edRij";
        QTest::newRow("card list") << "Memo1";
        QTest::newRow("kind selector") << "RadioGroup1_item2";
    }
    void tabStaysInPlace() {
        QFETCH(QString, name);
        Open(QStringLiteral("Ludaven"));
        // Direct children are tried first. Find is the fallback for controls nested deeper, such
        // as the kind selector's buttons.
        QWidget* control = Form->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        if (!control)
            control = Find<QWidget>(qPrintable(name));
        QVERIFY(control);
        control->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
        const auto* memo = qobject_cast<QPlainTextEdit*>(control);
        // The memo's text is kept so the test can check that Tab inserted nothing.
        const QString before = memo ? memo->toPlainText() : QString();
        QTest::keyClick(control, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control);
        QTest::keyClick(control, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), control);
        if (memo)
            QCOMPARE(memo->toPlainText(), before);
    }

    // "13" rows is more than the grid has and shows as "0", so no row is filled even with 5
    // columns. In the Miravox case the counts 2 and 7 are kept as typed.
    void fillZeros_data() {
        // edition, rows and columns typed, rows shown, rows and columns filled
        const TNamedCase<TFillCase> cases[] = {
            {"3 rows of 12", {"Ludaven", "3", "12", "3", 3, 12}},
            {"12 rows of 1", {"Corbalin", "12", "1", "12", 12, 1}},
            {"13 rows turn into 0", {"Ludaven", "13", "5", "0", 0, 5}},
            {"Miravox keeps its counts", {"Miravox", "2", "7", "2", 2, 7}},
        };
        AddCaseRows(cases);
    }
    void fillZeros() {
        QFETCH(TFillCase, data);
        const auto& [edition, rows, columns, rowsShown, filledRows, filledColumns] = data;
        Open(edition);
        // Cell 140 (row 11, column 8) lies outside every block filled below, and its "9" must be
        // gone after the fill.
        Type(140, QStringLiteral("9"));
        auto* edRij = Find<QLineEdit>("edRij");
        auto* edKol = Find<QLineEdit>("edKol");
        TypeInto(edRij, rows);
        TypeInto(edKol, columns);
        QCOMPARE(edRij->text(), rowsShown);
        QTest::mouseClick(Find<QWidget>("btVullen"), Qt::LeftButton);
        for (int i = 0; i < kCellCount; ++i) {
            // A cell is filled when its row i / 12 is below the row count and its column i % 12 is
            // below the column count. For 3 rows of 12 that is cells 0 to 35.
            const bool filled = i / 12 < filledRows && i % 12 < filledColumns;
            QCOMPARE(Form->Cell(i)->text(), filled ? QStringLiteral("0") : QString());
        }
        CheckCellsShowModel();
        // Filling leaves the counts as they are.
        QCOMPARE(edRij->text(), rowsShown);
        QCOMPARE(edKol->text(), columns);
    }

    void clearGrid_data() {
        // Clearing empties every cell. Only the Miravox case also sets the counts back to 0.
        const TNamedCase<TClearCase> cases[] = {
            {"Ludaven keeps the counts", {"Ludaven", "4"}},
            {"Miravox resets the counts", {"Miravox", "0"}},
            {"Corbalin keeps the counts", {"Corbalin", "4"}},
        };
        AddCaseRows(cases);
    }
    void clearGrid() {
        QFETCH(TClearCase, data);
        const auto& [edition, countsAfter] = data;
        Open(edition);
        TypeSpread({{0, "7"}, {77, "0"}, {143, "12"}});
        TypeInto(Find<QLineEdit>("edRij"), QStringLiteral("4"));
        TypeInto(Find<QLineEdit>("edKol"), QStringLiteral("4"));
        QTest::mouseClick(Find<QWidget>("btWissen"), Qt::LeftButton);
        for (int i = 0; i < kCellCount; ++i)
            QCOMPARE(Form->Cell(i)->text(), QString());
        CheckCellsShowModel();
        QCOMPARE(Find<QLineEdit>("edRij")->text(), countsAfter);
        QCOMPARE(Find<QLineEdit>("edKol")->text(), countsAfter);
        // The counts in the edits are the ones the next fill uses.
        QTest::mouseClick(Find<QWidget>("btVullen"), Qt::LeftButton);
        QCOMPARE(Form->Cell(0)->text(), countsAfter == QLatin1String("0") ? QString() : QStringLiteral("0"));
    }

    void magicCardLabel() {
        Open(QStringLiteral("Corbalin"));
        auto* lbMC = Find<QLabel>("lbMC");
        // The copy sets the label from the spread, and filling keeps the label. Clearing sets it
        // back to "?", and Enter on the cleared grid then shows 0.
        TypeSpread({{0, "12"}, {1, "30"}, {14, "5"}});
        QTest::mouseClick(Find<QWidget>("btCopyHtml"), Qt::LeftButton);
        QCOMPARE(lbMC->text(), QStringLiteral("MagicCard = 11) Roede"));
        QTest::mouseClick(Find<QWidget>("btVullen"), Qt::LeftButton);
        QCOMPARE(lbMC->text(), QStringLiteral("MagicCard = 11) Roede"));
        QTest::mouseClick(Find<QWidget>("btWissen"), Qt::LeftButton);
        QCOMPARE(lbMC->text(), QStringLiteral("MagicCard = ?"));
        QTest::keyClick(Form->Cell(0), Qt::Key_Return);
        QCOMPARE(lbMC->text(), QStringLiteral("MagicCard = 0"));
    }

    void copyCode_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("trigger");
        // One row for each edition, kind item and way of triggering the copy.
        for (const char* edition : kEditions) {
            const std::vector<TKindItem>& items = EditionNamed(QLatin1String(edition)).Profile().KindItems;
            for (size_t i = 0; i < items.size(); ++i)
                for (const char* trigger : {"Enter in a cell", "Enter elsewhere", "copy button"})
                    QTest::addRow("%s %s %s", edition, qPrintable(items[i].CliName()), trigger)
                        << edition << int(i) << trigger;
        }
    }
    void copyCode() {
        QFETCH(QString, edition);
        QFETCH(int, item);
        QFETCH(QString, trigger);
        Open(edition);
        const TCells spread = {{0, "1"}, {1, "12"}, {2, "0"}, {3, "05"}, {13, "36"}, {40, "7"}, {143, "2"}};
        TypeSpread(spread);
        // The queued No declines any pattern question that the item's click asks, so the typed
        // spread stays.
        Desktop->Answers = {false};
        QTest::mouseClick(Item(item), Qt::LeftButton);
        QCOMPARE(Form->Model().SelectedItem, item);
        // The clipboard is set to a known value first, so a copy that did not happen shows as
        // "before".
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        if (trigger == QLatin1String("Enter in a cell")) {
            QTest::keyClick(Form->Cell(40), Qt::Key_Return);
        } else if (trigger == QLatin1String("Enter elsewhere")) {
            Item(item)->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(Item(item), Qt::Key_Enter);
        } else {
            QTest::mouseClick(qobject_cast<QWidget*>(Form->Control(TControlRole::CopyCode)), Qt::LeftButton);
        }
        const TCodeKind kind = Edition().Profile().KindItems[size_t(item)].Kind;
        QCOMPARE(Clipboard(), ExpectedCode(spread, kind));
        // The copy starts with the item's title, then the fake clock's 2024-03-05 09:07:03 written
        // without leading zeros.
        QVERIFY(Clipboard().startsWith(Edition().Profile().KindItems[size_t(item)].Title +
                                       QStringLiteral("Legging: 5-3-2024 / 9:7:3")));
        QVERIFY(Desktop->Errors.isEmpty());
    }

    // The window and the program's command-line mode give the same code for the same spread and time.
    void sameCodeAsCommandLine_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("output");
        // One row for each kind item of each edition, plus one row each for names as HTML and
        // names as text.
        for (const char* edition : kEditions) {
            const std::vector<TKindItem>& items = EditionNamed(QLatin1String(edition)).Profile().KindItems;
            for (size_t i = 0; i < items.size(); ++i)
                QTest::addRow("%s %s", edition, qPrintable(items[i].CliName()))
                    << edition << int(i) << "--kind";
            QTest::addRow("%s names as HTML", edition) << edition << 0 << "--names-html";
            QTest::addRow("%s names as text", edition) << edition << 0 << "--names-text";
        }
    }
    void sameCodeAsCommandLine() {
        QFETCH(QString, edition);
        QFETCH(int, item);
        QFETCH(QString, output);
        Open(edition);
        const TCells spread = {{0, "1"}, {1, "12"}, {2, "0"}, {14, "05"}, {15, "30"}, {40, "7"}, {77, "2"}};
        TypeSpread(spread);
        Desktop->Answers = {false};
        QTest::mouseClick(Item(item), Qt::LeftButton);
        const TKindItem& kind = Edition().Profile().KindItems[size_t(item)];
        QStringList arguments = {output};
        // For a kind, the window copies on Enter and the program gets --kind with the item's
        // command-line name. For names, the matching button copies.
        if (output == QLatin1String("--kind")) {
            QTest::keyClick(Form->Cell(0), Qt::Key_Return);
            arguments.append(kind.CliName());
        } else {
            const TControlRole role =
                output == QLatin1String("--names-html") ? TControlRole::NamesHtml : TControlRole::NamesText;
            QTest::mouseClick(Form->Control(role), Qt::LeftButton);
        }

        QTemporaryDir folder;
        QFile grid(folder.filePath(QStringLiteral("spread.txt")));
        QVERIFY(grid.open(QIODevice::WriteOnly));
        // Writes the window's cells as a grid file: twelve lines of twelve space-separated texts,
        // with "." for an empty cell.
        for (int row = 0; row < kGridRows; ++row) {
            QStringList cells;
            for (int column = 0; column < kGridColumns; ++column) {
                const QString text = Form->Cell(12 * row + column)->text();
                cells.append(text.isEmpty() ? QStringLiteral(".") : text);
            }
            grid.write(cells.join(u' ').toUtf8() + '\n');
        }
        grid.close();
        // The program gets the same time as the fake clock, so its output and the window's copy
        // can match byte for byte.
        arguments << QStringLiteral("--grid") << grid.fileName() << QStringLiteral("--time")
                  << Desktop->Clock.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        QProcess program;
        // Runs the edition's own program from the build's program folder, with a 30-second limit.
        // Its standard output must equal the window's clipboard.
        program.start((BuildPaths::ProgramFolder() + QStringLiteral("/%1")).arg(edition), arguments);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), Clipboard());
    }

    // Each copy takes the grid and the time as they are at that moment.
    void copyFollowsTheGrid() {
        Open(QStringLiteral("Miravox"));
        Type(0, QStringLiteral("1"));
        QTest::keyClick(Form->Cell(0), Qt::Key_Return);
        QCOMPARE(Clipboard(), ExpectedCode({{0, "1"}}, kCardsNames));
        Type(1, QStringLiteral("22"));
        // The clock is moved between the two copies, and the second copy carries the new time.
        Desktop->Clock = QDateTime(QDate(2025, 1, 1), QTime(0, 0, 5));
        QTest::keyClick(Form->Cell(1), Qt::Key_Return);
        QCOMPARE(Clipboard(), ExpectedCode({{0, "1"}, {1, "22"}}, kCardsNames));
        QVERIFY(Clipboard().contains(QStringLiteral("Legging: 1-1-2025 / 0:0:5")));
    }

    void presets_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("yes");
        // Each row gives the item index, the question it must ask (empty if none) and the answer
        // queued for it.
        QTest::newRow("Ludaven circle, Yes") << "Ludaven" << 5 << kCircleQuestion << true;
        QTest::newRow("Ludaven circle, No") << "Ludaven" << 5 << kCircleQuestion << false;
        QTest::newRow("Ludaven cross, Yes") << "Ludaven" << 6 << kCrossQuestion << true;
        QTest::newRow("Ludaven cross, No") << "Ludaven" << 6 << kCrossQuestion << false;
        QTest::newRow("Ludaven table asks nothing") << "Ludaven" << 2 << QString() << false;
        QTest::newRow("Miravox circle, Yes") << "Miravox" << 4 << kCircleQuestion << true;
        QTest::newRow("Miravox cross, Yes") << "Miravox" << 5 << kCrossQuestion << true;
        QTest::newRow("Corbalin circle, Yes") << "Corbalin" << 5 << kCircleQuestionLenormand << true;
        QTest::newRow("Corbalin cross, No") << "Corbalin" << 6 << kCrossQuestion << false;
        QTest::newRow("Corbalin year, Yes") << "Corbalin" << 7 << kYearQuestion << true;
        QTest::newRow("Corbalin Grand Tableau asks nothing") << "Corbalin" << 3 << QString() << false;
    }
    void presets() {
        QFETCH(QString, edition);
        QFETCH(int, item);
        QFETCH(QString, question);
        QFETCH(bool, yes);
        Open(edition);
        // A card inside the 7 x 7 block, one outside it, and fill counts.
        TypeSpread({{16, "3"}, {100, "4"}});
        TypeInto(Find<QLineEdit>("edRij"), QStringLiteral("2"));
        const TSpreadGrid before = Form->Model().Grid;
        Desktop->Answers = {yes};
        QTest::mouseClick(Item(item), Qt::LeftButton);
        QCOMPARE(Form->Model().SelectedItem, item);
        QVERIFY(Item(item)->isChecked());
        // An item without a question asks nothing and leaves the grid exactly as it was.
        if (question.isEmpty()) {
            QVERIFY(Desktop->Questions.isEmpty());
            QCOMPARE(Form->Model().Grid, before);
            return;
        }
        // Exactly one question, titled with the edition's application title.
        QCOMPARE(Desktop->Questions.size(), 1);
        QCOMPARE(Desktop->Questions[0].Title, Edition().Profile().ApplicationTitle);
        QCOMPARE(Desktop->Questions[0].Text, question);
        CheckCellsShowModel();
        // No leaves the grid unchanged.
        if (!yes) {
            QCOMPARE(Form->Model().Grid, before);
            return;
        }
        const TCodeKind kind = Edition().Profile().KindItems[size_t(item)].Kind;
        // The circle empties every cell except kCircleCells, which get "0", and its centre turns
        // aqua. Only the Miravox case also sets the row count back to "0", while the others keep
        // the typed "2".
        if (kind == kHoroscopeCircle) {
            // The circle clears first, with the edition's extras.
            for (int i = 0; i < kCellCount; ++i) {
                const bool circle =
                    std::find(kCircleCells.begin(), kCircleCells.end(), i) != kCircleCells.end();
                QCOMPARE(Form->Cell(i)->text(), circle ? QStringLiteral("0") : QString());
            }
            QCOMPARE(Form->Cell(kCircleCentre)->palette().color(QPalette::Base),
                     Form->CellColour(TCellColour::clAqua));
            QCOMPARE(Find<QLineEdit>("edRij")->text(),
                     edition == QLatin1String("Miravox") ? QStringLiteral("0") : QStringLiteral("2"));
        } else {
            // The other patterns fill the 7 × 7 block at the top left (cells 0–6, 12–18, … 72–78)
            // with "0". Thirteen of those cells are aqua, and cell 100 outside the block keeps its
            // "4".
            int aqua = 0;
            for (int r = 0; r < 7; ++r) {
                for (int c = 0; c < 7; ++c) {
                    QCOMPARE(Form->Cell(12 * r + c)->text(), QStringLiteral("0"));
                    aqua += Form->Model().Grid.Cells[size_t(12 * r + c)].Colour == TCellColour::clAqua;
                }
            }
            QCOMPARE(aqua, 13);
            QCOMPARE(Form->Cell(100)->text(), QStringLiteral("4"));
        }
        // The circle in this edition also resets the magic-card label.
        if (edition == QLatin1String("Corbalin") && kind == kHoroscopeCircle)
            QCOMPARE(Find<QLabel>("lbMC")->text(), QStringLiteral("MagicCard = ?"));
        // Every question found an answer in the queue.
        QVERIFY(!Desktop->Unanswered);
    }

    // The question box itself: no icon, the title, Yes and No, and line breaks where the texts
    // have their lone carriage returns.
    void questionBox() {
        // Built on its own, with no parent window.
        std::unique_ptr<QMessageBox> box(
            MakeQuestionBox(nullptr, QStringLiteral("Corbalin"), kCrossQuestion));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->windowTitle(), QStringLiteral("Corbalin"));
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        // The text has "\n" where the constant has lone "\r" characters. The constant itself has
        // no "\n", which the next lines confirm.
        QCOMPARE(box->text(), QStringLiteral("Cellen wissen en voorbeeldpatroon maken?\n"
                                             "Vul de kaartnummers in op de groene cellen.\n"
                                             "Laat de blauwgekleurde cellen op 0 staan.\n"));
        QVERIFY(kCrossQuestion.contains(u'\r'));
        QVERIFY(!kCrossQuestion.contains(u'\n'));
    }

    // Rows for each edition, with names as HTML and names as text.
    void namesButtons_data() { AddEditionRows("html", {{"as HTML", true}, {"as text", false}}); }
    void namesButtons() {
        QFETCH(QString, edition);
        QFETCH(bool, html);
        Open(edition);
        const TCells spread = {{0, "3"}, {1, "0"}, {12, "21"}, {13, "9"}};
        TypeSpread(spread);
        // Item 2 is selected first. The names button then sets the selection back to item 0,
        // asking nothing in any edition.
        QTest::mouseClick(Item(2), Qt::LeftButton);
        QTest::mouseClick(
            qobject_cast<QWidget*>(Form->Control(html ? TControlRole::NamesHtml : TControlRole::NamesText)),
            Qt::LeftButton);
        QVERIFY(Item(0)->isChecked());
        QCOMPARE(Form->Model().SelectedItem, 0);
        // The clipboard gets SpreadNames at the fake clock's time. Only the HTML form contains
        // "<br>".
        QCOMPARE(Clipboard(), SpreadNames(GridOf(spread), Edition(),
                                          html ? TNamesForm::Html : TNamesForm::Text, Desktop->Clock)
                                  .Text);
        QCOMPARE(Clipboard().contains(QStringLiteral("<br>")), html);
        // Selecting item 0 this way asks nothing.
        QVERIFY(Desktop->Questions.isEmpty());
    }

    void pasteNonNumber_data() {
        QTest::addColumn<bool>("shortcut");
        QTest::newRow("Ctrl+V") << true;
        QTest::newRow("context menu") << false;
    }
    void pasteNonNumber() {
        QFETCH(bool, shortcut);
        Open(QStringLiteral("Ludaven"));
        Type(0, QStringLiteral("4"));
        QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
        QLineEdit* cell = Form->Cell(5);
        QTest::mouseClick(cell, Qt::LeftButton);
        // Paste through the shortcut, or through the slot that the context menu's Paste calls.
        if (shortcut)
            QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
        else
            QMetaObject::invokeMethod(cell, "paste"); // what the context menu's Paste does
        // Unlike typed keys, a paste is kept as it is. It raises one error dialog, titled with the
        // edition name and carrying TCellError's message for cell 5.
        QCOMPARE(cell->text(), QStringLiteral("ab"));
        QCOMPARE(Desktop->Errors.size(), 1);
        QCOMPARE(Desktop->Errors[0].Text, (TCellError{5, QStringLiteral("ab")}.Message()));
        QCOMPARE(Desktop->Errors[0].Title, QStringLiteral("Ludaven"));

        // No code while the cell holds it: the clipboard keeps what it had.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        // While a cell holds a non-number, Enter raises a second error and copies nothing, so the
        // clipboard keeps "kept".
        QTest::keyClick(Form->Cell(0), Qt::Key_Return);
        QCOMPARE(Desktop->Errors.size(), 2);
        QCOMPARE(Clipboard(), QStringLiteral("kept"));

        // The window goes on: the user corrects the cell and copies.
        Type(5, QStringLiteral("6"));
        QTest::keyClick(Form->Cell(5), Qt::Key_Return);
        QCOMPARE(Desktop->Errors.size(), 2);
        QCOMPARE(Clipboard(), ExpectedCode({{0, "4"}, {5, "6"}}, kCardsNames));
    }

    // The fill counts take digits only, also from the clipboard.
    void pasteIntoFillCount() {
        Open(QStringLiteral("Ludaven"));
        QGuiApplication::clipboard()->setText(QStringLiteral("x1"));
        auto* edRij = Find<QLineEdit>("edRij");
        QTest::mouseClick(edRij, Qt::LeftButton);
        edRij->selectAll();
        // After pasting "x1" over the selected text, the edit still shows "0", and no error dialog
        // appears.
        QTest::keyClick(edRij, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edRij->text(), QStringLiteral("0"));
        QVERIFY(Desktop->Errors.isEmpty());
    }

    void saveDialogSettings_data() {
        // The Ludaven and Corbalin cases share one title and filter list. Miravox gives no title,
        // so the dialog keeps the platform's own.
        const QStringList html = {"Html tekst (*.htm)", "Html Tekst (*.Html)", "Tekst (*.txt)"};
        const TSaveSettingsCase cases[] = {
            {"Ludaven", "Bewaar Kaartlegging HTML", html, "Html"},
            {"Miravox", "", {"Html (*.htm)", "Html (*.html)", "Tekst (*.txt)"}, "htm"},
            {"Corbalin", "Bewaar Kaartlegging HTML", html, "Html"},
        };
        AddCaseRows(cases, [](const auto& one) { return one.Edition; });
    }
    void saveDialogSettings() {
        QFETCH(TSaveSettingsCase, data);
        const auto& [edition, title, filters, suffix] = data;
        const TSaveDialogSettings settings = SaveDialogSettings(WindowProfileOf(EditionNamed(edition)));
        QCOMPARE(settings.Title, title);
        QCOMPARE(settings.Filters, filters);
        QCOMPARE(settings.DefaultSuffix, suffix);
        // A plain save dialog supplies the platform's default title to compare against when the
        // settings give none.
        QFileDialog platform;
        platform.setAcceptMode(QFileDialog::AcceptSave);
        const QString platformTitle = platform.windowTitle();
        QFileDialog dialog;
        ConfigureSaveDialog(dialog, settings);
        QCOMPARE(dialog.windowTitle(), title.isEmpty() ? platformTitle : title);
        QCOMPARE(dialog.nameFilters(), filters);
        // The dialog's own default suffix is that of the filter it starts with (*.htm); the
        // settings' suffix stands in for a filter that names none.
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("htm"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        // The overwrite question stays on.
        QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
    }

    void saveWritesTheCode() {
        Open(QStringLiteral("Miravox"));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Card 1 has a name outside ASCII: "I De Magiër".
        const TCells spread = {{0, "1"}, {1, "22"}};
        TypeSpread(spread);
        Desktop->SaveAnswer = folder.filePath(QStringLiteral("legging.htm"));
        QTest::mouseClick(Find<QWidget>("btBewaar"), Qt::LeftButton);
        // Saving also puts the code on the clipboard. The file holds the code encoded as
        // windows-1252, followed by CRLF.
        const QString code = ExpectedCode(spread, kCardsNames);
        QCOMPARE(Clipboard(), code);
        QFile file(Desktop->SaveAnswer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringEncoder encoder("windows-1252");
        const QByteArray expected = encoder.encode(code + QStringLiteral("\r\n"));
        QCOMPARE(file.readAll(), expected);
        QVERIFY(expected.contains("Magi\xEBr"));
        // The first dialog has no start file. The second one starts at the file saved before.
        QCOMPARE(Desktop->SaveDialogs.size(), 1);
        QCOMPARE(Desktop->SaveDialogs[0].DefaultSuffix, QStringLiteral("htm"));
        QVERIFY(Desktop->SaveDialogs[0].StartFile.isEmpty());
        // The dialog remembers the last file.
        QTest::mouseClick(Find<QWidget>("btBewaar"), Qt::LeftButton);
        QCOMPARE(Desktop->SaveDialogs[1].StartFile, Desktop->SaveAnswer);
        QVERIFY(Desktop->Errors.isEmpty());
    }

    void saveCancelled() {
        Open(QStringLiteral("Ludaven"));
        QTemporaryDir folder;
        Type(0, QStringLiteral("8"));
        // An empty answer means the dialog was cancelled. The code still reaches the clipboard,
        // nothing is written and no error appears.
        Desktop->SaveAnswer.clear();
        QTest::mouseClick(Find<QWidget>("btBewaar"), Qt::LeftButton);
        QCOMPARE(Desktop->SaveDialogs.size(), 1);
        QCOMPARE(Clipboard(), ExpectedCode({{0, "8"}}, kCardsNames));
        QVERIFY(QDir(folder.path()).isEmpty());
        QVERIFY(Desktop->Errors.isEmpty());
    }

    void saveFails() {
        Open(QStringLiteral("Corbalin"));
        QTemporaryDir folder;
        // A "folder" that is a file: the system refuses to create anything in it.
        QFile plain(folder.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        Type(0, QStringLiteral("8"));
        // A path inside a plain file cannot be created, so the save must fail.
        Desktop->SaveAnswer = folder.filePath(QStringLiteral("plain/legging.htm"));
        QTest::mouseClick(Find<QWidget>("btBewaar"), Qt::LeftButton);
        QCOMPARE(Desktop->Errors.size(), 1);
        const QString message = Desktop->Errors[0].Text;
        QVERIFY2(message.startsWith(QStringLiteral("Cannot write file \"%1\". ")
                                        .arg(QDir::toNativeSeparators(Desktop->SaveAnswer))),
                 qPrintable(message));
        // The system's reason follows the file name.
        QVERIFY2(message.size() > message.indexOf(QStringLiteral("\". ")) + 3, qPrintable(message));
        // The clipboard still gets the code, and no file is left behind.
        QCOMPARE(Clipboard(), ExpectedCode({{0, "8"}}, kCardsNames));
        QVERIFY(!QFileInfo::exists(Desktop->SaveAnswer));
    }

    void helpWindow() {
        Open(QStringLiteral("Ludaven"));
        QWidget* btHelp = Find<QWidget>("btHelp");
        QTest::mouseClick(btHelp, Qt::LeftButton);
        // A second click must not open a second help window.
        QTest::mouseClick(btHelp, Qt::LeftButton);
        QPointer<TFormHelp> help = Form->FormHelp();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        int shown = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            shown += qobject_cast<TFormHelp*>(window) && window->isVisible();
        QCOMPARE(shown, 1);
        QCOMPARE(help->windowTitle(), QStringLiteral("Help Info"));
        QCOMPARE(help->size(), QSize(500, 365));
        // The memo shows the edition's help lines followed by the key lines made from the window's
        // actions, and it is read-only.
        QCOMPARE(help->Memo1->toPlainText(),
                 (PlayingEdition().Profile().HelpLines + HelpKeyLines(Form->Commands())).join(u'\n'));
        QVERIFY(help->Memo1->isReadOnly());

        QScrollBar* scroll = help->Memo1->verticalScrollBar();
        QVERIFY(scroll->maximum() > 3);
        // A scroll position of 3 is set so the test can check that it survives closing and
        // reopening.
        scroll->setValue(3);
        // Esc in the help window ends nothing.
        QTest::keyClick(help->Memo1, Qt::Key_Escape);
        QVERIFY(Form->isVisible());
        QVERIFY(help->isVisible());

        QTest::mouseClick(help->btSluit, Qt::LeftButton);
        // The close button hides the help window but keeps the same object, which the QPointer
        // shows. Reopening shows that object again at its old scroll position.
        QVERIFY(help);
        QVERIFY(!help->isVisible());
        QTest::mouseClick(btHelp, Qt::LeftButton);
        QCOMPARE(Form->FormHelp(), help.data());
        QVERIFY(help->isVisible());
        QCOMPARE(help->Memo1->verticalScrollBar()->value(), 3);

        // Esc in the main window ends the program, help window or not.
        QTest::keyClick(Form->Cell(0), Qt::Key_Escape);
        QVERIFY(!Form->isVisible());
        QVERIFY(!help->isVisible());
    }

    void escapeCloses_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("in a cell") << "Cell7";
        QTest::newRow("in the fill count") << "edKol";
        QTest::newRow("on the kind selector") << "RadioGroup1_item1";
    }
    void escapeCloses() {
        QFETCH(QString, name);
        Open(QStringLiteral("Corbalin"));
        QWidget* control = Find<QWidget>(qPrintable(name));
        QVERIFY(control);
        // The help window is opened first, so Esc must close it too.
        QTest::mouseClick(Find<QWidget>("btHelp"), Qt::LeftButton);
        QTest::keyClick(control, Qt::Key_Escape);
        // The window is closed and no other window of the program stays open: the application quits.
        QVERIFY(!Form->isVisible());
        // With WA_QuitOnClose set on the form and no other window left visible, closing it ends
        // the application.
        QVERIFY(Form->testAttribute(Qt::WA_QuitOnClose));
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }

    void webAddress() {
        Open(QStringLiteral("Miravox"));
        auto* lbUrl = Find<QLabel>("lbUrl");
        QVERIFY(!lbUrl->text().isEmpty());
        // The address label shows a pointing hand. A click goes through the desktop's OpenUrl with
        // MAKER_URL.
        QCOMPARE(lbUrl->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(lbUrl, Qt::LeftButton);
        QCOMPARE(Desktop->OpenedUrls, QList<QUrl>{QUrl(QStringLiteral(MAKER_URL))});
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test. Including the .moc file
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestKaartje)
#include "TestKaartje.moc"
