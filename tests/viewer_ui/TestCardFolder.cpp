#include "tests/viewer_ui/TestCardFolder.h"

#include "tests/shared/BuildPaths.h"
#include "tests/shared/TestFiles.h"
#include "tests/viewer_ui/DemoPages.h"
#include "tests/viewer_ui/NetworkTrap.h"
#include "tests/viewer_ui/PictureChecks.h"
#include "tests/viewer_ui/TestWindow.h"
#include "tests/viewer_ui/WrittenFiles.h"
#include "tools/demo-deck/DemoDeck.h"
#include "viewer/window/MessageBar.h"
#include "viewer/window/Viewer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <QUrl>

#include <memory>

namespace {

const QColor kOutside(0xFF, 0, 0xFF);

// A spread fragment of the two cards, as a generator writes it.
QString TarotSpread(const QString& set = QStringLiteral("tar/taro1")) {
    return QStringLiteral("<br>Tarotkaarten / Legging: 5-3-2024 / 9:7:3<br>\r\n<br>\r\n"
                          "&nbsp<img src=\"%1/01.jpg\">&nbsp<img src=\"%1/02.jpg\"><br>\r\n")
        .arg(set);
}

// The files under a folder, by their paths relative to it.
QStringList FilesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

class TCardWindow : public TTestWindow {
public:
    // A window working in `workingFolder`, its settings in a file of the test's own.
    TCardWindow(const QString& workingFolder, const QString& cardsOption, const QString& settingsFile,
                const QString& demoDeck = {}) {
        TViewerSetup setup;
        setup.WorkingFolder = workingFolder;
        setup.HelpFolder = m_noHelp.path();
        setup.ProgramFolder = m_noHelp.path();
        setup.CardsOption = cardsOption;
        setup.SettingsFile = settingsFile;
        setup.DemoDeck = demoDeck;
        Create(setup);
    }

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

    bool BarShown() const { return Form->MessageBar().isVisible(); }
    QString BarText() const { return Form->MessageBar().Text(); }

private:
    QTemporaryDir m_noHelp;
};

// The folders of a test: the page's (without pictures), the card folder with the two tarot cards,
// the settings file, and a folder outside both.
struct TFolders {
    TFolders() {
        const QDir dir(Root.path());
        dir.mkpath("page");
        dir.mkpath("out");
        WritePicture(Cards("tar/taro1/01.jpg"), kCard1);
        WritePicture(Cards("tar/taro1/02.jpg"), kCard2);
    }
    QString Page(const QString& name = {}) const { return QDir(Root.filePath("page")).filePath(name); }
    QString Cards(const QString& name = {}) const { return QDir(Root.filePath("cards")).filePath(name); }
    QString Out(const QString& name = {}) const { return QDir(Root.filePath("out")).filePath(name); }
    QString Settings() const { return Root.filePath("settings.ini"); }
    QTemporaryDir Root;
};

} // namespace

void TestCardFolder::cardFolderShowsWhatThePageFolderLacks_data() {
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("opened");
    QTest::newRow("pasted small page") << false << false;
    QTest::newRow("opened small page") << false << true;
    QTest::newRow("opened large page") << true << true;
}

