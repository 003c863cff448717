/*
 * Drives the viewer window through its buttons, clipboard, keys, wheel, drops and start setups,
 * and checks what it shows in two ways: by reading its text back, and by counting pixels of its
 * rendered picture. Each test builds files in temporary folders, starts a TWindow over them, acts
 * on it, and then waits with QTRY until the display settles before it compares. TSpreadFolder
 * supplies the card pictures that pasted spreads name, and CountNear and CountDark turn a picture
 * into a count. TNetworkTrap tells whether a page contacted a local server. Starts built by
 * SetupIn put the help and program folders in the working folder, while TWindow's path constructor
 * hides them behind an empty folder.
 */
#include "tests/viewer_ui/TestViewerWindow.h"

#include "tests/shared/TestFiles.h"
#include "tests/viewer_ui/DemoPages.h"
#include "tests/viewer_ui/NetworkTrap.h"
#include "tests/viewer_ui/PictureChecks.h"
#include "tests/viewer_ui/TestWindow.h"
#include "tests/viewer_ui/WrittenFiles.h"
#include "viewer/core/StartFile.h"
#include "viewer/window/DialogUser.h"
#include "viewer/window/Viewer.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWheelEvent>

#include <memory>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A spread fragment as a generator writes it.
const QString kSpreadWithNames =
    QStringLiteral("<br>Tarotkaarten / Legging: 5-3-2024 / 9:7:3<br>\r\n<br>\r\n"
                   "&nbsp<img src=\"tar/taro1/01.jpg\">&nbsp<img src=\"tar/taro1/02.jpg\"><br>\r\n"
                   "<br>\r\n 1) De Magier - 2) De Hogepriesteres<br>\r\n");

// A folder with the first tarot set's cards 1 and 2, to which documents name their pictures.
struct TSpreadFolder {
    // The two cards go at the relative paths that kSpreadWithNames names, so a window whose
    // working folder is Path() can find them.
    TSpreadFolder() {
        WritePicture(Dir.filePath("tar/taro1/01.jpg"), kCard1);
        WritePicture(Dir.filePath("tar/taro1/02.jpg"), kCard2);
    }
    QString Path() const { return Dir.path(); }
    // Holds the folder only as long as this object lives, so each test must keep its TSpreadFolder
    // alive while the window renders.
    QTemporaryDir Dir;
};

// The rows "small page" and "large page" (one with the filler), in the column "large".
void AddPageSizeRows() {
    // Tests that call this read the row's value with QFETCH(bool, large) and append LargeFiller()
    // when it is true.
    QTest::addColumn<bool>("large");
    QTest::newRow("small page") << false;
    QTest::newRow("large page") << true;
}

// Pixels of the page that are nearly black: text, where the page holds no text of its own.
int CountDark(const QImage& picture) {
    // A pixel counts only when all three channels are below 80: (79, 79, 79) counts, while (80, 0,
    // 0) or a magenta (255, 0, 255) does not.
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            count += colour.red() < 80 && colour.green() < 80 && colour.blue() < 80 ? 1 : 0;
        }
    return count;
}

// Removes a folder by the bytes of its name, with what it holds: QTemporaryDir cannot name what is not text.
int RemoveEntry(const char* path, const struct stat*, int, FTW*) {
    // Called once per entry; a nonzero result stops the walk.
    return ::remove(path);
}

