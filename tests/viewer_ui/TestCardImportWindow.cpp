/*
 * Drives the card import dialog of the real viewer window, with one window and one set of
 * temporary folders shared by both tests through globals. initTestCase writes a source folder of
 * Lenormand pictures named like "01 Ruiter.jpg" without card 7, a back, an unrecognised photo and
 * a separate picture for card 7. It also points the XDG pictures folder at a folder of the test's
 * own. The first test pastes a spread, opens the dialog, gives card 7 its picture by a click, adds
 * the set, and checks where it lands, that the folder is remembered, and that the page shows it.
 * The second test depends on the same window and pictures folder; cleanupTestCase closes the
 * window before it restores the environment and removes the folders.
 */
#include "tests/viewer_ui/TestCardImportWindow.h"

#include "decks/DeckRegistry.h"
#include "tests/shared/TestFiles.h"
#include "tests/viewer_ui/PictureChecks.h"
#include "tests/viewer_ui/TestWindow.h"
#include "viewer/window/CardImportDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The colour of the hand-picked picture for card 7, written apart from the source folder so the
// import cannot find it by itself.
const QColor kSnake(30, 150, 200); // the picture the user gives card 7 by hand

// Lenormand card n's own colour in the source folder.
QColor CardColour(int card) {
    // For example, card 2 gives (120, 192, 60). The check only needs card 2 and kSnake to stand
    // apart on the page.
    return QColor(40 + card % 6 * 40, 200 - card * 4, 60 + card / 6 * 30);
}

// QVERIFY in a void helper returns from the helper only.
void WritePictureAsNamed(const QString& name, const QColor& colour) {
    QImage picture(60, 100, QImage::Format_RGB32);
    picture.fill(colour);
    QVERIFY(picture.save(name));
}

// Two Lenormand cards as a generator writes them.
const QString kLenormandSpread =
    QStringLiteral("<br>Lenormand / Legging: 5-3-2024 / 9:7:3<br>\r\n<br>\r\n"
                   "&nbsp<img src=\"len/leno1/02.jpg\">&nbsp<img src=\"len/leno1/07.jpg\"><br>\r\n");

// The window's folders: the source of pictures ("01 Ruiter.jpg" .. without card 7, and a file of no
// card), the user's pictures folder, the settings.
struct TImportFolders {
    QTemporaryDir Root;
    QString Source() const { return Root.filePath(QStringLiteral("MijnKaarten")); }
    QString Pictures() const { return Root.filePath(QStringLiteral("Afbeeldingen")); }
    QString Settings() const { return Root.filePath(QStringLiteral("settings.ini")); }
    QString Snake() const { return Root.filePath(QStringLiteral("slang-eigen.png")); }
};

// A viewer window whose help and program folders are an empty temporary folder and whose settings
// live in the shared root.
class TImportWindow : public TTestWindow {
public:
    // m_noHelp is a member, so it exists before this body uses its path, and it lives as long as
    // the window.
    explicit TImportWindow(const TImportFolders& folders) {
        TViewerSetup setup;
        setup.WorkingFolder = folders.Root.path();
        setup.HelpFolder = m_noHelp.path();
        setup.ProgramFolder = m_noHelp.path();
        setup.SettingsFile = folders.Settings();
        Create(setup);
    }

    // Puts the text on the system clipboard and lets the document paste it. Both steps run inside
    // Checked, whose bool is returned.
    bool Paste(const QString& text) {
        return Checked([this, text] {
            QGuiApplication::clipboard()->setText(text);
            Form->Document().Paste();
        });
    }

    // "Eigen kaarten toevoegen…" on the display's menu, and the dialog it opens.
    TCardImportDialog* OpenImport() {
        // Returns nullptr when the action is missing or its label differs, so a renamed menu entry
        // fails the test.
        QAction* action = Action("acImportCards");
        if (!action || action->text() != QStringLiteral("Eigen kaarten toevoegen…"))
            return nullptr;
        action->trigger();
        auto* dialog = Form->findChild<TCardImportDialog*>();
        // The dialog counts only once it is shown on screen; otherwise nullptr is returned.
        return dialog && QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
    }

private:
    QTemporaryDir m_noHelp;
};