void TestCardFolder::cardFolderShowsWhatThePageFolderLacks() {
    QFETCH(bool, large);
    QFETCH(bool, opened);
    TFolders folders;
    // The page's own folder has card 2 in another colour: it goes first.
    WritePicture(folders.Page("tar/taro1/02.jpg"), QColor(30, 30, 200));
    const QString page = TarotSpread() + (large ? LargeFiller() : QString());
    QVERIFY(WriteBytes(folders.Page("spread.htm"), page.toUtf8()));
    TCardWindow window(folders.Page(), folders.Cards(), folders.Settings());
    QVERIFY(window.Start());
    QCOMPARE(window.Form->CardFolder(), folders.Cards());
    QVERIFY(opened ? window.Open(folders.Page("spread.htm")) : window.Paste(page));
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard1, 40) > 5000);
    QVERIFY(CountNear(window.DisplayPicture(), QColor(30, 30, 200), 40) > 5000);
    QCOMPARE(CountNear(window.DisplayPicture(), kCard2, 40), 0);
    // Everything found, in a folder that is not the demo deck: nothing to say.
    QVERIFY(!window.BarShown());
    // A large page is shown from a file in a folder whose name carries the process's id, by which a later
    // run tells a folder left behind by a crash from one in use.
    if (large) {
        const QDir temporary(QDir::tempPath());
        bool held = false;
        for (const QString& folder : temporary.entryList(
                 {QStringLiteral("Vistarel-%1-??????").arg(QCoreApplication::applicationPid())}, QDir::Dirs))
            held =
                held || !QDir(temporary.filePath(folder)).entryList({"page-*.html"}, QDir::Files).isEmpty();
        QVERIFY(held);
    }
}

void TestCardFolder::chosenCardFolderIsRememberedForTheNextStart() {
    TFolders folders;
    {
        TCardWindow first(folders.Page(), {}, folders.Settings());
        QVERIFY(first.Start());
        QVERIFY(first.Paste(TarotSpread()));
        QCOMPARE(CountNear(first.DisplayPicture(), kCard1, 40), 0);
        QVERIFY(first.BarShown());
        // "Kaartenmap kiezen…" on the display's menu: the page shows anew with the chosen folder.
        QAction* choose = first.Action("acChooseCardFolder");
        QVERIFY(choose);
        QCOMPARE(choose->text(), QStringLiteral("Kaartenmap kiezen…"));
        QVERIFY(first.Form->Display().actions().contains(choose));
        first.User.CardFolders = {folders.Cards()};
        QVERIFY(first.Checked([choose] { choose->trigger(); }));
        QTRY_VERIFY(CountNear(first.DisplayPicture(), kCard1, 40) > 5000);
        QVERIFY(!first.BarShown());
    }
    // The next start, without --cards, has it.
    TCardWindow second(folders.Page(), {}, folders.Settings(), folders.Out());
    QVERIFY(second.Start());
    QCOMPARE(second.Form->CardFolder(), folders.Cards());
    QVERIFY(second.Paste(TarotSpread()));
    QTRY_VERIFY(CountNear(second.DisplayPicture(), kCard2, 40) > 5000);
    // A folder named on the command line wins for its run, and leaves the remembered one as it was.
    {
        TCardWindow third(folders.Page(), folders.Out(), folders.Settings());
        QCOMPARE(third.Form->CardFolder(), folders.Out());
    }
    TCardWindow fourth(folders.Page(), {}, folders.Settings());
    QCOMPARE(fourth.Form->CardFolder(), folders.Cards());
}

void TestCardFolder::freshStartUsesTheDemoDeckAndSaysSoOncePerDocument() {
    TFolders folders;
    TCardWindow window(folders.Page(), {}, folders.Settings(), BuildPaths::DemoDeckFolder());
    QVERIFY(window.Start());
    QCOMPARE(window.Form->CardFolder(), BuildPaths::DemoDeckFolder());
    const QString spread = QStringLiteral("<br>Grand Tableau<br><img src=\"len/leno1/25.jpg\">"
                                          "<img src=\"len/leno1/24.jpg\"><br>");
    QVERIFY(window.Paste(spread));
    QTRY_VERIFY(CountNear(window.DisplayPicture(), DemoColour(QStringLiteral("len/leno1")), 30) > 1000);
    QVERIFY(window.BarShown());
    QCOMPARE(window.BarText(), MessageBarTexts::FromDemoDeck() + QStringLiteral(" (Kaartenmap kiezen…)"));
    // A restyle of the same document does not say it again.
    QVERIFY(window.Checked([&window] { window.Form->Document().ChooseColourScheme(4); }));
    QVERIFY(!window.BarShown());
    // The next document does.
    QVERIFY(window.Paste(spread));
    QVERIFY(window.BarShown());
    QCOMPARE(window.BarText(), MessageBarTexts::FromDemoDeck() + QStringLiteral(" (Kaartenmap kiezen…)"));
}