// FTW_DEPTH visits a folder's contents before the folder itself, so remove() meets only emptied
// folders. FTW_PHYS removes symbolic links rather than following them. 16 caps the descriptors
// nftw keeps open.
void RemoveTree(const QByteArray& folder) {
    ::nftw(folder.constData(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// A start in one folder, the working, help and program folder alike, with the command line's file.
TViewerSetup SetupIn(const QString& folder, const TStartFile& commandLineFile = {}) {
    // Pointing the help folder at the working folder lets a help file written there appear at
    // start, unlike TWindow's path constructor.
    TViewerSetup setup;
    setup.CommandLineFile = commandLineFile;
    setup.WorkingFolder = folder;
    setup.HelpFolder = folder;
    setup.ProgramFolder = folder;
    return setup;
}

// A test window whose setup is built from plain paths or given whole; its form, controls, dialog
// user and rendering waits come from TTestWindow.
class TWindow : public TTestWindow {
public:
    // An empty command-line file means no start file. An empty program folder falls back to the
    // empty m_noHelp folder, so no companion program can be found there.
    explicit TWindow(const QString& workingFolder, const QString& commandLineFile = {},
                     const QString& programFolder = {}, const QStringList& editor = {}) {
        TViewerSetup setup;
        // The same path is given for the first two fields and the third is left empty, so the name
        // shown is the path as passed.
        setup.CommandLineFile = {commandLineFile, commandLineFile, {}};
        setup.WorkingFolder = workingFolder;
        // m_noHelp is constructed before this body runs and lives as long as the window, so the
        // help folder stays empty and the help question is never asked.
        setup.HelpFolder = m_noHelp.path();
        setup.ProgramFolder = programFolder.isEmpty() ? m_noHelp.path() : programFolder;
        setup.EditorCommand = editor;
        Create(setup);
    }
    // Takes the setup unchanged, so a help file in its help folder is offered at start.
    TWindow(const TViewerSetup& setup) { Create(setup); }

    // Shows the window and waits until it is activated and its display shows the document.
    bool Start() { return TTestWindow::Start(TStart::Exposed); }

    // Puts the text on the system clipboard first, because the paste button reads from there;
    // whatever the clipboard held before is lost.
    void Paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Click("btPlak");
    }

    // Started, with the text pasted in and shown.
    bool StartWithPasted(const QString& text) {
        // Fails early, so a window that never showed is not also blamed for the paste.
        if (!Start())
            return false;
        Paste(text);
        return WaitRendered();
    }

private:
    // Declared as a member so that the folder outlives Create's use of its path.
    QTemporaryDir m_noHelp;
};

} // namespace

// Checks the form's layout: title, size, and each button's place, caption and hint, plus colours,
// check boxes, initial focus and the display's resize rule.
void TestViewerWindow::controlsStandWhereTheyBelong() {
    QTemporaryDir folder;
    TWindow window(folder.path());
    QVERIFY(window.Start());
    TForm1& form = *window.Form;
    // The title is a fixed text joined to the MAKER_URL macro, compared as the build defines it.
    QCOMPARE(form.windowTitle(), QStringLiteral("vs 6.0 Vistarel / ") + QStringLiteral(MAKER_URL));
    QCOMPARE(form.size(), QSize(986, 842));

    struct TPlace {
        const char* Name;
        QRect Place;
        const char* Caption;
        const char* Hint;
    };
    // Geometry is in form coordinates; the second comparison below also requires each control's
    // own position to match its place mapped to the form.
    const TPlace places[] = {
        {"btPlak", {1, 0, 80, 25}, "Plak Html", "Plak een Html of Htm tekst van Klembord."},
        {"btBmpClip", {335, 0, 80, 25}, "Bmp>Clip", "Kopieer Afbeelding naar Klembord"},
        {"btVoegToe", {721, 0, 115, 25}, "VoegToe: HTM-Clip", "Plak Htm of tekst van Klembord. "},
        {"btWis", {945, 3, 20, 20}, "X", "Wis Scherm"},
        {"btSpace", {1, 92, 80, 22}, "Back>Space", "Maak Spaties van 0-Kaart"},
        {"btKaart2", {8, 122, 64, 25}, "LenCartaM", ""},
        {"btTar2", {8, 315, 64, 25}, "Tarot Klein", ""},
        {"btKleur4", {8, 450, 64, 22}, "Mint", ""},
        {"btKleur8", {8, 590, 64, 22}, "ZWART", ""},
        {"btRun1", {1, 682, 80, 27}, "Miravox.exe", ""},
        {"btRun0", {1, 722, 80, 25}, "Kladblok.exe", "Open het Kladblok"},
    };
    for (const TPlace& place : places) {
        auto* control = window.Control<QAbstractButton>(place.Name);
        QVERIFY2(control, place.Name);
        QCOMPARE(control->geometry(), place.Place);
        QCOMPARE(QRect(control->mapTo(&form, QPoint(0, 0)), control->size()), place.Place);
        QCOMPARE(control->text(), QString::fromUtf8(place.Caption));
        QCOMPARE(control->toolTip(), QString::fromUtf8(place.Hint));
    }
    // The paste button is bold and holds the initial focus, checked below, so Enter or Space acts
    // on it first.
    QVERIFY(window.Control<QAbstractButton>("btPlak")->font().bold());
    QCOMPARE(window.Control<QAbstractButton>("btKleur1")->text(), QStringLiteral("Crème"));
    QCOMPARE(window.Control<QAbstractButton>("btKleur9")->palette().color(QPalette::ButtonText),
             QColor(0, 0x80, 0));
    QCOMPARE(window.Control<QAbstractButton>("btWis")->palette().color(QPalette::ButtonText),
             QColor(0xFF, 0, 0));
    QCOMPARE(window.Control<QLabel>("Label1")->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    QVERIFY(window.Control<QCheckBox>("cbTabel")->isChecked());
    QVERIFY(window.Control<QCheckBox>("cbTrans")->isChecked());
    QCOMPARE(form.focusWidget(), window.Control<QWidget>("btPlak"));

    // The display: at 84,26, sized by the resize rule, cream where the page paints nothing.
    const QSize outer = form.frameGeometry().size();
    // The display starts at 84,26 and is 100 pixels narrower and 40 lower than the frame, so with
    // the form at 986 x 842 it is the frame size less those margins.
    QCOMPARE(form.Display().geometry(), QRect(84, 26, outer.width() - 100, outer.height() - 40));
    QCOMPARE(form.Display().page()->backgroundColor(), QColor(0xFF, 0xFB, 0xF0));
    // An empty window still shows the closing text that is appended to anything displayed.
    QCOMPARE(form.Display().Text(), QStringLiteral("<br><br></body></html>"));
    form.resize(600, 500);
    // QTRY because the display follows the resize through the event loop, not at once.
    QTRY_COMPARE(form.Display().size(),
                 QSize(form.frameGeometry().width() - 100, form.frameGeometry().height() - 40));
}

// Pasting a spread renders its card pictures from the working folder. The window title switches to
// the viewer's own caption once something is pasted.
void TestViewerWindow::pasteRendersThePicturesOfASpread() {
    TSpreadFolder folder;
    TWindow window(folder.Path());
    QVERIFY(window.StartWithPasted(kSpreadWithNames));
    QCOMPARE(window.Form->windowTitle(), QStringLiteral("HTML Viewer: LeNormand, Tarot & Speelkaarten"));
    // Each card is 60 x 100 pixels; most of it must show.
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard1, 40) > 5000);
    // Each card covers 60 x 100 = 6000 pixels, so more than 5000 near-colour pixels means most of
    // it is visible, not just an edge.
    QVERIFY(CountNear(window.DisplayPicture(), kCard2, 40) > 5000);

    // Another picture set that the folder lacks: the pictures go.
    window.Click("btTar3");
    QVERIFY(window.WaitRendered());
    QVERIFY(window.Form->Document().ShownText().contains("tar/taro3/01.jpg"));
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard1, 40) < 100);
}

