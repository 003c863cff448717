/*
 * Tests the page the viewer keeps between sessions. Each case builds one or two TSession windows
 * on a temporary folder and its data folder, drives them with buttons, keys and the scripted user,
 * then checks the shown text, the display, the kept file on disk and what the user was told. A
 * first session pastes and restyles a page and closes; a second on the same data folder brings it
 * back with Ctrl+Shift+R, the context-menu entry or the message bar's button. Other cases cover no
 * kept page, a damaged one, one that cannot be overwritten, a help-only start and a start with its
 * own page.
 */
#include "tests/viewer_ui/TestKeptPage.h"

#include "tests/shared/TestFiles.h"
#include "tests/viewer_ui/TestWindow.h"
#include "viewer/core/ColourSchemes.h"
#include "viewer/core/KeptPage.h"
#include "viewer/core/StartFile.h"
#include "viewer/core/ViewerDocument.h"
#include "viewer/window/Viewer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>

#include <memory>

namespace {

// A tarot spread of two cards of set tar/taro1. After btTar4 the shown text must name
// tar/taro4/00.gif, which proves the set change reached the page.
const QString kKeptSpread =
    QStringLiteral("<br>Tarotkaarten / Legging: 5-3-2024 / 9:7:3<br>\r\n<br>\r\n"
                   "&nbsp<img src=\"tar/taro1/01.jpg\">&nbsp<img src=\"tar/taro1/00.jpg\"><br>\r\n");

// One session of the viewer: a window on a working folder, keeping its page in a data folder.
class TSession : public TTestWindow {
public:
    // An empty helpFolder points the help at a "no-help" folder under the working folder.
    // theHelpPageAloneLeavesTheKeptPage passes the working folder instead, because it writes a
    // help file there.
    TSession(const QString& folder, const QString& dataFolder, const QString& helpFolder = {},
             const TStartFile& commandLineFile = {}) {
        TViewerSetup setup;
        setup.CommandLineFile = commandLineFile;
        setup.WorkingFolder = folder;
        setup.HelpFolder = helpFolder.isEmpty() ? QDir(folder).filePath("no-help") : helpFolder;
        setup.ProgramFolder = folder;
        setup.DataFolder = dataFolder;
        Create(setup);
    }

    // Ctrl+Shift+R, pressed in the display.
    void PressRestoreKey() { Press(Qt::CTRL | Qt::SHIFT | Qt::Key_R); }
};

} // namespace