std::unique_ptr<TImportFolders> g_folders;
std::unique_ptr<TImportWindow> g_window;
QByteArray g_configHome;

// Looks an item up by the card number stored under Qt::UserRole rather than by row. It returns
// nullptr when no item has that number.
QListWidgetItem* CardItem(QListWidget& cards, int number) {
    for (int row = 0; row < cards.count(); ++row)
        if (cards.item(row)->data(Qt::UserRole).toInt() == number)
            return cards.item(row);
    return nullptr;
}

} // namespace

void TestCardImportWindow::initTestCase() {
    g_folders = std::make_unique<TImportFolders>();
    QVERIFY(QDir().mkpath(g_folders->Source()));
    const TDeck& deck = DeckIn(u"len");
    // Card 7 is left out on purpose so the dialog has a missing card to report.
    for (int card = 1; card <= deck.CardCount(); ++card)
        if (card != 7)
            WritePictureAsNamed(g_folders->Source() + QStringLiteral("/%1 %2.jpg")
                                                          .arg(card, 2, 10, QLatin1Char('0'))
                                                          .arg(deck.CardName(card).section(u' ', 1)),
                                CardColour(card));
    WritePictureAsNamed(g_folders->Source() + QStringLiteral("/achterkant.jpg"), Qt::darkBlue);
    WritePictureAsNamed(g_folders->Source() + QStringLiteral("/foto.jpg"), Qt::red);
    WritePictureAsNamed(g_folders->Snake(), kSnake);
    // The user's pictures folder, where the import goes while no card folder is chosen, is the test's own.
    g_configHome = qgetenv("XDG_CONFIG_HOME");
    const QString config = g_folders->Root.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config));
    // A user-dirs.dirs in the new config home sets the XDG pictures folder to the test's own.
    QVERIFY(WriteBytes(config + QStringLiteral("/user-dirs.dirs"),
                       "XDG_PICTURES_DIR=\"" + g_folders->Pictures().toUtf8() + "\"\n"));
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    // The window is created only after XDG_CONFIG_HOME is changed, so it finds the test's pictures
    // folder.
    g_window = std::make_unique<TImportWindow>(*g_folders);
    QVERIFY(g_window->Start());
}

void TestCardImportWindow::cleanupTestCase() {
    // The window goes first, while the folders and settings it uses still exist.
    g_window.reset();
    qputenv("XDG_CONFIG_HOME", g_configHome);
    g_folders.reset();
}