void TestViewerWindow::colourButtonChangesThePageBackground() {
    TSpreadFolder folder;
    TWindow window(folder.Path());
    QVERIFY(window.StartWithPasted(kSpreadWithNames));
    // A point 40 pixels in from the right and 20 up from the bottom, below the short spread, where
    // only the page background shows.
    const QPoint empty(window.Form->Display().width() - 40, window.Form->Display().height() - 20);
    // The cream 0xFFFBF0 is the page background before any colour button is used.
    QTRY_VERIFY(NearColour(window.DisplayPicture().pixelColor(empty), QColor(0xFF, 0xFB, 0xF0), 3));

    window.Click("btKleur8");
    QVERIFY(window.WaitRendered());
    // After a colour button the shown text is a whole document, starting with a doctype, rather
    // than the pasted fragment.
    QVERIFY(window.Form->Document().ShownText().startsWith("<!DOCTYPE"));
    QTRY_VERIFY(NearColour(window.DisplayPicture().pixelColor(empty), QColor(0, 0, 0), 3));

    // A second colour replaces the first rather than mixing with it, and it also sets the engine
    // page's own background, which shows wherever the document paints nothing.
    window.Click("btKleur5");
    QVERIFY(window.WaitRendered());
    QTRY_VERIFY(NearColour(window.DisplayPicture().pixelColor(empty), QColor(0xD7, 0xEB, 0xFF), 3));
    QCOMPARE(window.Form->Display().page()->backgroundColor(), QColor(0xD7, 0xEB, 0xFF));
}

// The string mixes accents, a currency sign, a non-BMP emoji, entities, CR LF, a tab, a mixed-case
// closing tag and a comment, so any re-encoding or normalising would show up in the comparison.
void TestViewerWindow::shownTextReadsBackExactly() {
    QTemporaryDir folder;
    TWindow window(folder.path());
    QVERIFY(window.Start());
    const QString odd = QStringLiteral("<p>é € Ω \U0001F600 &nbsp &amp;<br>\r\n\ttab</P><!-- c -->");
    window.Paste(odd);
    QVERIFY(window.WaitRendered());
    // The displayed text is the pasted text exactly, followed by the closing suffix that an empty
    // window also shows.
    QCOMPARE(window.Form->Display().Text(), odd + "<br><br></body></html>");
    QCOMPARE(window.Form->Display().Text(), window.Form->Document().ShownText());
    window.Click("btWis");
    QVERIFY(window.WaitRendered());
    // Clearing leaves nothing at all, not even the suffix.
    QCOMPARE(window.Form->Display().Text(), QString());
}

// Ctrl+V sent to the paste button leaves the document empty. Ctrl+Shift+V sent to the display's
// input widget pastes the clipboard text and sets the viewer title.
void TestViewerWindow::ctrlVPastesInTheDisplayOnly() {
    QTemporaryDir folder;
    TWindow window(folder.path());
    QVERIFY(window.Start());
    QGuiApplication::clipboard()->setText(QStringLiteral("<p>pasted</p>"));
    QWidget* button = window.Control<QWidget>("btPlak");
    QTest::keyClick(button, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window.Form->Document().OriginalText(), QString());

    TDisplayView& display = window.Form->Display();
    // The web view receives keys through its focus proxy when it has one, so events go there and
    // otherwise to the view itself.
    QWidget* target = display.focusProxy() ? display.focusProxy() : &display;
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window.Form->Document().OriginalText(), QStringLiteral("<p>pasted</p>"));
    QCOMPARE(window.Form->windowTitle(), QStringLiteral("HTML Viewer: LeNormand, Tarot & Speelkaarten"));
}

// With only an image on the clipboard, both the paste button and Ctrl+V on the display report that
// there is no text, once each, and leave the document and the display as they were.
void TestViewerWindow::pasteOfAPictureOnlyClipboardChangesNothing() {
    QTemporaryDir folder;
    TWindow window(folder.path());
    QVERIFY(window.StartWithPasted(kSpreadWithNames));
    const QString shown = window.Form->Display().Text();
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    window.Click("btPlak");
    TDisplayView& display = window.Form->Display();
    QTest::keyClick(display.focusProxy() ? display.focusProxy() : &display, Qt::Key_V, Qt::ControlModifier);
    const QString noText = QStringLiteral("Er staat geen tekst op het klembord.");
    QCOMPARE(window.User.Messages, QStringList({noText, noText}));
    QCOMPARE(window.Form->Document().OriginalText(), kSpreadWithNames);
    QCOMPARE(window.Form->Display().Text(), shown);
    QCOMPARE(window.Form->Document().ShownText(), shown);
    // The clipboard holds the image, so its text part reads empty.
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
}

// A file given on the command line opens at start. Its path becomes the title, its text goes to
// the clipboard, and its folder becomes the base for its pictures even though the working folder
// is elsewhere.
void TestViewerStart::commandLineFileOpens() {
    TSpreadFolder folder;
    WriteFile(folder.Dir.filePath("spread.htm"), kSpreadWithNames.toLatin1());
    QTemporaryDir elsewhere;
    TWindow window(elsewhere.path(), folder.Dir.filePath("spread.htm"));
    QVERIFY(window.Start());
    QCOMPARE(window.Form->windowTitle(), folder.Dir.filePath("spread.htm"));
    QCOMPARE(window.Form->Document().OriginalText(), kSpreadWithNames);
    QCOMPARE(QGuiApplication::clipboard()->text(), kSpreadWithNames);
    // Its pictures come from the file's folder, not from the working folder.
    QCOMPARE(window.Form->Display().BaseFolder(), folder.Path());
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard1, 40) > 5000);
}