// The first session lives in its own block, so its window is closed and destroyed before the next
// session opens on the same data folder.
void TestKeptPage::restyledPageComesBackInTheNextSession() {
    QTemporaryDir folder;
    const QString data = folder.filePath("data/Vistarel");
    QString shown;
    {
        TSession first(folder.path(), data);
        QVERIFY(first.Start());
        QGuiApplication::clipboard()->setText(kKeptSpread);
        first.Click("btPlak");
        first.Click("btKleur6");
        first.Click("btTar4");
        QVERIFY(first.WaitRendered());
        shown = first.Form->Document().ShownText();
        // Both the set and the colour are checked before closing, so the later comparison covers
        // the restyle as well as the paste.
        QVERIFY(shown.contains(QStringLiteral("tar/taro4/00.gif")));
        QVERIFY(shown.contains(ColourScheme(6).BodyLine));
        // Closing asks nothing.
        QVERIFY(first.Form->close());
        QVERIFY(first.User.Asked.isEmpty() && first.User.Messages.isEmpty() && first.User.Errors.isEmpty());
    }
    // The kept file must exist once the first session has closed without asking anything.
    QVERIFY(QFile::exists(KeptPagePath(data)));

    TSession next(folder.path(), data);
    QVERIFY(next.Start());
    // The clipboard holds other text, so the restored page can only have come from the kept file,
    // not from a paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    // The entry on the display's context menu, with its key.
    QAction* restore = next.Form->Display().findChild<QAction*>(QStringLiteral("acRestorePage"));
    QVERIFY(restore);
    QVERIFY(next.Form->Display().actions().contains(restore));
    QCOMPARE(restore->text(), QStringLiteral("Vorige pagina terughalen"));
    QCOMPARE(restore->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+R")));

    // The restored page must match the first session's text, base folder, background colour and
    // title.
    next.PressRestoreKey();
    QVERIFY(next.WaitRendered());
    QCOMPARE(next.Form->Document().ShownText(), shown);
    QCOMPARE(next.Form->Display().Text(), shown);
    QCOMPARE(next.Form->Display().BaseFolder(), folder.path());
    QCOMPARE(next.Form->Display().page()->backgroundColor(), QColor(ColourScheme(6).Background));
    QCOMPARE(next.Form->windowTitle(), QStringLiteral("HTML Viewer: LeNormand, Tarot & Speelkaarten"));
    QVERIFY(next.User.Messages.isEmpty() && next.User.Errors.isEmpty());
    // Reset+Clip brings back the spread as it was pasted in the first session.
    next.Click("btClep");
    // btClep must give back the spread as pasted, before btKleur6 and btTar4, and must put it on
    // the clipboard as well.
    QCOMPARE(next.Form->Document().ShownText(), kKeptSpread);
    QCOMPARE(QGuiApplication::clipboard()->text(), kKeptSpread);
}

void TestKeptPage::nothingKeptIsSaid() {
    QTemporaryDir folder;
    // The data folder is not created here, so the first restore finds no kept file.
    TSession session(folder.path(), folder.filePath("data"));
    QVERIFY(session.Start());
    const QString shown = session.Form->Document().ShownText();
    session.PressRestoreKey();
    QCOMPARE(session.User.Messages, QStringList{QStringLiteral("Er is geen vorige pagina bewaard.")});
    QCOMPARE(session.Form->Document().ShownText(), shown);

    // A damaged page is said with its file and changes nothing either.
    QDir().mkpath(folder.filePath("data"));
    // These bytes are not a kept page. The single error must name the file in native form and end
    // with the Damaged text.
    QVERIFY(WriteBytes(KeptPagePath(folder.filePath("data")), "damaged"));
    session.PressRestoreKey();
    QCOMPARE(session.User.Errors.size(), 1);
    QVERIFY(session.User.Errors.constFirst().contains(
        QDir::toNativeSeparators(KeptPagePath(folder.filePath("data")))));
    QVERIFY(session.User.Errors.constFirst().endsWith(KeptPageTexts::Damaged()));
    QCOMPARE(session.Form->Document().ShownText(), shown);
}

void TestKeptPage::closingIsNotHeldUpWhenThePageCannotBeKept() {
    QTemporaryDir folder;
    const QString data = folder.filePath("data");
    QDir().mkpath(data);
    // An earlier kept page whose bytes are compared after closing, to show the file was left as it
    // was.
    const QByteArray earlier =
        KeptPageBytes(TKeptPage{QStringLiteral("earlier"), QString(), 1, {}, true, {}, {}});
    QVERIFY(WriteBytes(KeptPagePath(data), earlier));
    QVERIFY(WriteBytes(QDir(data).filePath(ViewerTexts::kHelpFileName), "help"));
    // Read-only: the atomic save refuses it, for root too.
    QVERIFY(QFile::setPermissions(KeptPagePath(data), QFile::ReadOwner));

    TSession session(folder.path(), data);
    QVERIFY(session.Start());
    QGuiApplication::clipboard()->setText(kKeptSpread);
    session.Click("btPlak");
    // The close must log a warning that matches this pattern, and the test must not let that
    // warning fail the case.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot keep the page")));
    QVERIFY(session.Form->close());
    QVERIFY(!session.Form->isVisible());
    QVERIFY(session.User.Asked.isEmpty() && session.User.Messages.isEmpty() && session.User.Errors.isEmpty());
    // The close must still succeed and hide the window without asking or telling the user
    // anything. The read-only kept file keeps its earlier bytes.
    QCOMPARE(ReadBytes(KeptPagePath(data)), earlier);
    QCOMPARE(ReadBytes(QDir(data).filePath(ViewerTexts::kHelpFileName)), QByteArray("help"));
    // Exactly the kept page and the help file remain, hidden files included, so the failed save
    // left no stray file in the data folder.
    QCOMPARE(QDir(data).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestKeptPage::theHelpPageAloneLeavesTheKeptPage() {
    QTemporaryDir folder;
    const QString data = folder.filePath("data");
    QDir().mkpath(data);
    const QByteArray earlier =
        KeptPageBytes(TKeptPage{QStringLiteral("earlier"), QString(), 1, {}, true, {}, {}});
    QVERIFY(WriteBytes(KeptPagePath(data), earlier));
    // The working folder doubles as the help folder, so the session starts on this help page
    // alone.
    QVERIFY(WriteBytes(folder.filePath(ViewerTexts::kHelpFileName), "<html><body>help</body></html>"));

    TSession session(folder.path(), data, folder.path());
    QVERIFY(session.Start());
    QCOMPARE(session.Form->Document().ShownText(), QStringLiteral("<html><body>help</body></html>"));
    QVERIFY(session.Form->close());
    // Closing on the help page must leave the earlier kept page byte for byte.
    QCOMPARE(ReadBytes(KeptPagePath(data)), earlier);
}

// A start without a page of its own offers the kept page in the message bar, whose button brings it
// back as Ctrl+Shift+R does; the offer stays while the start's page shows.
void TestKeptPage::anEmptyStartOffersTheKeptPageInTheBar() {
    QTemporaryDir folder;
    const QString data = folder.filePath("data");
    QString shown;
    {
        TSession first(folder.path(), data);
        QVERIFY(first.Start());
        // The first session starts with no kept page, so its bar offers nothing.
        QVERIFY(!first.Form->MessageBar().isVisible());
        QGuiApplication::clipboard()->setText(kKeptSpread);
        first.Click("btPlak");
        first.Click("btKleur6");
        QVERIFY(first.WaitRendered());
        shown = first.Form->Document().ShownText();
        QVERIFY(first.Form->close());
    }

    TSession next(folder.path(), data);
    QVERIFY(next.Start());
    TMessageBar& bar = next.Form->MessageBar();
    QVERIFY(bar.isVisible());
    // The next session starts without a page of its own, so the bar offers the page the first
    // session kept.
    QCOMPARE(bar.Text(), QStringLiteral("Er is een vorige pagina bewaard."));
    auto* button = bar.findChild<QPushButton*>(QStringLiteral("MessageBarAction"));
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Vorige pagina terughalen"));
    // The start's page drawn again (a colour) leaves the offer standing.
    QVERIFY(next.Checked([&] { next.Click("btKleur2"); }));
    QVERIFY(bar.isVisible());
    QCOMPARE(bar.Text(), QStringLiteral("Er is een vorige pagina bewaard."));

    QVERIFY(next.Checked([&] { QTest::mouseClick(button, Qt::LeftButton); }));
    // The bar's button must restore the same text and background colour that Ctrl+Shift+R
    // restores.
    QCOMPARE(next.Form->Document().ShownText(), shown);
    QCOMPARE(next.Form->Display().page()->backgroundColor(), QColor(ColourScheme(6).Background));
    // The bar now speaks of the page brought back (its pictures are not in the folder), not of the offer.
    QVERIFY(!bar.isVisible() || !bar.HasAction());
    QVERIFY(next.User.Messages.isEmpty() && next.User.Errors.isEmpty());
}

// A start that shows a page of its own (a file on the command line) offers nothing.
void TestKeptPage::aStartWithAPageOffersNothing() {
    QTemporaryDir folder;
    const QString data = folder.filePath("data");
    QDir().mkpath(data);
    QVERIFY(WriteBytes(KeptPagePath(data),
                       KeptPageBytes(TKeptPage{QStringLiteral("earlier"), QString(), 1, {}, true, {}, {}})));
    QVERIFY(WriteBytes(folder.filePath("page.htm"), "<p>own page</p>"));
    // The command-line file is handed over in its encoded file-name form, as a start file.
    TSession session(folder.path(), data, {}, StartFileOf(QFile::encodeName(folder.filePath("page.htm"))));
    QVERIFY(session.Start());
    QVERIFY(session.Form->Document().ShownText().startsWith(QStringLiteral("<p>own page</p>")));
    // The start shows its own page, and no offer appears in the bar.
    QVERIFY(!session.Form->MessageBar().isVisible());
}
