#include "tests/viewer_ui/TestCardMeanings.h"

#include "tests/shared/TestFiles.h"
#include "tests/viewer_ui/TestWindow.h"
#include "viewer/core/CardMeaningBook.h"
#include "viewer/window/MessageBar.h"
#include "viewer/window/Viewer.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>

namespace {

// A window on a card folder of the test's own, its settings in a file of the test's own, and the
// text editor the test names.
class TMeaningWindow : public TTestWindow {
public:
    TMeaningWindow(const QString& cards, const QString& settings, const QStringList& editor = {}) {
        TViewerSetup setup;
        setup.WorkingFolder = m_folder.path();
        setup.HelpFolder = m_folder.path();
        setup.ProgramFolder = m_folder.path();
        setup.CardsOption = cards;
        setup.SettingsFile = settings;
        setup.EditorCommand = editor;
        Create(setup);
    }

    bool Paste(const QString& text) {
        return Checked([this, text] {
            QGuiApplication::clipboard()->setText(text);
            Form->Document().Paste();
        });
    }

    // The page as the engine holds it: the document the display was given, with what it added.
    QString EngineHtml() {
        QString html;
        bool done = false;
        Form->Display().page()->toHtml([&](const QString& text) {
            html = text;
            done = true;
        });
        return QTest::qWaitFor([&done] { return done; }, kRenderTimeoutMs) ? html : QString();
    }

    QString BarText() const { return Form->MessageBar().isVisible() ? Form->MessageBar().Text() : QString(); }

private:
    QTemporaryDir m_folder;
};

const QString kMeaningSpread =
    QStringLiteral("<br>Legging<br>\r\n<img src=\"len/leno1/25.jpg\">"
                   "<img src=\"tar/taro1/13.jpg\" style=\"transform: rotate(180deg)\">"
                   "<img src=\"len/leno1/00.jpg\"><br>\r\n");

bool Write(const QString& name, const QByteArray& bytes) {
    return QDir().mkpath(QFileInfo(name).absolutePath()) && WriteBytes(name, bytes);
}

} // namespace

void TestCardMeanings::tooltipsShowNameAndMeaning_data() {
    QTest::addColumn<bool>("large");
    QTest::newRow("small page, from memory") << false;
    QTest::newRow("large page, from a file") << true;
}

// The display's copy of the page titles each card picture with its name and meaning, the user's own
// over the suite's, a reversed card with its reversed meaning; the text shown, kept and saved has no
// title, and the wrong line of the meanings file is named in the message bar.
void TestCardMeanings::tooltipsShowNameAndMeaning() {
    QFETCH(bool, large);
    QTemporaryDir cards;
    QVERIFY(Write(cards.filePath("len/betekenissen.txt"), "25 = mijn ring\nfout\n"));
    TMeaningWindow window(cards.path(), cards.filePath("settings.ini"));
    QVERIFY(window.Start());
    const QString page =
        kMeaningSpread +
        (large ? QStringLiteral("<!--") + QString(2300 * 1024, u' ') + QStringLiteral("-->") : QString());
    QVERIFY(window.Paste(page));
    const QString html = window.EngineHtml();
    QVERIFY2(html.contains(QStringLiteral("title=\"25) Ring: mijn ring\"")), qPrintable(html.left(2000)));
    QVERIFY2(html.contains(
                 QStringLiteral("title=\"XIII De Dood (omgekeerd): vastklampen, angst voor verandering\"")),
             qPrintable(html.left(2000)));
    QCOMPARE(html.count(QStringLiteral("title=\"")), 2);
    QVERIFY(!window.Form->Display().Text().contains(QStringLiteral("title=")));
    QVERIFY(!window.Form->Document().PageText().contains(QStringLiteral("title=")));
    QVERIFY2(window.BarText().contains(QStringLiteral(
                 "Betekenissen: len/betekenissen.txt regel 2 is geen \"nummer = betekenis\".")),
             qPrintable(window.BarText()));
}