void TestViewerStart::commandLineFileOpensByTheBytesOfItsName_data() {
    // In both rows the file is named by the byte 0xFF. In the second, the folder name also ends in
    // the byte 0xFE, which on its own is not valid UTF-8.
    QTest::addColumn<QByteArray>("folder");
    QTest::newRow("file name not UTF-8") << QByteArray("spreads");
    QTest::newRow("folder name not UTF-8 either") << QByteArray("spreads\xFE");
}

// The start as Vistarel's command line makes it, from the argument's bytes.
void TestViewerStart::commandLineFileOpensByTheBytesOfItsName() {
    // The folder is made and the file written by raw bytes with POSIX calls, because Qt's file
    // classes work with QString names.
    QFETCH(QByteArray, folder);
    QTemporaryDir root;
    const QByteArray folderBytes = QFile::encodeName(root.path()) + '/' + folder;
    QVERIFY(::mkdir(folderBytes.constData(), 0700) == 0);
    // A shared_ptr holding null still calls its deleter when it goes out of scope, so the tree is
    // removed even when a QVERIFY returns early. It is declared after root, so it runs before
    // root's own removal.
    const std::shared_ptr<void> removal(nullptr, [folderBytes](void*) { RemoveTree(folderBytes); });
    // O_EXCL fails if the name already exists, so the write cannot land in a stale file.
    const int descriptor = ::open((folderBytes + "/\xFF.htm").constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(descriptor >= 0);
    const QByteArray spread = kSpreadWithNames.toLatin1();
    QCOMPARE(::write(descriptor, spread.constData(), size_t(spread.size())), ssize_t(spread.size()));
    ::close(descriptor);
    const TStartFile start = StartFileOf(folderBytes + "/\xFF.htm");
    // For a name that is not valid text, the name the start opens by differs from the caption it
    // shows.
    QVERIFY(start.Name != start.Caption);
    // The picture folders go in through the folder the start found, the one name Qt has for it.
    const QString pictures = start.Folder;
    WritePicture(QDir(pictures).filePath("tar/taro1/01.jpg"), kCard1);
    QTemporaryDir elsewhere;
    TWindow window(SetupIn(elsewhere.path(), start));
    QVERIFY(window.Start());
    QVERIFY(window.User.Errors.isEmpty());
    // The title shows the folder as decoded and the 0xFF byte as the replacement character U+FFFD.
    QCOMPARE(window.Form->windowTitle(), QFile::decodeName(folderBytes) + QStringLiteral("/\uFFFD.htm"));
    QCOMPARE(window.Form->Document().OriginalText(), kSpreadWithNames);
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard1, 40) > 5000);
}

// With a help file in the help folder and no start file, the help page is shown and one question
// is asked. Answering No renames the file so that it is not offered at the next start.
void TestViewerStart::helpFileShowsAtStartAndIsRenamedOnNo() {
    QTemporaryDir folder;
    WriteFile(folder.filePath("HELP-HTML-RozarOdudiri.html"), "<html><body><h1>Hulp</h1></body></html>");
    TWindow window(SetupIn(folder.path()));
    window.User.NoOrOkAnswer = false;
    QVERIFY(window.Start());
    QCOMPARE(window.Form->Display().Text(), QStringLiteral("<html><body><h1>Hulp</h1></body></html>"));
    QCOMPARE(window.User.Asked.size(), 1);
    QVERIFY(!QFile::exists(folder.filePath("HELP-HTML-RozarOdudiri.html")));
    QVERIFY(QFile::exists(folder.filePath("HELP-HTMLKaartLegging.html")));
}

// With the sepia colour applied, two saves of the page picture go to the queued names. Each file's
// format follows its extension, and both show the background and the card.
void TestViewerWindow::savedPictureHasTheSizeAndShowsThePage() {
    TSpreadFolder folder;
    TWindow window(folder.Path());
    QVERIFY(window.StartWithPasted(kSpreadWithNames));
    window.Click("btKleur9");
    QVERIFY(window.WaitRendered());
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard1, 40) > 5000);

    QTemporaryDir out;
    window.User.PictureNames = {out.filePath("page.bmp"), out.filePath("page.png")};
    // Each click takes the next name from PictureNames; the third click, below, has none left and
    // must write no third file.
    window.Click("btBitmap");
    window.Click("btBitmap");
    for (const char* name : {"page.bmp", "page.png"}) {
        QImageReader reader(out.filePath(QString::fromLatin1(name)));
        // mid(5) drops "page." and leaves the expected format name, bmp or png.
        QCOMPARE(reader.format(), QByteArray(name).mid(5));
        const QImage picture = reader.read();
        // 906 x 797 is the form's 986 x 842 less the 80 and 45 pixels cut off.
        QCOMPARE(picture.size(), QSize(906, 797));
        // The page: its sepia background and the cards, shifted by the cut of 80 and 45 pixels.
        QVERIFY(CountNear(picture, QColor(0xBB, 0x9F, 0x82), 3) > 100000);
        QVERIFY(CountNear(picture, kCard1, 40) > 5000);
    }
    window.Click("btBitmap");
    // The third click without a chosen name writes nothing and reports no error.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 2);
    QVERIFY(window.User.Errors.isEmpty());
}