void TestCardImportWindow::dialogShowsTheCardsTakesOneByHandAndThePageShowsTheSet() {
    TImportWindow& window = *g_window;
    QVERIFY(window.Paste(kLenormandSpread));
    // No card folder yet: the page shows broken-picture icons, a few of whose pixels may come near.
    QVERIFY(CountNear(window.DisplayPicture(), CardColour(2), 20) < 100);

    window.User.ImportFolders = {g_folders->Source()};
    TCardImportDialog* dialog = window.OpenImport();
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("cbDeck"))->currentData().toString(),
             QStringLiteral("len"));
    QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("cbSet"))->currentText(), QStringLiteral("leno1"));
    auto* cards = dialog->findChild<QListWidget*>(QStringLiteral("lvCards"));
    QVERIFY(cards);
    // Every card and the back, each with its name; the missing one marked; the unknown file listed.
    QCOMPARE(cards->count(), 37);
    QCOMPARE(CardItem(*cards, 25)->text(), QStringLiteral("25) Ring"));
    QCOMPARE(CardItem(*cards, 7)->text(), QStringLiteral("7) Slang\n(ontbreekt)"));
    const QString problems = dialog->findChild<QLabel*>(QStringLiteral("lbProblems"))->text();
    QVERIFY2(problems.contains(QStringLiteral("1 van 36 kaarten ontbreken.")), qPrintable(problems));
    QVERIFY2(problems.contains(QStringLiteral("Niet herkend: foto.jpg")), qPrintable(problems));

    // A click on the missing card gives it the file the user chooses.
    window.User.CardPictures = {g_folders->Snake()};
    cards->scrollToItem(CardItem(*cards, 7));
    QTest::mouseClick(cards->viewport(), Qt::LeftButton, {},
                      cards->visualItemRect(CardItem(*cards, 7)).center());
    QCOMPARE(CardItem(*cards, 7)->text(), QStringLiteral("7) Slang"));
    QVERIFY(!dialog->findChild<QLabel*>(QStringLiteral("lbProblems"))
                 ->text()
                 .contains(QStringLiteral("ontbreken")));

    auto* add = dialog->findChild<QPushButton*>(QStringLiteral("btToevoegen"));
    QVERIFY(window.Checked([add] { QTest::mouseClick(add, Qt::LeftButton); }));
    // Checked reports success, and the user must not have been shown any error.
    QVERIFY2(window.User.Errors.isEmpty(), qPrintable(window.User.Errors.join(u'\n')));
    // Without a chosen card folder the set goes to the user's pictures folder, which is chosen from now on.
    const QString chosen = g_folders->Pictures() + QStringLiteral("/Kaartlegging");
    QCOMPARE(window.Form->CardFolder(), chosen);
    QCOMPARE(
        QSettings(g_folders->Settings(), QSettings::IniFormat).value(QStringLiteral("CardFolder")).toString(),
        chosen);
    const QImage snake(chosen + QStringLiteral("/len/leno1/07.jpg"));
    // The card-7 source is 60 by 100, and it is stored 150 high.
    QCOMPARE(snake.height(), 150);
    QVERIFY(NearColour(snake.pixelColor(snake.rect().center()), kSnake, 12));
    // The page shows the new pictures at once.
    QTRY_VERIFY(CountNear(window.DisplayPicture(), CardColour(2), 20) > 3000);
    QVERIFY(CountNear(window.DisplayPicture(), kSnake, 20) > 3000);
    // The dialog is either gone or hidden once the set is added.
    QVERIFY(window.Form->findChild<TCardImportDialog*>() == nullptr ||
            !window.Form->findChild<TCardImportDialog*>()->isVisible());
}

void TestCardImportWindow::anExistingSetIsReplacedOnlyAfterTheQuestion() {
    TImportWindow& window = *g_window;
    // A set at leno2 in the folder the first test chose already exists, holding a white card 2
    // whose bytes are kept for comparison.
    const QString set = g_folders->Pictures() + QStringLiteral("/Kaartlegging/len/leno2");
    QVERIFY(QDir().mkpath(set));
    WritePictureAsNamed(set + QStringLiteral("/02.jpg"), Qt::white);
    const QByteArray before = ReadBytes(set + QStringLiteral("/02.jpg"));

    window.User.ImportFolders = {g_folders->Source()};
    TCardImportDialog* dialog = window.OpenImport();
    QVERIFY(dialog);
    dialog->findChild<QComboBox*>(QStringLiteral("cbSet"))->setCurrentText(QStringLiteral("leno2"));
    auto* add = dialog->findChild<QPushButton*>(QStringLiteral("btToevoegen"));
    window.User.Asked.clear();
    // Answering no to the question must leave the old file unchanged and keep the dialog open for
    // another try.
    window.User.ConfirmAnswer = false;
    QTest::mouseClick(add, Qt::LeftButton);
    // Exactly one question is asked, and it says the set already exists.
    QCOMPARE(window.User.Asked.size(), 1);
    QVERIFY2(window.User.Asked.constFirst().contains(QStringLiteral("bestaat al")),
             qPrintable(window.User.Asked.constFirst()));
    QCOMPARE(ReadBytes(set + QStringLiteral("/02.jpg")), before);
    QVERIFY(dialog->isVisible());

    window.User.ConfirmAnswer = true;
    // Answering yes replaces the set, so card 2 now shows its source colour.
    QVERIFY(window.Checked([add] { QTest::mouseClick(add, Qt::LeftButton); }));
    const QImage second(set + QStringLiteral("/02.jpg"));
    QVERIFY(NearColour(second.pixelColor(second.rect().center()), CardColour(2), 12));
}
