#include "tests/viewer_ui/TestFreshPictures.h"

#include "tests/shared/BuildPaths.h"
#include "tests/shared/TestFiles.h"
#include "tests/viewer_ui/DemoPages.h"
#include "tests/viewer_ui/PictureChecks.h"
#include "tests/viewer_ui/TestWindow.h"
#include "tests/viewer_ui/WrittenFiles.h"
#include "tools/demo-deck/DemoDeck.h"
#include "viewer/display/PageExport.h"
#include "viewer/program/ViewerService.h"
#include "viewer/window/MessageBar.h"
#include "viewer/window/Viewer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QColor kRed(220, 30, 30);
const QColor kGreen(30, 160, 60);
const QColor kBlue(30, 30, 200);
// A card picture of the tests is 60 × 100 pixels: most of them show its colour.
constexpr int kCardPixels = 5000;
// A demo deck's card shows its set's colour round a light panel.
constexpr int kDemoCardPixels = 1000;

// A spread of two cards of a set, as a generator writes it.
QString SpreadWithoutDeckName(const QString& set) {
    return QStringLiteral("<br>Legging: 5-3-2024 / 9:7:3<br>\r\n<br>\r\n"
                          "&nbsp<img src=\"%1/01.jpg\">&nbsp<img src=\"%1/02.jpg\"><br>\r\n")
        .arg(set);
}

QString Bar(const QString& text) {
    return text + QStringLiteral(" (") + MessageBarTexts::ChooseCardFolder() + u')';
}

} // namespace

// The window the cases share: it works in "page", its card folder is "cards", and "other" is a second
// card folder; the demo deck is the one the build draws.
class TFreshPicturesWindow : public TTestWindow {
public:
    TFreshPicturesWindow() {
        MakeFolders();
        TViewerSetup setup;
        setup.WorkingFolder = Page();
        setup.HelpFolder = m_root.filePath("no-help");
        setup.ProgramFolder = m_root.filePath("no-help");
        setup.CardsOption = Cards();
        setup.SettingsFile = m_root.filePath("settings.ini");
        setup.DemoDeck = BuildPaths::DemoDeckFolder();
        Create(setup);
        Service = new TViewerService(*Form);
    }
    // The window goes before the folders it works in.
    ~TFreshPicturesWindow() { Form.reset(); }

    // Empty folders, "cards" the card folder again, and an empty document.
    bool MakeNew() {
        User = TScriptedUser();
        if (!QDir(Page()).removeRecursively() || !QDir(Cards()).removeRecursively() ||
            !QDir(Other()).removeRecursively())
            return false;
        MakeFolders();
        if (!ChooseCards(Cards()) || Form->CardFolder() != Cards())
            return false;
        Form->StartAnew();
        return WaitRendered();
    }

    QString Page(const QString& name = {}) const { return In(QStringLiteral("page"), name); }
    QString Cards(const QString& name = {}) const { return In(QStringLiteral("cards"), name); }
    QString Other(const QString& name = {}) const { return In(QStringLiteral("other"), name); }

    bool Paste(const QString& text) {
        return Checked([this, text] {
            QGuiApplication::clipboard()->setText(text);
            Form->Document().Paste();
        });
    }
    bool Open(const QString& fileName) {
        return Checked([this, fileName] {
            User.OpenNames = {fileName};
            Form->Document().Open();
        });
    }
    bool Refresh() {
        return Checked([this] { Press(QKeyCombination(Qt::Key_F5)); });
    }
    // As a generator hands its code over to the running viewer.
    bool ShowCode(const QString& code, const QString& folder) {
        return Checked([this, code, folder] { Service->ShowCode(code, folder); });
    }
    // "Kaartenmap kiezen…" on the display's menu.
    bool ChooseCards(const QString& folder) {
        QAction* choose = Action("acChooseCardFolder");
        if (!choose)
            return false;
        User.CardFolders = {folder};
        return Checked([choose] { choose->trigger(); });
    }
    bool ClickSet(const char* button) {
        return Checked([this, button] { Click(button); });
    }

    int Shown(const QColor& colour, int tolerance = 40) {
        return CountNear(DisplayPicture(), colour, tolerance);
    }
    bool BarShown() const { return Form->MessageBar().isVisible(); }
    QString BarText() const { return Form->MessageBar().Text(); }

    TViewerService* Service;

private:
    QString In(const QString& folder, const QString& name) const {
        return QDir(m_root.filePath(folder)).filePath(name);
    }
    void MakeFolders() {
        for (const char* folder : {"page", "cards", "other", "no-help"})
            QDir().mkpath(m_root.filePath(QString::fromLatin1(folder)));
    }

    QTemporaryDir m_root;
};

TestFreshPictures::TestFreshPictures() = default;
TestFreshPictures::~TestFreshPictures() = default;

void TestFreshPictures::initTestCase() {
    m_window = std::make_unique<TFreshPicturesWindow>();
    QVERIFY(m_window->Start());
}

void TestFreshPictures::init() {
    QVERIFY(m_window);
    QVERIFY(m_window->MakeNew());
}

void TestFreshPictures::cleanupTestCase() {
    m_window.reset();
}