// With a black page long enough to need scroll bars, the page capture shows the bar at the
// display's right edge, while the picture copied to the clipboard has black there: the copy leaves
// the bar out, and the bars are back afterwards.
void TestViewerWindow::bmpClipLeavesTheScrollBarOut() {
    QTemporaryDir folder;
    TWindow window(folder.path());
    QVERIFY(window.Start());
    window.Click("btKleur8");
    // 300 lines on the black page are more than the display's height, so the vertical bar appears.
    window.Paste(QStringLiteral("<p>line</p>\r\n").repeated(300));
    QVERIFY(window.WaitRendered());
    QCOMPARE(window.Form->Display().ScrollBars(), TDisplayView::TScrollBars::Both);
    // The display's right edge in the picture: 84 - 80 + its width; the scroll bar stands left of it.
    const int edge = 84 - 80 + window.Form->Display().width() - 6;
    QTRY_VERIFY(!NearColour(window.Form->CapturePage().pixelColor(edge, 300), QColor(0, 0, 0), 3));

    // The copy completes asynchronously, so the test waits for PictureCopied before reading the
    // clipboard, for up to 10 seconds.
    QSignalSpy copied(window.Form.get(), &TForm1::PictureCopied);
    window.Click("btBmpClip");
    QVERIFY(copied.wait(10000));
    const QImage picture = QGuiApplication::clipboard()->image();
    QCOMPARE(picture.size(), QSize(906, 797));
    QVERIFY(NearColour(picture.pixelColor(edge, 300), QColor(0, 0, 0), 3));
    QCOMPARE(window.Form->Display().ScrollBars(), TDisplayView::TScrollBars::Both);
}

void TestViewerWindow::widePageScrollsSideways_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Right") << QStringLiteral("key");
    QTest::newRow("Shift+wheel") << QStringLiteral("shift wheel");
    QTest::newRow("sideways wheel") << QStringLiteral("sideways wheel");
}

// A page wider than the display (a Grand Tableau of nine 120-pixel cards and their gaps) shows a
// horizontal scroll bar and scrolls sideways by key and wheel, as a browser does.
void TestViewerWindow::widePageScrollsSideways() {
    QFETCH(QString, how);
    QTemporaryDir folder;
    TWindow window(folder.path());
    QVERIFY(window.Start());
    // 1152 pixels are nine cards of 120 (1080) plus 72 for gaps, wider than the display, so a
    // horizontal bar must appear.
    window.Paste(QStringLiteral("<div style=\"width: 1152px; height: 300px; background: #204080\">"
                                "wide</div>\r\n"));
    QVERIFY(window.WaitRendered());
    QWebEnginePage* page = window.Form->Display().page();
    QVERIFY(page->contentsSize().width() > window.Form->Display().width());
    // The horizontal bar takes its height from the viewport.
    QVariant barHeight;
    // The inner height minus the document's client height is the height the horizontal bar takes;
    // it is read in the application world so page scripts cannot interfere.
    page->runJavaScript(QStringLiteral("window.innerHeight - document.documentElement.clientHeight"),
                        QWebEngineScript::ApplicationWorld,
                        [&barHeight](const QVariant& v) { barHeight = v; });
    // runJavaScript answers asynchronously, so the test waits until the callback has filled
    // barHeight.
    QTRY_VERIFY(barHeight.isValid());
    QVERIFY2(barHeight.toInt() > 0, qPrintable(barHeight.toString()));
    QCOMPARE(page->scrollPosition().x(), 0.0);

    QWidget* input = window.DisplayInput();
    const QPoint inside(200, 150);
    if (how == QLatin1String("key")) {
        // The click gives the page keyboard focus, so the Right key reaches it.
        QTest::mouseClick(input, Qt::LeftButton, Qt::NoModifier, inside);
        window.Press(Qt::Key_Right);
    } else {
        const bool shift = how == QLatin1String("shift wheel");
        // Shift with a vertical delta of -120, one notch down, must scroll sideways like a
        // horizontal delta of -120. No pixel delta is given, so only the angle delta counts.
        QWheelEvent wheel(inside, input->mapToGlobal(inside), QPoint(),
                          shift ? QPoint(0, -120) : QPoint(-120, 0), Qt::NoButton,
                          shift ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(input, &wheel);
    }
    QTRY_VERIFY(page->scrollPosition().x() > 0);
    // The vertical position stays 0, so the wheel moved only sideways.
    QCOMPARE(page->scrollPosition().y(), 0.0);
}

void TestViewerPageBounds::largeDocumentDisplays() {
    TSpreadFolder folder;
    QString large = QStringLiteral("<img src=\"tar/taro1/01.jpg\"><br>\r\n");
    const QString line = QStringLiteral("&nbsp<img src=\"tar/taro1/02.jpg\"> 2) De Hogepriesteres<br>\r\n");
    // The text grows by whole lines until it reaches 3 * 1024 * 1024 = 3145728 characters, which
    // tests a display path for large documents.
    while (large.size() < 3 * 1024 * 1024)
        large += line;
    WriteFile(folder.Dir.filePath("large.htm"), large.toUtf8());
    TWindow window(folder.Path());
    QVERIFY(window.Start());
    // The open dialog answers with this queued name instead of asking.
    window.User.OpenNames = {folder.Dir.filePath("large.htm")};
    window.Click("btOpen");
    QVERIFY(window.WaitRendered());
    QCOMPARE(window.Form->Display().Text(), window.Form->Document().ShownText());
    QCOMPARE(window.Form->Document().OriginalText(), large);
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard1, 40) > 5000);
}

void TestViewerPageBounds::nothingIsLoadedFromTheNetwork_data() {
    AddPageSizeRows();
}

