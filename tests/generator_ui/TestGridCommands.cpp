// The grid's commands as the window's actions: every key of a command reaches it from the controls
// that have keys of their own, the grid's menu shows the actions themselves, and the help window and
// --help list the keys the actions answer.

#include "tests/generator_ui/WindowFixture.h"

#include "generator/core/CommandLine.h"
#include "generator/core/KeptGrid.h"
#include "generator/core/WindowKeys.h"
#include "generator/ui/Help.h"
#include "generator/ui/Kaartje.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {
// The keys a user names, with the command each one reaches.
struct TKeyCase {
    TWindowCommand Command;
    QKeySequence Key;
    bool Keypad = false;
};
} // namespace

class TestGridCommands : public QObject, private TWindowFixture {
    Q_OBJECT

private:
    void ClickAndType(int cell, const QString& keys) {
        QLineEdit* edit = Form->Cell(cell);
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 3, edit->height() / 2));
        QTest::keyClicks(edit, keys);
    }

    // A window in which every command has something to do: a grid kept from the last session, a
    // step to undo and one to redo, a card back to draw into and the focus on a card to turn over.
    void OpenWithEveryCommandEnabled() {
        Desktop = std::make_unique<TFakeDesktop>();
        TSpreadGrid kept;
        kept.Cells[0].Text = QStringLiteral("9");
        QVERIFY(KeepGrid(Desktop->KeptFolder, kept, 78, QStringLiteral("Miravox"),
                         QStringLiteral("cards-table"), Desktop->Clock)
                    .isEmpty());
        Open(QStringLiteral("Miravox"));
        ClickAndType(0, QStringLiteral("0"));
        ClickAndType(1, QStringLiteral("13"));
        ClickAndType(2, QStringLiteral("5"));
        QTest::keyClick(Form->Cell(2), Qt::Key_Z, Qt::ControlModifier);
        QTest::mouseClick(Form->Cell(1), Qt::LeftButton);
        for (QAction* command : Form->Commands())
            QVERIFY2(command->isEnabled(), qPrintable(command->text()));
    }

    // Each command's keys as a user presses them, Enter also on the keypad.
    static std::vector<TKeyCase> KeysOfTheCommands() {
        std::vector<TKeyCase> cases;
        for (const TWindowKeys& keys : WindowKeys()) {
            for (const QStringList& texts : {keys.Keys, keys.SameKeys}) {
                for (const QString& text : texts) {
                    const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
                    cases.push_back({keys.Command, key});
                    if (key[0].key() == Qt::Key_Enter)
                        cases.push_back({keys.Command, key, true});
                }
            }
        }
        return cases;
    }

    QStringList ShownTexts() const {
        QStringList texts;
        for (int i = 0; i < kCellCount; ++i)
            texts.append(Form->Cell(i)->text());
        return texts;
    }