void TestFreshPictures::aReplacedPictureShowsOnTheNextLoad_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("large");
    QTest::addColumn<QString>("how");
    QTest::newRow("page folder, F5") << "page" << false << "F5";
    QTest::newRow("page folder, F5, large page") << "page" << true << "F5";
    QTest::newRow("card folder, F5") << "cards" << false << "F5";
    QTest::newRow("card folder, F5, large page") << "cards" << true << "F5";
    QTest::newRow("page folder, open") << "page" << false << "open";
    QTest::newRow("card folder, paste") << "cards" << false << "paste";
    QTest::newRow("card folder, service") << "cards" << false << "service";
    QTest::newRow("demo deck stands in, then the card folder has it") << "demo" << false << "F5";
}

// A card's picture is written anew under the same name, in another colour: the next load shows the
// new one, and nothing of the old.
void TestFreshPictures::aReplacedPictureShowsOnTheNextLoad() {
    QFETCH(QString, where);
    QFETCH(bool, large);
    QFETCH(QString, how);
    TFreshPicturesWindow& window = *m_window;
    const QString set =
        where == QStringLiteral("demo") ? QStringLiteral("tar/taro1") : QStringLiteral("len/leno1");
    const QString folder = where == QStringLiteral("page") ? window.Page() : window.Cards();
    const QString first = QDir(folder).filePath(set + QStringLiteral("/01.jpg"));
    const QColor before = where == QStringLiteral("demo") ? DemoColour(set) : kRed;
    if (where != QStringLiteral("demo"))
        WritePicture(first, kRed);
    WritePicture(QDir(folder).filePath(set + QStringLiteral("/02.jpg")), kGreen);
    const QString page = SpreadWithoutDeckName(set) + (large ? LargeFiller() : QString());
    QVERIFY(WriteBytes(window.Page("spread.htm"), page.toUtf8()));
    const auto show = [&] {
        if (how == QStringLiteral("paste"))
            return window.Paste(page);
        if (how == QStringLiteral("service"))
            return window.ShowCode(page, window.Page());
        return window.Open(window.Page("spread.htm"));
    };
    QVERIFY(show());
    QTRY_VERIFY(window.Shown(before, 30) > kDemoCardPixels);

    WritePicture(first, kBlue);
    QVERIFY(how == QStringLiteral("F5") ? window.Refresh() : show());
    QTRY_VERIFY(window.Shown(kBlue) > kCardPixels);
    QCOMPARE(window.Shown(before, 30), 0);
    QVERIFY(window.Shown(kGreen) > kCardPixels);
    QVERIFY(!window.BarShown());
}

void TestFreshPictures::anotherCardFolderShowsItsPictures_data() {
    QTest::addColumn<bool>("throughService");
    QTest::newRow("menu") << false;
    QTest::newRow("service") << true;
}

// Two card folders hold the same card under the same name, red in one, blue in the other: the page
// shows the card of the folder chosen last, there and back. Through the menu, the choice shows the page
// anew; through the service, a page without pictures is shown while the folder changes, and the spread
// comes back as a generator hands it over.
void TestFreshPictures::anotherCardFolderShowsItsPictures() {
    QFETCH(bool, throughService);
    TFreshPicturesWindow& window = *m_window;
    WritePicture(window.Cards("len/leno1/01.jpg"), kRed);
    WritePicture(window.Other("len/leno1/01.jpg"), kBlue);
    WritePicture(window.Cards("len/leno1/02.jpg"), kGreen);
    WritePicture(window.Other("len/leno1/02.jpg"), kGreen);
    const QString spread = SpreadWithoutDeckName(QStringLiteral("len/leno1"));
    const auto show = [&] {
        return throughService ? window.ShowCode(spread, window.Page()) : window.Paste(spread);
    };
    QVERIFY(show());
    QTRY_VERIFY(window.Shown(kRed) > kCardPixels);

    const struct {
        QString Folder;
        QColor Shown;
        QColor Gone;
    } changes[] = {{window.Other(), kBlue, kRed}, {window.Cards(), kRed, kBlue}};
    for (const auto& change : changes) {
        if (throughService)
            QVERIFY(window.Paste(QStringLiteral("<p>Geen plaatjes</p>")));
        QVERIFY(window.ChooseCards(change.Folder));
        QCOMPARE(window.Form->CardFolder(), change.Folder);
        if (throughService)
            QVERIFY(show());
        QTRY_VERIFY(window.Shown(change.Shown) > kCardPixels);
        QCOMPARE(window.Shown(change.Gone), 0);
        QVERIFY(window.Shown(kGreen) > kCardPixels);
        QVERIFY(!window.BarShown());
    }
}