// Each element type that could fetch from a server, namely style sheet, preconnect, DNS prefetch,
// image, frame, background image and script, points at a local server. After rendering, the server
// must see no contact within a second, in both page sizes.
void TestViewerPageBounds::nothingIsLoadedFromTheNetwork() {
    QFETCH(bool, large);
    TNetworkTrap server;
    QVERIFY(server.Listen());
    QTemporaryDir folder;
    TWindow window(folder.path());
    QVERIFY(window.Start());
    window.Paste(
        QStringLiteral("<link rel=\"stylesheet\" href=\"%1/style.css\">"
                       "<link rel=\"preconnect\" href=\"%1\"><link rel=\"dns-prefetch\" href=\"%1\">"
                       "<img src=\"%1/card.jpg\"><iframe src=\"%1/frame.htm\"></iframe>"
                       "<div style=\"background-image:url(%1/back.png);width:50px;height:50px\"></div>"
                       "<script src=\"%1/script.js\"></script>")
            .arg(server.Address()) +
        (large ? LargeFiller() : QString()));
    QVERIFY(window.WaitRendered());
    QVERIFY(!server.Contacted(1000));
}

// A click on a page-filling link, whether to a file in the folder or to the local server, must
// leave the page's URL and picture as they were, and no connection may reach the server.
void TestViewerPageBounds::aClickDoesNotNavigateAway() {
    TNetworkTrap server;
    QVERIFY(server.Listen());
    QTemporaryDir folder;
    WriteFile(folder.filePath("other.htm"), "<p>other</p>");
    TWindow window(folder.path());
    QVERIFY(window.Start());
    for (const QString& link : {QStringLiteral("other.htm"), server.Address() + u'/'}) {
        window.Paste(QStringLiteral("<a href=\"%1\" style=\"display:block;width:400px;height:300px;"
                                    "background:#00FF00\">link</a>")
                         .arg(link));
        QVERIFY(window.WaitRendered());
        TDisplayView& display = window.Form->Display();
        const QUrl shownUrl = display.page()->url();
        // The link block is 400 x 300 = 120000 pixels, so more than 100000 green pixels means it
        // is fully shown and a click at 100,100 hits it.
        QTRY_VERIFY(CountNear(window.DisplayPicture(), QColor(0, 0xFF, 0), 3) > 100000);
        QWidget* target = display.focusProxy() ? display.focusProxy() : &display;
        QSignalSpy finished(display.page(), &QWebEnginePage::loadFinished);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(100, 100));
        // A navigation, were it let through, would end within this while.
        finished.wait(1500);
        QCOMPARE(display.page()->url(), shownUrl);
        QVERIFY(CountNear(window.DisplayPicture(), QColor(0, 0xFF, 0), 3) > 100000);
        QVERIFY(!server.hasPendingConnections());
    }
}