private Q_SLOTS:
    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        Close();
    }

    // Every key the window answers today, the desktop's standard keys of the command besides, and
    // nothing twice.
    void theCommandsAnswerTheirKeysAndTheStandards_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("standard");
        const int none = -1;
        QTest::newRow("Ongedaan maken") << int(TWindowCommand::Undo) << "Ctrl+Z" << int(QKeySequence::Undo);
        QTest::newRow("Opnieuw") << int(TWindowCommand::Redo) << "Ctrl+Y, Ctrl+Shift+Z"
                                 << int(QKeySequence::Redo);
        QTest::newRow("Vorige legging terughalen")
            << int(TWindowCommand::RestoreKeptGrid) << "Ctrl+Shift+R" << none;
        QTest::newRow("Kaarten trekken") << int(TWindowCommand::DrawCards) << "Ctrl+R" << none;
        QTest::newRow("Kaarten trekken, ook omgekeerd")
            << int(TWindowCommand::DrawReversedCards) << "Ctrl+Alt+R" << none;
        QTest::newRow("Omgekeerd") << int(TWindowCommand::TurnOver) << "Ctrl+T" << none;
        QTest::newRow("Legging bewaren")
            << int(TWindowCommand::SaveReading) << "Ctrl+S" << int(QKeySequence::Save);
        QTest::newRow("Legging openen")
            << int(TWindowCommand::OpenReading) << "Ctrl+O" << int(QKeySequence::Open);
        QTest::newRow("Toon in Vistarel")
            << int(TWindowCommand::ShowInViewer) << "Ctrl+Enter, Ctrl+Return" << none;
    }
    void theCommandsAnswerTheirKeysAndTheStandards() {
        QFETCH(int, command);
        QFETCH(QString, keys);
        QFETCH(int, standard);
        Open(QStringLiteral("Ludaven"));
        const QAction* action = Form->Command(TWindowCommand(command));
        QVERIFY(action);
        const QList<QKeySequence> shortcuts = action->shortcuts();
        QList<QKeySequence> expected;
        for (const QString& key : keys.split(QStringLiteral(", ")))
            expected.append(QKeySequence::fromString(key, QKeySequence::PortableText));
        // The window's own keys first: the menu shows the first of them.
        QCOMPARE(shortcuts.mid(0, expected.size()), expected);
        if (standard >= 0)
            for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::StandardKey(standard)))
                QVERIFY2(shortcuts.contains(key), qPrintable(key.toString()));
        QCOMPARE(QSet<QKeySequence>(shortcuts.begin(), shortcuts.end()).size(), shortcuts.size());
        // No key reaches two commands.
        for (const QAction* other : Form->Commands())
            if (other != action)
                for (const QKeySequence& key : other->shortcuts())
                    QVERIFY2(!shortcuts.contains(key), qPrintable(key.toString()));
    }

    // Each key of a command reaches its action as its shortcut, from a cell and from a fill count,
    // both of which have an undo of their own, and reaches no other: the control keeps its text.
    void everyKeyReachesItsAction_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("cell") << "Cell1";
        QTest::newRow("fill count") << "edRij";
    }
    void everyKeyReachesItsAction() {
        QFETCH(QString, focus);
        OpenWithEveryCommandEnabled();
        auto* control = Form->findChild<QLineEdit*>(focus);
        QVERIFY(control);
        // The actions only count here: the commands themselves would open dialogs and the viewer.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QAction* command : Form->Commands()) {
            QObject::disconnect(command, &QAction::triggered, Form.get(), nullptr);
            spies.push_back(std::make_unique<QSignalSpy>(command, &QAction::triggered));
        }
        const QStringList texts = ShownTexts();
        const QString controlText = control->text();
        for (const TKeyCase& key : KeysOfTheCommands()) {
            control->setFocus();
            const QAction* expected = Form->Command(key.Command);
            const Qt::KeyboardModifiers modifiers =
                key.Key[0].keyboardModifiers() | (key.Keypad ? Qt::KeypadModifier : Qt::NoModifier);
            QTest::keyClick(control, key.Key[0].key(), modifiers);
            const QString name = key.Key.toString() + (key.Keypad ? QStringLiteral(" (keypad)") : QString());
            const QList<QAction*> commands = Form->Commands();
            for (qsizetype i = 0; i < commands.size(); ++i) {
                QVERIFY2(spies[size_t(i)]->count() == (commands[i] == expected ? 1 : 0),
                         qPrintable(name + QStringLiteral(": ") + commands[i]->text()));
                spies[size_t(i)]->clear();
            }
            QCOMPARE(ShownTexts(), texts);
            QCOMPARE(control->text(), controlText);
        }
    }

    // The grid's section of a cell's menu is the window's actions themselves, then "Legpatroon":
    // the same entries, keys and enabled states as the keys reach.
    void theMenuShowsTheActions() {
        Open(QStringLiteral("Corbalin"));
        ClickAndType(3, QStringLiteral("12"));
        std::unique_ptr<QMenu> menu(Form->CreateCellMenu(5));
        const QList<QAction*> entries = menu->actions();
        const QList<QAction*> commands = Form->Commands();
        QCOMPARE(commands.size(), qsizetype(WindowKeys().size()));
        const qsizetype first = entries.indexOf(commands.constFirst());
        QVERIFY(first > 0 && entries[first - 1]->isSeparator());
        QCOMPARE(entries.mid(first, commands.size()), commands);
        QCOMPARE(entries.mid(first + commands.size()).size(), 1);
        QCOMPARE(entries.constLast()->text(), QStringLiteral("Legpatroon"));
        // The menu is cell 5's, which holds no card: nothing to turn over there.
        QVERIFY(!Form->Command(TWindowCommand::TurnOver)->isEnabled());
        menu.reset();
        menu.reset(Form->CreateCellMenu(3));
        QVERIFY(Form->Command(TWindowCommand::TurnOver)->isEnabled());
        Form->Command(TWindowCommand::TurnOver)->trigger();
        QCOMPARE(Form->Cell(3)->text(), QStringLiteral("12r"));
    }

    // The help window lists each action by its menu text with the keys it answers, the key on the
    // menu first, and --help lists the same keys in the same order.
    void theKeyListsNameTheActionsKeys() {
        Open(QStringLiteral("Ludaven"));
        const QStringList lines = HelpKeyLines(Form->Commands());
        QStringList helpKeys;
        for (const QAction* command : Form->Commands()) {
            const QString name = command->text().remove(u'\u2026');
            const auto line = std::find_if(lines.begin(), lines.end(), [&name](const QString& l) {
                return l.section(QStringLiteral("  "), 2).startsWith(name + u':');
            });
            QVERIFY2(line != lines.end(), qPrintable(name));
            const QString keys = line->section(QStringLiteral("  "), 1, 1);
            QList<QKeySequence> listed;
            for (const QString& key : keys.split(QStringLiteral(", ")))
                listed.append(QKeySequence::fromString(key, QKeySequence::PortableText));
            QCOMPARE(listed.constFirst(), command->shortcut());
            for (const QKeySequence& key : listed)
                QVERIFY2(command->shortcuts().contains(key), qPrintable(name + u' ' + key.toString()));
            helpKeys += keys.split(QStringLiteral(", "));
        }
        const QString usage = CommandLineUsage(EditionNamed(QStringLiteral("Ludaven")));
        const QString section =
            usage.section(QStringLiteral("\nKeys of the window, beyond its buttons:\n"), 1)
                .section(QStringLiteral("\n\n"), 0, 0);
        QStringList usageKeys;
        for (const QString& line : section.split(u'\n'))
            if (!line.startsWith(QStringLiteral("   ")))
                usageKeys += line.trimmed().section(QStringLiteral("  "), 0, 0).split(QStringLiteral(", "));
        QCOMPARE(usageKeys, helpKeys + KeyboardRouteKeys());
    }

    // The key list made from the actions says what the window said before it was made from them.
    void theHelpKeyListIsAsItWas() {
        Open(QStringLiteral("Miravox"));
        const QStringList before = {
            "",
            "Toetsen, naast de knoppen:",
            "  Ctrl+Z  Ongedaan maken: de laatste wijziging van het raster terug",
            "  Ctrl+Y, Ctrl+Shift+Z  Opnieuw: wat ongedaan is gemaakt, weer doen",
            "  Ctrl+Shift+R  Vorige legging terughalen: het raster van de vorige keer, met zijn soort code",
            "  Ctrl+R  Kaarten trekken: een willekeurige kaart in elke kaartachterkant van het raster",
            "  Ctrl+Alt+R  Kaarten trekken, ook omgekeerd: zo, en elke kaart met kans een half omgekeerd",
            "  Ctrl+T  Omgekeerd: de kaart van de cel omdraaien (13r is kaart 13 omgekeerd; ook de toets r)",
            "  Ctrl+S  Legging bewaren: het raster als leggingbestand, met zijn soort code",
            "  Ctrl+O  Legging openen: een leggingbestand in het raster",
            "  Ctrl+Enter  Toon in Vistarel: de code kopi\u00EBren zoals Enter, en tonen in Vistarel",
            "  Ctrl+Tab, Ctrl+Shift+Tab  het raster uit naar de andere knoppen, en weer terug",
            "Deze opdrachten staan ook in het menu onder de rechtermuisknop in het raster.",
            "Dat menu heeft ook Legpatroon: de kaartachterkanten van een gangbare legging (3 of 5",
            "kaarten op een rij, een vierkant, het Keltisch kruis, het Grand Tableau, ...) met de soort",
            "code die haar tekent; daarna Kaarten trekken of zelf de kaarten intypen.",
            "Een leggingbestand schrijft een omgekeerde kaart als 13r; de code draait haar plaatje om",
            "en zet (omgekeerd) achter haar naam.",
            "",
            "Kaartplaatjes: de code noemt ze als map/set/nummer (len/leno1/01.jpg). Vistarel zoekt ze naast",
            "de pagina en dan in de kaartenmap, een map met de sets van elk kaartspel (len, spk, tar) die u",
            "in Vistarel kiest met \"Kaartenmap kiezen\u2026\".",
            "\"Eigen kaarten toevoegen\u2026\" in het menu onder de rechtermuisknop in het beeld van "
            "Vistarel",
            "vult de kaartenmap uit een map met uw eigen plaatjes, hoe die ook heten (01.jpg, 01 Ruiter.jpg,",
            "The Fool.png), en zet elk plaatje als het nummer van zijn kaart in de juiste set.",
        };
        QCOMPARE(HelpKeyLines(Form->Commands()), before);
    }
};

QTEST_MAIN(TestGridCommands)
#include "TestGridCommands.moc"