// A card folder with only Lenormand pictures: a tarot or playing-card page shows the demo deck's
// pictures for what it lacks, and the bar names them; the Lenormand cards are the user's own.
void TestFreshPictures::theDemoDeckStandsInForTheDecksTheCardFolderLacks() {
    TFreshPicturesWindow& window = *m_window;
    WritePicture(window.Cards("len/leno1/01.jpg"), kRed);
    WritePicture(window.Cards("len/leno1/02.jpg"), kGreen);

    QVERIFY(window.Paste(SpreadWithoutDeckName(QStringLiteral("tar/taro1"))));
    QTRY_VERIFY(window.Shown(DemoColour(QStringLiteral("tar/taro1")), 30) > 2 * kDemoCardPixels);
    QVERIFY(window.BarShown());
    QCOMPARE(window.BarText(), Bar(MessageBarTexts::FromDemoDeckFor({QStringLiteral("tar/taro1")})));

    QVERIFY(window.Paste(SpreadWithoutDeckName(QStringLiteral("len/leno1"))));
    QTRY_VERIFY(window.Shown(kRed) > kCardPixels);
    QVERIFY(window.Shown(kGreen) > kCardPixels);
    QCOMPARE(window.Shown(DemoColour(QStringLiteral("len/leno1")), 30), 0);
    QVERIFY(!window.BarShown());

    // Each picture on its own: the user's card, the demo deck's where the card folder lacks it, and
    // what neither has.
    QVERIFY(window.Paste(QStringLiteral("<img src=\"len/leno1/01.jpg\"><img src=\"spk/spka1/12.jpg\">"
                                        "<img src=\"len/leno1/03.jpg\"><img src=\"tar/taro1/05.jpg\">"
                                        "<img src=\"len/leno1/40.jpg\">")));
    QTRY_VERIFY(window.Shown(kRed) > kCardPixels);
    QVERIFY(window.Shown(DemoColour(QStringLiteral("spk/spka1")), 30) > kDemoCardPixels);
    QVERIFY(window.Shown(DemoColour(QStringLiteral("tar/taro1")), 30) > kDemoCardPixels);
    QVERIFY(window.Shown(DemoColour(QStringLiteral("len/leno1")), 30) > kDemoCardPixels);
    QCOMPARE(window.BarText(),
             Bar(QStringLiteral("1 van 5 plaatjes niet gevonden: len/leno1/40.jpg ") +
                 MessageBarTexts::FromDemoDeckFor({QStringLiteral("spk/spka1"), QStringLiteral("len/leno1"),
                                                   QStringLiteral("tar/taro1")})));
}

// The buttons of sets that the card folder lacks switch the page to the demo deck's sets.
void TestFreshPictures::setButtonsFallBackToTheDemoDeck() {
    TFreshPicturesWindow& window = *m_window;
    WritePicture(window.Cards("len/leno1/01.jpg"), kRed);
    WritePicture(window.Cards("len/leno1/02.jpg"), kGreen);
    QVERIFY(window.Paste(SpreadWithoutDeckName(QStringLiteral("len/leno1"))));
    QTRY_VERIFY(window.Shown(kRed) > kCardPixels);

    const struct {
        const char* Button;
        QString Set;
    } buttons[] = {{"btKaart3", QStringLiteral("len/leno3")}, {"btKaart4", QStringLiteral("len/leno4")}};
    for (const auto& button : buttons) {
        QVERIFY(window.ClickSet(button.Button));
        QTRY_VERIFY(window.Shown(DemoColour(button.Set), 30) > 2 * kDemoCardPixels);
        QCOMPARE(window.Shown(kRed), 0);
        QCOMPARE(window.BarText(), Bar(MessageBarTexts::FromDemoDeckFor({button.Set})));
        QVERIFY(window.BarShown());
    }
    // Back to the set the card folder has.
    QVERIFY(window.ClickSet("btKaart2"));
    QTRY_VERIFY(window.Shown(kRed) > kCardPixels);
    QVERIFY(!window.BarShown());
}

// "Hele pagina als plaatje…" draws the page with the pictures the window shows: the page folder's, the
// card folder's and the demo deck's.
void TestFreshPictures::wholePagePictureHoldsThePicturesOfEachFolder() {
    TFreshPicturesWindow& window = *m_window;
    WritePicture(window.Page("own.jpg"), kBlue);
    WritePicture(window.Cards("len/leno1/01.jpg"), kRed);
    QVERIFY(window.Paste(QStringLiteral("<img src=\"own.jpg\"><img src=\"len/leno1/01.jpg\">"
                                        "<img src=\"tar/taro1/01.jpg\">")));
    QTRY_VERIFY(window.Shown(kRed) > kCardPixels);

    const QString fileName = window.Page("page.png");
    window.User.WholePageNames << fileName;
    auto* exporter = window.Form->Display().findChild<TPageExporter*>();
    QVERIFY(exporter);
    QSignalSpy finished(exporter, &TPageExporter::Finished);
    window.Press(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QVERIFY(finished.wait(TTestWindow::kRenderTimeoutMs) || !finished.isEmpty());
    QVERIFY2(window.User.Errors.isEmpty(), qPrintable(window.User.Errors.join(u'\n')));
    const QImage picture(fileName);
    QVERIFY(!picture.isNull());
    QVERIFY(CountNear(picture, kBlue, 40) > kCardPixels);
    QVERIFY(CountNear(picture, kRed, 40) > kCardPixels);
    QVERIFY(CountNear(picture, DemoColour(QStringLiteral("tar/taro1")), 30) > kDemoCardPixels);
}