void TestViewerStart::companionsStartFromTheProgramFolder() {
    QTemporaryDir programs;
    QTemporaryDir working;
    const QString marker = programs.filePath("started.txt");
    // Each line is "<name> <current folder>", and the test compares against the working folder's
    // canonical path because pwd reports that form.
    const QByteArray standIn = "#!/bin/sh\necho \"$(basename \"$0\") $(pwd)\" >> '" + marker.toUtf8() + "'\n";
    for (const char* name : {"Ludaven", "Corbalin", "editor"}) {
        WriteFile(programs.filePath(name), standIn);
        QFile::setPermissions(programs.filePath(name),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A program planted in the working folder under a generator's name must not run.
    WriteFile(working.filePath("Miravox"), standIn);
    QFile::setPermissions(working.filePath("Miravox"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    TWindow window(working.path(), {}, programs.path(), {programs.filePath("editor")});
    QVERIFY(window.StartWithPasted(kSpreadWithNames));
    const QString shown = window.Form->Document().ShownText();
    const QString caption = window.Form->windowTitle();

    window.Click("btRun3");
    window.Click("btRun3");
    window.Click("btRun2");
    window.Click("btRun0");
    // btRun1's program is missing from the program folder, so it must report one error naming that
    // path and not run the copy in the working folder.
    window.Click("btRun1");
    const QString folderLine = QStringLiteral(" ") + QDir(working.path()).canonicalPath();
    auto lines = [&] {
        QFile file(marker);
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                   : QStringList();
    };
    // The programs run separately and append in no fixed order, so the test waits up to 10 seconds
    // for four lines and then sorts them.
    QTRY_COMPARE_WITH_TIMEOUT(lines().size(), 4, 10000);
    QStringList sorted = lines();
    sorted.sort();
    QCOMPARE(sorted, (QStringList{"Corbalin" + folderLine, "Ludaven" + folderLine, "Ludaven" + folderLine,
                                  "editor" + folderLine}));
    QCOMPARE(window.User.Errors.size(), 1);
    QVERIFY(window.User.Errors[0].contains(programs.filePath("Miravox")));
    // Starting programs must not touch the shown document or the title.
    QCOMPARE(window.Form->Document().ShownText(), shown);
    QCOMPARE(window.Form->windowTitle(), caption);
}

// The texts of the buttons of a dialog's button box, in their order on screen.
QStringList ButtonTexts(const QWidget* dialog) {
    // Only the first button box found is read; a widget without one gives an empty list.
    QStringList texts;
    if (const auto* box = dialog->findChild<QDialogButtonBox*>())
        for (const QAbstractButton* button : box->buttons())
            texts << button->text();
    // The texts are sorted, so comparisons do not depend on the order of buttons on screen.
    texts.sort();
    return texts;
}

// Qt's own dialog texts, the web view's menu actions and the page's navigator.language must all be
// Dutch.
void TestViewerWindow::qtsOwnTextsAreDutch() {
    QTemporaryDir folder;
    TWindow window(folder.path());
    QVERIFY(window.Start());
    TDialogUser user(window.Form.get());

    // A message box with the buttons No and OK, as the help question at start has them.
    QStringList messageButtons;
    // The zero timer fires once the modal box's event loop runs, so the lambda finds the box as
    // the active modal widget and can answer it. A failing QVERIFY inside only leaves the lambda.
    QTimer::singleShot(0, [&messageButtons] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(qobject_cast<QMessageBox*>(box));
        messageButtons = ButtonTexts(box);
        static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });
    // Answering No makes AskNoOrOk return false.
    QVERIFY(!user.AskNoOrOk(QStringLiteral("Vraag")));
    QCOMPARE(messageButtons, QStringList({QStringLiteral("&Nee"), QStringLiteral("OK")}));

    // The save dialog of Save Html.
    QString lookIn;
    QStringList dialogButtons;
    QTimer::singleShot(0, [&lookIn, &dialogButtons] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (const auto* label = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel")))
            lookIn = label->text();
        dialogButtons = ButtonTexts(dialog);
        dialog->reject();
    });
    // Rejecting the dialog makes ChooseSaveFile return an empty name.
    QVERIFY(user.ChooseSaveFile().isEmpty());
    QCOMPARE(lookIn, QStringLiteral("Zoeken in:"));
    QCOMPARE(dialogButtons, QStringList({QStringLiteral("Annuleren"), QStringLiteral("Op&slaan")}));

    // The words of the display's context menu, and the display engine's own language.
    QWebEnginePage* page = window.Form->Display().page();
    QCOMPARE(page->action(QWebEnginePage::Copy)->text(), QStringLiteral("Kopiëren"));
    QCOMPARE(page->action(QWebEnginePage::SelectAll)->text(), QStringLiteral("Alles selecteren"));
    QVariant language;
    page->runJavaScript(QStringLiteral("navigator.language"), QWebEngineScript::ApplicationWorld,
                        [&language](const QVariant& result) { language = result; });
    QTRY_VERIFY(language.isValid());
    QVERIFY2(language.toString().startsWith(QStringLiteral("nl")), qPrintable(language.toString()));
}

// The display draws in software, so the process loads no OpenGL driver (a vendor library of the GL
// dispatcher, or a DRI driver): the window then works the same on every machine, and no driver is
// loaded and unloaded again while the program runs.
void TestViewerWindow::noOpenGlDriverIsLoaded() {
    TSpreadFolder folder;
    TWindow window(folder.Path());
    QVERIFY(window.StartWithPasted(kSpreadWithNames));
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard1, 40) > 5000);
    // The process's memory map lists every shared library loaded. Requiring the WebEngine core
    // first shows the map is read while the display engine is in.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QString loaded = QString::fromLocal8Bit(maps.readAll());
    QVERIFY(loaded.contains(QStringLiteral("libQt6WebEngineCore")));
    // Matches the file names of GL vendor libraries (libGLX_ and libEGL_ followed by a suffix) and
    // of DRI drivers (ending in _dri); the first match is printed on failure.
    const QRegularExpression driver(QStringLiteral("/(libGLX_[^/ ]+|libEGL_[^/ ]+|[^/ ]+_dri)\\.so"));
    const QRegularExpressionMatch match = driver.match(loaded);
    QVERIFY2(!match.hasMatch(), qPrintable(match.captured(0)));
}

// With both a start file and a help file present, the start file is shown, no question is asked,
// and the help file keeps its name.
void TestViewerStart::startFileIsShownNotTheHelp() {
    TSpreadFolder folder;
    WriteFile(folder.Dir.filePath("spread.htm"), kSpreadWithNames.toLatin1());
    WriteFile(folder.Dir.filePath("HELP-HTML-RozarOdudiri.html"), "<html><body><h1>Hulp</h1></body></html>");
    TWindow window(SetupIn(folder.Path(), StartFileOf(folder.Dir.filePath("spread.htm").toUtf8())));
    QVERIFY(window.Start());
    QVERIFY(window.User.Asked.isEmpty());
    // Only the first 40 characters are compared, because the displayed text has the suffix
    // appended.
    QVERIFY(window.Form->Display().Text().startsWith(kSpreadWithNames.left(40)));
    QVERIFY(!window.Form->Display().Text().contains(QStringLiteral("Hulp")));
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard1, 40) > 5000);

    // The first colour colours the start file.
    window.Click("btKleur5");
    QVERIFY(window.WaitRendered());
    QVERIFY(window.Form->Display().Text().contains(QStringLiteral("tar/taro1/02.jpg")));
    QVERIFY(!window.Form->Display().Text().contains(QStringLiteral("Hulp")));
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard2, 40) > 5000);
    QTRY_VERIFY(CountNear(window.DisplayPicture(), QColor(0xD7, 0xEB, 0xFF), 3) > 10000);
    QVERIFY(QFile::exists(folder.Dir.filePath("HELP-HTML-RozarOdudiri.html")));
}

namespace {

// Drags the file over the widget and drops it there, as a file manager does; returns whether the
// window took the drop.
bool DropFile(QWidget* target, const QString& fileName) {
    // The mime data lives on the stack and both events only point at it, so it must outlive both
    // sends.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(fileName)});
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A drop is only sent when the drag-enter was accepted, as a real drag works.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace

// Dropping a page file opens it as Open Html does, setting title, clipboard and base folder. A
// .txt file is taken on a button, while a .png is refused on both display and button.
void TestViewerStart::droppedFileOpensAsOpenHtmlDoes() {
    TSpreadFolder folder;
    // The upper-case extension checks that the file type is recognised regardless of case.
    WriteFile(folder.Dir.filePath("spread.HTML"), kSpreadWithNames.toLatin1());
    WriteFile(folder.Dir.filePath("more.txt"), "<p>tekst</p>");
    WriteFile(folder.Dir.filePath("picture.png"), "not a page");
    QTemporaryDir elsewhere;
    TWindow window(elsewhere.path());
    QVERIFY(window.Start());

    // On the display, whose engine would take the drop itself.
    TDisplayView& display = window.Form->Display();
    QWidget* onDisplay = display.focusProxy() ? display.focusProxy() : &display;
    QVERIFY(DropFile(onDisplay, folder.Dir.filePath("spread.HTML")));
    QVERIFY(window.WaitRendered());
    QCOMPARE(window.Form->windowTitle(), folder.Dir.filePath("spread.HTML"));
    QCOMPARE(window.Form->Document().OriginalText(), kSpreadWithNames);
    QCOMPARE(QGuiApplication::clipboard()->text(), kSpreadWithNames);
    QCOMPARE(display.BaseFolder(), folder.Path());
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard1, 40) > 5000);

