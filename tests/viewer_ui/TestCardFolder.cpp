#include "tests/viewer_ui/TestCardFolder.h"

#include "tests/shared/BuildPaths.h"
#include "tests/shared/TestFiles.h"
#include "tests/viewer_ui/NetworkTrap.h"
#include "tests/viewer_ui/PictureChecks.h"
#include "tests/viewer_ui/TestWindow.h"
#include "tools/demo-deck/DemoDeck.h"
#include "viewer/ui/MessageBar.h"
#include "viewer/ui/Viewer.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <memory>

namespace {

const QColor kCard1(220, 30, 30);
const QColor kCard2(30, 160, 60);
const QColor kOutside(0xFF, 0, 0xFF);

void WritePicture(const QString& name, const QColor& colour) {
    QVERIFY(QDir().mkpath(QFileInfo(name).absolutePath()));
    QImage picture(60, 100, QImage::Format_RGB32);
    picture.fill(colour);
    QVERIFY(picture.save(name, "JPG", 100));
}

// A spread fragment of the two cards, as a generator writes it.
QString Spread(const QString& set = QStringLiteral("tar/taro1")) {
    return QStringLiteral("<br>Tarotkaarten / Legging: 5-3-2024 / 9:7:3<br>\r\n<br>\r\n"
                          "&nbsp<img src=\"%1/01.jpg\">&nbsp<img src=\"%1/02.jpg\"><br>\r\n")
        .arg(set);
}

// A comment that takes a page past the size that the display hands over from memory.
QString LargeFiller() {
    return QStringLiteral("<!--") + QString(2300 * 1024, u' ') + QStringLiteral("-->");
}

// The colour the demo deck draws a picture set in.
QColor DemoColour(const QString& folder) {
    for (const TDemoSet& set : DemoPictureSets())
        if (set.Folder == folder)
            return set.Colour;
    return {};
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
    const QString page = Spread() + (large ? LargeFiller() : QString());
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
}

void TestCardFolder::chosenCardFolderIsRememberedForTheNextStart() {
    TFolders folders;
    {
        TCardWindow first(folders.Page(), {}, folders.Settings());
        QVERIFY(first.Start());
        QVERIFY(first.Paste(Spread()));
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
    QVERIFY(second.Paste(Spread()));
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
    QCOMPARE(window.BarText(), MessageBarTexts::FromDemoDeck + QStringLiteral(" (Kaartenmap kiezen…)"));
    // A restyle of the same document does not say it again.
    QVERIFY(window.Checked([&window] { window.Form->Document().ChooseColourScheme(4); }));
    QVERIFY(!window.BarShown());
    // The next document does.
    QVERIFY(window.Paste(spread));
    QVERIFY(window.BarShown());
    QCOMPARE(window.BarText(), MessageBarTexts::FromDemoDeck + QStringLiteral(" (Kaartenmap kiezen…)"));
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
        {Spread(), QString()},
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
    const QString page = Spread(QStringLiteral("len/leno3"));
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
    QString page = Spread();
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
    // A card from the page's folder, one from the card folder through a link, and one that is missing.
    WritePicture(folders.Page("tar/taro1/01.jpg"), kCard1);
    WritePicture(folders.Out("two.jpg"), kCard2);
    QVERIFY(QFile::remove(folders.Cards("tar/taro1/02.jpg")));
    QVERIFY(QFile::link(folders.Out("two.jpg"), folders.Cards("tar/taro1/02.jpg")));
    WritePicture(folders.Cards("tar/taro1/03.jpg"), Qt::yellow); // in the card folder, not in the page
    const QString page = Spread() + QStringLiteral("<img src=\"tar/taro1/00.jpg\" alt=\"eigen\">"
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
    QCOMPARE(FilesUnder(folder), QStringList({"legging.htm", "tar/taro1/01.jpg", "tar/taro1/02.jpg"}));
    QVERIFY(!QFileInfo(QDir(folder).filePath("tar/taro1/02.jpg")).isSymLink());
    QCOMPARE(ReadBytes(QDir(folder).filePath("tar/taro1/02.jpg")), ReadBytes(folders.Out("two.jpg")));
    QVERIFY(window.BarText().startsWith(
        QStringLiteral("Klaargezet in %1: legging.htm en 2 plaatjes. 2 van 4 plaatjes niet gevonden: ")
            .arg(folder)));
    // Nothing is left beside it.
    QCOMPARE(QDir(site.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"site"}));

    const QByteArray bytes = ReadBytes(QDir(folder).filePath("legging.htm"));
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
    QVERIFY(text.contains(QStringLiteral("<img alt=\"I De Magiër\" src=\"tar/taro1/01.jpg\" title=\"I De "
                                         "Magiër: wilskracht, vaardigheid, begin\">")));
    QVERIFY(text.contains(QStringLiteral("<img src=\"tar/taro1/00.gif\" alt=\"eigen\">")));
    QVERIFY(text.contains(QStringLiteral("<img src=\"logo/zon.jpg\">")));

    // Moved elsewhere and opened, without a card folder, it shows what the viewer showed.
    QTemporaryDir elsewhere;
    const QString moved = QDir(elsewhere.path()).filePath("uploaded");
    QVERIFY(QDir().rename(folder, moved));
    TCardWindow again(elsewhere.path(), {}, QDir(elsewhere.path()).filePath("settings.ini"));
    QVERIFY(again.Start());
    QVERIFY(again.Open(QDir(moved).filePath("legging.htm")));
    QTRY_VERIFY(CountNear(again.DisplayPicture(), kCard2, 40) > 5000);
    const QImage reopened = again.DisplayPicture();
    QCOMPARE(reopened.size(), shown.size());
    QCOMPARE(reopened.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
}

void TestPicturesAndWebsite::publishingIntoAFolderThatIsNotEmptyChangesNothing() {
    TFolders folders;
    TCardWindow window(folders.Page(), folders.Cards(), folders.Settings());
    QVERIFY(window.Start());
    QVERIFY(window.Paste(Spread()));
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
    QCOMPARE(FilesUnder(empty), QStringList({"legging.htm", "tar/taro1/01.jpg", "tar/taro1/02.jpg"}));
}