void TestCardFolder::theBarListsExactlyTheMissingPictures() {
    TFolders folders;
    TCardWindow window(folders.Page(), folders.Cards(), folders.Settings());
    QVERIFY(window.Start());
    struct TCase {
        QString Page;
        QString Said; // empty: no bar
    };
    const TCase cases[] = {
        {QStringLiteral("<img src=\"tar/taro1/01.jpg\"><img src=\"len/leno3/01.jpg\">"
                        "<img src=\"http://example.org/x.jpg\"><img src=\"tar/taro1/02.jpg\">"
                        "<img src=\"len/leno3/01.jpg\"><img src=\"../cards/tar/taro1/01.jpg\">"),
         QStringLiteral("2 van 4 plaatjes niet gevonden: len/leno3/01.jpg, ../cards/tar/taro1/01.jpg "
                        "(Kaartenmap kiezen…)")},
        {QStringLiteral("<img src=\"a/1.jpg\"><img src=\"tar/taro1/01.jpg\"><img src=\"a/2.jpg\">"
                        "<img src=\"a/3.jpg\"><img src=\"a/4.jpg\">"),
         QStringLiteral("4 van 5 plaatjes niet gevonden: a/1.jpg, a/2.jpg, a/3.jpg, … (Kaartenmap kiezen…)")},
        {TarotSpread(), QString()},
    };
    for (const TCase& c : cases) {
        QVERIFY(window.Paste(c.Page));
        QCOMPARE(window.BarShown(), !c.Said.isEmpty());
        if (!c.Said.isEmpty())
            QCOMPARE(window.BarText(), c.Said);
    }
    // The bar stands over the bottom of the display, and closes with its own button for this document.
    QVERIFY(window.Paste(cases[0].Page));
    const QRect display = window.Form->Display().geometry();
    const QRect bar = window.Form->MessageBar().geometry();
    QCOMPARE(bar.bottom(), display.bottom());
    QCOMPARE(bar.width(), display.width());
    QVERIFY(bar.height() < display.height() / 4);
    auto* close = window.Form->MessageBar().findChild<QToolButton*>(QStringLiteral("MessageBarClose"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!window.BarShown());
    QVERIFY(window.Checked([&window] { window.Form->Document().ChooseColourScheme(2); }));
    QVERIFY(!window.BarShown());
    // No modal box was shown for it.
    QVERIFY(window.User.Messages.isEmpty());
    QVERIFY(window.User.Errors.isEmpty());
}

void TestPicturesAndWebsite::aPicturePutInPlaceShowsOnTheNextLoad_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("paste") << "paste";
    QTest::newRow("open") << "open";
    QTest::newRow("F5") << "F5";
}

void TestPicturesAndWebsite::aPicturePutInPlaceShowsOnTheNextLoad() {
    QFETCH(QString, how);
    TFolders folders;
    const QString page = TarotSpread(QStringLiteral("len/leno3"));
    QVERIFY(WriteBytes(folders.Page("spread.htm"), page.toUtf8()));
    TCardWindow window(folders.Page(), folders.Cards(), folders.Settings());
    QVERIFY(window.Start());
    QVERIFY(how == QStringLiteral("open") ? window.Open(folders.Page("spread.htm")) : window.Paste(page));
    QVERIFY(window.BarShown());
    QCOMPARE(CountNear(window.DisplayPicture(), kCard1, 40), 0);

    // Put in place: one in the page's folder, one in the card folder.
    WritePicture(folders.Page("len/leno3/01.jpg"), kCard1);
    WritePicture(folders.Cards("len/leno3/02.jpg"), kCard2);
    if (how == QStringLiteral("paste")) {
        QVERIFY(window.Paste(page));
    } else if (how == QStringLiteral("open")) {
        QVERIFY(window.Open(folders.Page("spread.htm")));
    } else {
        QVERIFY(window.Checked([&window] { window.Press(QKeyCombination(Qt::Key_F5)); }));
    }
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard1, 40) > 5000);
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard2, 40) > 5000);
    QVERIFY(!window.BarShown());
}