// "Betekenissen bewerken…" writes the file of the shown deck from the suite's meanings when there is
// none, never over the user's, and opens it in the text editor; "Vernieuwen" then shows the user's.
void TestCardMeanings::editMeaningsWritesTheFileAndOpensTheEditor() {
    QTemporaryDir cards;
    QTemporaryDir opened;
    const QString copy = opened.filePath("geopend.txt");
    // An editor that copies the file it is given where the test can see it.
    TMeaningWindow window(
        cards.path(), cards.filePath("settings.ini"),
        {QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("cp \"$0\" '%1'").arg(copy)});
    QVERIFY(window.Start());
    QAction* edit = window.Action("acEditMeanings");
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("Betekenissen bewerken\u2026"));

    QVERIFY(window.Paste(QStringLiteral("<p>Geen kaart</p>")));
    edit->trigger();
    QCOMPARE(window.User.Errors.size(), 1);
    QVERIFY(!QFile::exists(cards.filePath("len/betekenissen.txt")));
    window.User.Errors.clear();

    QVERIFY(window.Paste(kMeaningSpread));
    edit->trigger();
    QVERIFY2(window.User.Errors.isEmpty(), qPrintable(window.User.Errors.join(u'\n')));
    const QString file = cards.filePath("len/betekenissen.txt");
    QCOMPARE(ReadBytes(file), OwnMeaningsFileText(DeckIn(u"len")).toUtf8());
    QTRY_COMPARE_WITH_TIMEOUT(ReadBytes(copy), ReadBytes(file), 20000);

    QVERIFY(WriteBytes(file, "25 = eigen woorden\n"));
    QVERIFY(QFile::remove(copy));
    edit->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(ReadBytes(copy), QByteArray("25 = eigen woorden\n"), 20000);
    QCOMPARE(ReadBytes(file), QByteArray("25 = eigen woorden\n"));
    QVERIFY(window.Checked([&window] { window.Action("acRefresh")->trigger(); }));
    QVERIFY(window.EngineHtml().contains(QStringLiteral("title=\"25) Ring: eigen woorden\"")));
}

// The published page titles every card picture; with "Betekenissen onder de legging" ticked the list
// follows the spread, and the tick is remembered for the next publish and the next window.
void TestCardMeanings::publishedPageTitlesAndListsTheCards() {
    QTemporaryDir cards;
    QTemporaryDir site;
    const QString settings = cards.filePath("settings.ini");
    const QString list =
        QStringLiteral("<ul class=\"betekenissen\">\r\n<li>25) Ring: trouw, verbintenis</li>\r\n"
                       "<li>XIII De Dood (omgekeerd): vastklampen, angst voor verandering</li>\r\n"
                       "</ul>\r\n");
    auto published = [&site](const QString& name) {
        return QString::fromUtf8(ReadBytes(QDir(site.filePath(name)).filePath("index.html")));
    };
    {
        TMeaningWindow window(cards.path(), settings);
        QVERIFY(window.Start());
        QVERIFY(window.Paste(kMeaningSpread));
        window.User.WebsiteFolders = {site.filePath("zonder")};
        window.Form->PublishForWebsite();
        QCOMPARE(window.User.MeaningsOffered, QList<bool>{false});
        QString text = published("zonder");
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral(
                     "<img [^>]*src=\"len/leno1/25\\.jpg\"[^>]* title=\"25\\) Ring: trouw, verbintenis\">"))),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("alt=\"XIII De Dood (omgekeerd)\"")));
        QVERIFY(!text.contains(QStringLiteral("betekenissen")));

        window.User.WebsiteFolders = {site.filePath("met")};
        window.User.MeaningsTicked = {true};
        window.Form->PublishForWebsite();
        text = published("met");
        QVERIFY2(text.contains(list), qPrintable(text));
        // The list follows the spread.
        QVERIFY(text.indexOf(list) > text.lastIndexOf(QStringLiteral("<img")));
    }
    TMeaningWindow again(cards.path(), settings);
    QVERIFY(again.Start());
    QVERIFY(again.Paste(kMeaningSpread));
    again.User.WebsiteFolders = {site.filePath("weer")};
    again.Form->PublishForWebsite();
    QCOMPARE(again.User.MeaningsOffered, QList<bool>{true});
    QVERIFY(published("weer").contains(list));
}