    // Other files are refused and change nothing.
    QVERIFY(!DropFile(window.Control<QWidget>("btKleur1"), folder.Dir.filePath("picture.png")));
    QVERIFY(!DropFile(onDisplay, folder.Dir.filePath("picture.png")));
    QCOMPARE(window.Form->Document().OriginalText(), kSpreadWithNames);

    // On a button.
    QVERIFY(DropFile(window.Control<QWidget>("btKleur1"), folder.Dir.filePath("more.txt")));
    QCOMPARE(window.Form->Document().OriginalText(), QStringLiteral("<p>tekst</p>"));
    QCOMPARE(window.Form->windowTitle(), folder.Dir.filePath("more.txt"));
}

void TestViewerPageBounds::pageShowsOnlyItsOwnFolder_data() {
    AddPageSizeRows();
}

// Files outside the page's folder, each of which shows when it loads: a text (dark letters), a page and a
// picture in magenta, a style sheet that paints the page magenta. Inside the folder: a card picture and a
// page in green, which must show.
void TestViewerPageBounds::pageShowsOnlyItsOwnFolder() {
    // Builds a page in spread that reaches for files in the sibling folder out by relative path,
    // file URL and absolute path, plus a system file. Only its own card and inside.htm may render,
    // in both page sizes.
    QFETCH(bool, large);
    const QColor outsideColour(0xFF, 0, 0xFF);
    const QColor insideColour(0, 0xFF, 0);
    QTemporaryDir root;
    const QDir dir(root.path());
    QVERIFY(dir.mkpath("spread/len/leno1") && dir.mkpath("out"));
    WritePicture(dir.filePath("spread/len/leno1/01.jpg"), kCard1);
    WriteFile(dir.filePath("spread/inside.htm"), "<body style=\"background:#00FF00\"></body>");
    // 40 lines of capital letters, so any frame showing this text would put dark pixels on screen.
    WriteFile(dir.filePath("out/secret.txt"), QByteArray("MARKER MARKER MARKER MARKER\n").repeated(40));
    WriteFile(dir.filePath("out/secret.htm"),
              "<body style=\"background:#FF00FF\">" + QByteArray("MARKER ").repeated(200) + "</body>");
    WriteFile(dir.filePath("out/outside.css"), "body { background: #FF00FF !important; }");
    QImage outside(60, 100, QImage::Format_RGB32);
    outside.fill(outsideColour);
    QVERIFY(outside.save(dir.filePath("out/outside.png")));

    const QString out = dir.filePath("out");
    // The file URL form of out is used so each link kind, relative, file URL and bare path, is
    // tried.
    const QString outUrl = QUrl::fromLocalFile(out).toString();
    const QString frame =
        QStringLiteral("<iframe style=\"border:0;width:150px;height:120px\" src=\"%1\"></iframe>");
    QString page = QStringLiteral("<link rel=\"stylesheet\" href=\"../out/outside.css\">"
                                  "<link rel=\"stylesheet\" href=\"%1/outside.css\">"
                                  "<img src=\"len/leno1/01.jpg\">")
                       .arg(outUrl);
    for (const QString& source :
         {outUrl + "/secret.txt", out + "/secret.txt", QStringLiteral("../out/secret.txt"),
          outUrl + "/secret.htm", QStringLiteral("../out/secret.htm"), QStringLiteral("file:///etc/passwd")})
        page += frame.arg(source);
    for (const QString& source :
         {outUrl + "/outside.png", out + "/outside.png", QStringLiteral("../out/outside.png")})
        page += QStringLiteral("<img src=\"%1\">").arg(source);
    // The inside frame is 150 x 120 = 18000 pixels of green, enough to pass the check for more
    // than 10000 below.
    page += frame.arg(QStringLiteral("inside.htm"));
    if (large)
        page += LargeFiller();
    WriteFile(dir.filePath("spread/page.htm"), page.toUtf8());

    // The working folder is spread, the folder the page lives in.
    TWindow window(dir.filePath("spread"));
    QVERIFY(window.Start());
    window.User.OpenNames = {dir.filePath("spread/page.htm")};
    window.Click("btOpen");
    QVERIFY(window.WaitRendered());
    QCOMPARE(window.Form->Document().OriginalText(), page);
    // The inside picture and page show: the folder is the page's.
    QTRY_VERIFY(CountNear(window.DisplayPicture(), kCard1, 40) > 5000);
    QTRY_VERIFY(CountNear(window.DisplayPicture(), insideColour, 3) > 10000);
    // Nothing from outside: no magenta, no letters.
    const QImage shown = window.DisplayPicture();
    // A tolerance of 60 catches any magenta from the style sheets, frames or pictures, even when
    // blended.
    QCOMPARE(CountNear(shown, outsideColour, 60), 0);
    // The page has no text of its own, so any dark pixel would come from the secret text or page.
    QCOMPARE(CountDark(shown), 0);
}