void TestPicturesAndWebsite::nothingComesFromOutsideTheTwoFolders_data() {
    QTest::addColumn<bool>("large");
    QTest::newRow("small page") << false;
    QTest::newRow("large page") << true;
}

// Beside the pictures of both folders, pictures outside them in magenta, named every way a page can,
// and pictures on the network: none of the latter may show or be asked for.
void TestPicturesAndWebsite::nothingComesFromOutsideTheTwoFolders() {
    QFETCH(bool, large);
    TNetworkTrap server;
    QVERIFY(server.Listen());
    TFolders folders;
    WritePicture(folders.Page("tar/taro1/01.jpg"), kCard1);
    QImage outside(60, 100, QImage::Format_RGB32);
    outside.fill(kOutside);
    QVERIFY(outside.save(folders.Out("outside.png")));
    QVERIFY(outside.save(folders.Out("02.png")));
    const QString outUrl = QUrl::fromLocalFile(folders.Out()).toString();
    QString page = TarotSpread();
    for (const QString& source :
         {outUrl + "/outside.png", folders.Out("outside.png"), QStringLiteral("../out/outside.png"),
          QStringLiteral("../../out/02.png"), server.Address() + "/card.jpg"})
        page += QStringLiteral("<img src=\"%1\">").arg(source);
    page += QStringLiteral("<div style=\"background-image:url(%1/back.png);width:50px;height:50px\"></div>")
                .arg(server.Address());
    if (large)
        page += LargeFiller();
    QVERIFY(WriteBytes(folders.Page("spread.htm"), page.toUtf8()));
    TCardWindow window(folders.Page(), folders.Cards(), folders.Settings());
    QVERIFY(window.Start());
    QVERIFY(window.Open(folders.Page("spread.htm")));
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard1, 40) > 5000);
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard2, 40) > 5000);
    QCOMPARE(CountNear(window.DisplayPicture(), kOutside, 60), 0);
    QVERIFY(!server.Contacted(1000));
    // The two relative paths that climb out are missing; the others are no pictures of the page.
    QCOMPARE(window.BarText(),
             QStringLiteral("2 van 4 plaatjes niet gevonden: ../out/outside.png, ../../out/02.png "
                            "(Kaartenmap kiezen…)"));
}

namespace {

// Where `part` of `text` goes wrong, laid out as the bar lays out its line: empty when its characters
// stand from left to right, as written.
QString TurnedAround(const QString& text, const QString& part) {
    const qsizetype at = text.indexOf(part);
    if (at < 0)
        return QStringLiteral("\"%1\" is not in the text").arg(part);
    QTextLayout layout(text, QApplication::font());
    layout.setTextOption(QTextOption(Qt::AlignLeft));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    for (qsizetype i = at; i + 1 < at + part.size(); ++i)
        if (!(line.cursorToX(int(i)) < line.cursorToX(int(i + 1))))
            return QStringLiteral("\"%1\" turns at its character %2").arg(part).arg(i - at);
    return {};
}

} // namespace

// A name in the bar that holds right-to-left letters or direction marks is set apart from the text
// around it: whatever it holds, the rest of the bar reads from left to right, its link included.
void TestCardFolder::namesInTheBarCannotTurnItAround_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown"); // in the bar
    QTest::newRow("plain") << "len/leno3/01.jpg"
                           << "len/leno3/01.jpg";
    QTest::newRow("right-to-left override") << "pics/\u202Egpj.10"
                                            << "\u2068pics/\u202Egpj.10\u2069";
    QTest::newRow("override after a closing isolate") << "a\u2069\u202Eb.jpg"
                                                      << "\u2068a\u202Eb.jpg\u2069";
    QTest::newRow("isolate left open") << "\u2067x.jpg"
                                       << "\u2068\u2067x.jpg\u2069\u2069";
    QTest::newRow("right-to-left embedding") << "\u202Bx.jpg"
                                             << "\u2068\u202Bx.jpg\u2069";
    QTest::newRow("Hebrew") << "\u05E9\u05DC\u05D5\u05DD/1.jpg"
                            << "\u2068\u05E9\u05DC\u05D5\u05DD/1.jpg\u2069";
}

void TestCardFolder::namesInTheBarCannotTurnItAround() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    TPictureSearch search;
    search.Missing = {name, QStringLiteral("len/leno3/02.jpg")};
    search.Found = {QStringLiteral("len/leno3/03.jpg")};
    TMessageBar bar(nullptr);
    bar.Say(MessageBarTexts::MissingPictures(search), true);
    const QString text = bar.Text();
    for (const QString& part :
         {QStringLiteral(", len/leno3/02.jpg (Kaartenmap kiezen…)"), QStringLiteral("2 van 3 plaatjes")}) {
        const QString turned = TurnedAround(text, part);
        QVERIFY2(turned.isEmpty(), qPrintable(turned));
    }
    QCOMPARE(text, QStringLiteral("2 van 3 plaatjes niet gevonden: %1, len/leno3/02.jpg (Kaartenmap kiezen…)")
                       .arg(shown));
    QCOMPARE(MessageBarTexts::IsolatedName(name), shown);
    QCOMPARE(
        MessageBarTexts::WebsiteFolderWritten(QStringLiteral("/tmp/") + name, QStringLiteral("a.htm"), 2),
        QStringLiteral("Klaargezet in %1: a.htm en 2 plaatjes.")
            .arg(MessageBarTexts::IsolatedName(QStringLiteral("/tmp/") + name)));
}

void TestCardFolder::theBarStaysOutOfTheSavedPicture() {
    TFolders folders;
    TCardWindow window(folders.Page(), folders.Cards(), folders.Settings());
    QVERIFY(window.Start());
    QVERIFY(
        window.Paste(QStringLiteral("<body style=\"background:#000000\"><img src=\"len/leno3/01.jpg\">")));
    QVERIFY(window.BarShown());
    const QImage picture = window.Form->CapturePage();
    // The bottom rows of the display, in the picture, are the page's black, not the bar's colour.
    const QRect display = window.Form->Display().geometry().translated(-80, -45);
    const QImage bottom = picture.copy(display.left() + 10, display.bottom() - 12, display.width() - 40, 10);
    QVERIFY(!bottom.isNull());
    QCOMPARE(CountNear(bottom, QColor(0, 0, 0), 10), bottom.width() * bottom.height());
    QVERIFY(window.BarShown());
}

void TestPicturesAndWebsite::publishedFolderHoldsThePageAndItsPicturesAndShowsTheSame() {
    TFolders folders;
    // A card from the page's folder, one from the card folder through a link (to a file in the card
    // folder: only there, in the page's folder and in the demo deck may a link lead), and one that is
    // missing.
    WritePicture(folders.Page("tar/taro1/01.jpg"), kCard1);
    WritePicture(folders.Cards("eigen/two.jpg"), kCard2);
    QVERIFY(QFile::remove(folders.Cards("tar/taro1/02.jpg")));
    QVERIFY(QFile::link(folders.Cards("eigen/two.jpg"), folders.Cards("tar/taro1/02.jpg")));
    WritePicture(folders.Cards("tar/taro1/03.jpg"), Qt::yellow); // in the card folder, not in the page
    const QString page = TarotSpread() + QStringLiteral("<img src=\"tar/taro1/00.jpg\" alt=\"eigen\">"
                                                        "<img src=\"logo/zon.jpg\"> Café ☕");
    TCardWindow window(folders.Page(), folders.Cards(), folders.Settings());
    QVERIFY(window.Start());
    QVERIFY(window.Paste(page));
    // With its colours set, the page shows as Save Html writes it: head and body line.
    QVERIFY(window.Checked([&window] { window.Form->Document().ChooseColourScheme(1); }));
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard2, 40) > 5000);
    const QImage shown = window.DisplayPicture();

    QAction* publish = window.Action("acPublish");
    QVERIFY(publish);
    QCOMPARE(publish->text(), QStringLiteral("Klaarzetten voor website…"));
    QCOMPARE(publish->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    QTemporaryDir site;
    const QString folder = QDir(site.path()).filePath("site");
    window.User.WebsiteFolders = {folder};
    window.Press(Qt::CTRL | Qt::SHIFT | Qt::Key_W);
    QVERIFY2(window.User.Errors.isEmpty(), qPrintable(window.User.Errors.join(u'\n')));
    QCOMPARE(FilesUnder(folder),
             QStringList({"index.html", "tar/taro1/01.jpg", "tar/taro1/02.jpg", "voorbeeld.png"}));
    QVERIFY(!QFileInfo(QDir(folder).filePath("tar/taro1/02.jpg")).isSymLink());
    QCOMPARE(ReadBytes(QDir(folder).filePath("tar/taro1/02.jpg")), ReadBytes(folders.Cards("eigen/two.jpg")));
    QVERIFY(window.BarText().startsWith(
        QStringLiteral("Klaargezet in %1: index.html en 2 plaatjes. 2 van 4 plaatjes niet gevonden: ")
            .arg(folder)));
    // Nothing is left beside it.
    QCOMPARE(QDir(site.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"site"}));

    // The dialog offered the spread's heading and the name of a pasted page.
    QCOMPARE(window.User.OfferedWebsitePages.size(), 1);
    QCOMPARE(window.User.OfferedWebsitePages[0].Title,
             QStringLiteral("Tarotkaarten / Legging: 5-3-2024 / 9:7:3"));
    QCOMPARE(window.User.OfferedWebsitePages[0].PageName, QStringLiteral("index.html"));
    // The page's picture for a post: the page as the display draws it, at most 1200 pixels wide.
    const QImage preview(QDir(folder).filePath("voorbeeld.png"), "PNG");
    QVERIFY(!preview.isNull());
    QVERIFY(preview.width() <= 1200);
    QVERIFY(CountNear(preview, kCard2, 40) > 1000);
    const QByteArray bytes = ReadBytes(QDir(folder).filePath("index.html"));
    QStringDecoder strict(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = strict.decode(bytes);
    QVERIFY(!strict.hasError());
    QVERIFY(text.contains(QStringLiteral("Café ☕")));
    QVERIFY(text.contains(QStringLiteral("<head><meta charset=\"utf-8\">")));
    QVERIFY(text.contains(QStringLiteral("<title>Tarotkaarten / Legging: 5-3-2024 / 9:7:3</title>")));
    QVERIFY(!text.contains(QStringLiteral("Vivevovuzedera in HTML")));
    // Every card picture has its alt; the own alt and the other picture are as they were.
    const QRegularExpression cardTag(QStringLiteral("<img [^>]*src=\"tar/taro1/\\d\\d\\.(jpg|gif)\"[^>]*>"));
    int cards = 0;
    for (const QRegularExpressionMatch& tag : cardTag.globalMatch(text)) {
        QVERIFY2(tag.captured().contains(QStringLiteral(" alt=\"")), qPrintable(tag.captured()));
        ++cards;
    }
    QCOMPARE(cards, 3);
    QVERIFY(
        text.contains(QStringLiteral("<img alt=\"I De Magiër\" src=\"tar/taro1/01.jpg\" width=\"%1\" "
                                     "height=\"%2\" title=\"I De Magiër: wilskracht, vaardigheid, begin\">")
                          .arg(QImage(folders.Page("tar/taro1/01.jpg")).width())
                          .arg(QImage(folders.Page("tar/taro1/01.jpg")).height())));
    QVERIFY(text.contains(QStringLiteral("<img src=\"tar/taro1/00.gif\" alt=\"eigen\">")));
    QVERIFY(text.contains(QStringLiteral("<img src=\"logo/zon.jpg\">")));

    // Moved elsewhere and opened, without a card folder, it shows what the viewer showed.
    QTemporaryDir elsewhere;
    const QString moved = QDir(elsewhere.path()).filePath("uploaded");
    QVERIFY(QDir().rename(folder, moved));
    TCardWindow again(elsewhere.path(), {}, QDir(elsewhere.path()).filePath("settings.ini"));
    QVERIFY(again.Start());
    QVERIFY(again.Open(QDir(moved).filePath("index.html")));
    QTRY_VERIFY(CountNear(again.DisplayPicture(), kCard2, 40) > 5000);
    const QImage reopened = again.DisplayPicture();
    QCOMPARE(reopened.size(), shown.size());
    QCOMPARE(reopened.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
}

// Only pictures by their content, from within the page's folder, the card folder or the demo deck, are
// copied; the bar says which were not and why, and which only their owner may read. A name that turns
// its text around turns nothing else.
void TestPicturesAndWebsite::publishingSaysWhatWasNotCopied() {
    TFolders folders;
    WritePicture(folders.Page("pics/eigen.jpg"), kCard1);
    QVERIFY(QFile::setPermissions(folders.Page("pics/eigen.jpg"), QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), folders.Page("pics/passwd.png")));
    const QString turned = QStringLiteral("pics/\u202Egnp.txt.png");
    QVERIFY(WriteBytes(folders.Page(turned), "no picture"));
    TCardWindow window(folders.Page(), folders.Cards(), folders.Settings());
    QVERIFY(window.Start());
    QVERIFY(window.Paste(QStringLiteral("<img src=\"pics/eigen.jpg\"><img src=\"pics/passwd.png\">"
                                        "<img src=\"%1\"><img src=\"pics/\u202Eweg.jpg\">")
                             .arg(turned)));
    QTemporaryDir site;
    const QString folder = QDir(site.path()).filePath("site");
    window.User.WebsiteFolders = {folder};
    window.Press(Qt::CTRL | Qt::SHIFT | Qt::Key_W);
    QVERIFY2(window.User.Errors.isEmpty(), qPrintable(window.User.Errors.join(u'\n')));
    QCOMPARE(FilesUnder(folder), QStringList({"index.html", "pics/eigen.jpg", "voorbeeld.png"}));
    const QFile::Permissions copied = QFile::permissions(QDir(folder).filePath("pics/eigen.jpg"));
    QCOMPARE(copied & (QFile::ReadOwner | QFile::WriteOwner), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(copied & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QCOMPARE(window.BarText(),
             QStringLiteral("Klaargezet in %1: index.html en 1 plaatjes. 2 plaatjes niet gekopieerd: "
                            "pics/passwd.png (buiten de map van de pagina, de kaartenmap en het demodeck), "
                            "\u2068%2\u2069 (geen plaatje) 1 plaatjes alleen voor de eigenaar leesbaar "
                            "gekopieerd, zoals het origineel: pics/eigen.jpg 1 van 4 plaatjes niet "
                            "gevonden: \u2068pics/\u202Eweg.jpg\u2069 (Kaartenmap kiezen…) Bekijk in browser")
                 .arg(folder, turned));
}

void TestPicturesAndWebsite::publishingIntoAFolderThatIsNotEmptyChangesNothing() {
    TFolders folders;
    TCardWindow window(folders.Page(), folders.Cards(), folders.Settings());
    QVERIFY(window.Start());
    QVERIFY(window.Paste(TarotSpread()));
    QTemporaryDir site;
    QVERIFY(WriteBytes(site.filePath("index.htm"), "mine"));
    QVERIFY(WriteBytes(site.filePath("file"), "a file"));
    for (const QString& target : {site.path(), site.filePath("file")}) {
        window.User.Errors.clear();
        window.User.WebsiteFolders = {target};
        window.Form->PublishForWebsite();
        QCOMPARE(window.User.Errors.size(), 1);
        QCOMPARE(FilesUnder(site.path()), QStringList({"file", "index.htm"}));
        QCOMPARE(ReadBytes(site.filePath("index.htm")), QByteArray("mine"));
        QCOMPARE(ReadBytes(site.filePath("file")), QByteArray("a file"));
    }
    // An empty folder is taken.
    const QString empty = QDir(site.path()).filePath("empty");
    QVERIFY(QDir().mkdir(empty));
    window.User.WebsiteFolders = {empty};
    window.Form->PublishForWebsite();
    QCOMPARE(FilesUnder(empty),
             QStringList({"index.html", "tar/taro1/01.jpg", "tar/taro1/02.jpg", "voorbeeld.png"}));
}

void TestPicturesAndWebsite::theDialogNamesThePageAndTheBarOpensIt() {
    TFolders folders;
    TCardWindow window(folders.Page(), folders.Cards(), folders.Settings());
    QVERIFY(window.Start());
    QVERIFY(window.Paste(TarotSpread()));
    QTemporaryDir site;
    // Cancelled, the dialog writes nothing.
    window.User.WebsiteFolders = {site.filePath("cancelled")};
    window.User.WebsitePages = {std::nullopt};
    window.Form->PublishForWebsite();
    QVERIFY(!QFileInfo::exists(site.filePath("cancelled")));

    window.User.WebsiteFolders = {site.filePath("week")};
    window.User.WebsitePages = {
        TWebsiteChoice{"Mijn week", "week 3.html", "https://example.org/leggingen/week-3"}};
    window.Form->PublishForWebsite();
    QVERIFY2(window.User.Errors.isEmpty(), qPrintable(window.User.Errors.join(u'\n')));
    QCOMPARE(FilesUnder(site.filePath("week")),
             QStringList({"tar/taro1/01.jpg", "tar/taro1/02.jpg", "voorbeeld.png", "week 3.html"}));
    const QString text = QString::fromUtf8(ReadBytes(site.filePath("week/week 3.html")));
    QVERIFY(text.contains(QStringLiteral("<title>Mijn week</title>")));
    QVERIFY(text.contains(QStringLiteral(
        "<meta property=\"og:url\" content=\"https://example.org/leggingen/week-3/week%203.html\">")));
    QVERIFY(text.contains(QStringLiteral(
        "<meta property=\"og:image\" content=\"https://example.org/leggingen/week-3/voorbeeld.png\">")));

    // The bar offers the page in the browser.
    QVERIFY(window.BarText().endsWith(QStringLiteral(" Bekijk in browser")));
    TUrlRecorder browser;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "Open");
    auto* bar = window.Form->findChild<QLabel*>(QStringLiteral("MessageBarText"));
    QVERIFY(bar);
    QVERIFY(bar->text().contains(QStringLiteral(">Bekijk in browser</a>")));
    Q_EMIT bar->linkActivated(QStringLiteral("bekijk"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(browser.Opened, QList<QUrl>({QUrl::fromLocalFile(site.filePath("week/week 3.html"))}));

    // The site's address is remembered for the next time; a name with a folder is refused.
    window.User.WebsiteFolders = {site.filePath("next")};
    window.User.WebsitePages = {TWebsiteChoice{"", "a/b.html", "https://example.org/x"}};
    window.Form->PublishForWebsite();
    QCOMPARE(window.User.OfferedWebsitePages.size(), 3);
    QCOMPARE(window.User.OfferedWebsitePages[2].SiteUrl,
             QStringLiteral("https://example.org/leggingen/week-3"));
    QCOMPARE(window.User.Errors.size(), 1);
    QVERIFY(!QFileInfo::exists(site.filePath("next")));
}
