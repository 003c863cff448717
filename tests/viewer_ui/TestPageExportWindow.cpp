#include "tests/viewer_ui/TestPageExportWindow.h"

#include "tests/shared/BuildPaths.h"
#include "tests/shared/TestFiles.h"
#include "tests/viewer_ui/AnimatedGif.h"
#include "tests/viewer_ui/PictureChecks.h"
#include "tests/viewer_ui/TestWindow.h"
#include "tests/viewer_ui/UrlCatcher.h"
#include "tests/viewer_ui/WrittenFiles.h"
#include "tools/demo-deck/DemoDeck.h"
#include "viewer/core/ColourSchemes.h"
#include "viewer/display/PageExport.h"
#include "viewer/window/DialogUser.h"
#include "viewer/window/Viewer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>

#include <utility>

namespace {

constexpr int kTimeoutMs = TTestWindow::kRenderTimeoutMs;
const QColor kCream(0xFF, 0xFB, 0xF0); // the page colour of colour scheme 1

QByteArray Bytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The window the cases share, on a folder with two card pictures, red and green.
class TExportWindow : public TTestWindow {
public:
    TExportWindow() {
        WriteCards();
        TViewerSetup setup;
        setup.WorkingFolder = Folder.path();
        setup.HelpFolder = Folder.filePath("no-help");
        setup.ProgramFolder = Folder.path();
        Create(setup);
    }
    // The window goes before the folder it works in.
    ~TExportWindow() { Form.reset(); }

    // Started as the user starts it; its size then is a new window's.
    bool Start() {
        if (!TTestWindow::Start())
            return false;
        m_newSize = Form->size();
        m_fresh = true;
        return true;
    }

    // Makes the window as a new one on a folder with only the two card pictures: what a case left open
    // is closed, the scripted user and the clipboard hold nothing, the window has its size at start and
    // is active, and its document is started anew. A window just started is new already.
    // The empty document is not waited for: it loads when the case first lets the program run, unless
    // the case's first document comes before and the display loads that one alone. Every case waits
    // for its own document to be drawn.
    bool MakeNew() {
        if (std::exchange(m_fresh, false))
            return true;
        for (int i = 0; i < 10 && QApplication::activePopupWidget(); ++i)
            QApplication::activePopupWidget()->close();
        for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i)
            QApplication::activeModalWidget()->close();
        if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
            return false;
        User = TScriptedUser();
        QGuiApplication::clipboard()->clear();
        if (!QDir(Folder.path()).removeRecursively() || !QDir().mkpath(Folder.path()))
            return false;
        WriteCards();
        Form->resize(m_newSize);
        Form->activateWindow();
        if (!QTest::qWaitForWindowActive(Form.get()) ||
            !QTest::qWaitFor([this] { return Form->size() == m_newSize; }, 10000))
            return false;
        Form->StartAnew();
        return !Form->Display().IsRendered() && Form->Document().Arrivals() == 0 &&
               Form->Document().FileName().isEmpty() && Form->windowTitle() == TForm1::StartCaption() &&
               Control<QCheckBox>("cbTabel")->isChecked() && Control<QCheckBox>("cbTrans")->isChecked() &&
               !Form->MessageBar().isVisible();
    }

    // Gives the window a size of a case's own, as the case would give a new window before its start.
    bool Resize(const QSize& size) {
        Form->resize(size);
        return QTest::qWaitFor([this, size] { return Form->size() == size; }, 10000);
    }

    bool Paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Form->Document().Paste();
        return WaitRendered();
    }
    TPageExporter& Exporter() { return *Form->Display().findChild<TPageExporter*>(); }
    // Presses the keys in the display, and waits for the export they start to end.
    bool PressAndWait(QKeyCombination keys) {
        QSignalSpy finished(&Exporter(), &TPageExporter::Finished);
        Press(keys);
        return finished.wait(kTimeoutMs) || !finished.isEmpty();
    }
    QString File(const QString& name) const { return Folder.filePath(name); }

    QTemporaryDir Folder;

private:
    void WriteCards() {
        WritePicture(Folder.filePath("tar/taro1/01.jpg"), kCard1);
        WritePicture(Folder.filePath("tar/taro1/02.jpg"), kCard2);
    }

    QSize m_newSize;
    bool m_fresh = false;
};

namespace {

const QString kTwoCards = QStringLiteral("<img src=\"tar/taro1/01.jpg\"><img src=\"tar/taro1/02.jpg\">");

} // namespace

TestPageExportWindow::TestPageExportWindow() = default;
TestPageExportWindow::~TestPageExportWindow() = default;

void TestPageExportWindow::initTestCase() {
    m_window = std::make_unique<TExportWindow>();
    QVERIFY(m_window->Start());
}

void TestPageExportWindow::init() {
    QVERIFY(m_window);
    QVERIFY(m_window->MakeNew());
}

void TestPageExportWindow::cleanupTestCase() {
    m_window.reset();
}

void TestPageExportWindow::contextMenuOffersTheExportsWithTheirKeys() {
    TExportWindow& window = *m_window;
    QVERIFY(window.Paste(kTwoCards));

    QStringList entries;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions())
            entries << action->text() + u'\t' + action->shortcut().toString(QKeySequence::PortableText);
        menu->close();
    });
    poll.start(50);
    QTest::mouseClick(window.DisplayInput(), Qt::RightButton, {}, QPoint(200, 200));
    QTRY_VERIFY_WITH_TIMEOUT(!entries.isEmpty(), 10000);
    QCOMPARE(entries, QStringList({QStringLiteral("Opslaan als PDF…\tCtrl+Shift+P"),
                                   QStringLiteral("Hele pagina als plaatje…\tCtrl+Shift+S"),
                                   QStringLiteral("Afdrukken…\tCtrl+P"), QStringLiteral("Vernieuwen\tF5"),
                                   QStringLiteral("Kaartenmap kiezen…\t"),
                                   QStringLiteral("Eigen kaarten toevoegen…\t"),
                                   QStringLiteral("Klaarzetten voor website…\tCtrl+Shift+W"),
                                   QStringLiteral("Betekenissen bewerken…\t"),
                                   QStringLiteral("Vorige pagina terughalen\tCtrl+Shift+R")}));
}

void TestPageExportWindow::pdfKeyWritesTheShownPageInItsColours() {
    TExportWindow& window = *m_window;
    QVERIFY(window.Paste(kTwoCards));
    // A colour scheme of the user's choice: its page colour goes on paper too.
    window.Form->Document().ChooseColourScheme(5);
    QVERIFY(window.WaitRendered());
    const QColor pageColour(ColourScheme(5).Background);

    window.User.PdfNames << window.File("page.pdf");
    QVERIFY(window.PressAndWait(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    QVERIFY2(window.User.Errors.isEmpty(), qPrintable(window.User.Errors.join('\n')));
    const QList<QImage> pages = PdfPages(window.File("page.pdf"), window.File("page"));
    QCOMPARE(pages.size(), 1);
    // Two cards of 60 x 100 pixels, about half as many dots at 50 an inch.
    QVERIFY(CountNear(pages[0], kCard1, 40) > 1000);
    QVERIFY(CountNear(pages[0], kCard2, 40) > 1000);
    QVERIFY(CountNear(pages[0], pageColour, 4) > pages[0].width() * pages[0].height() / 2);
}

void TestPageExportWindow::failedPdfLeavesTheOldFileAndSaysWhy() {
    TExportWindow& window = *m_window;
    QVERIFY(window.Paste(kTwoCards));
    const QString old = window.File("old.pdf");
    QFile file(old);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("an earlier PDF");
    file.close();
    QVERIFY(QFile::setPermissions(old, QFile::ReadOwner));

    window.User.PdfNames << old;
    QVERIFY(window.PressAndWait(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    QCOMPARE(window.User.Errors.size(), 1);
    QVERIFY(window.User.Errors[0].startsWith(QStringLiteral("Kan de PDF niet bewaren:\n") + old));
    QCOMPARE(Bytes(old), QByteArray("an earlier PDF"));

    // A cancelled dialog writes nothing and says nothing.
    QSignalSpy finished(&window.Exporter(), &TPageExporter::Finished);
    QTest::keyClick(window.DisplayInput(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!finished.wait(1000));
    QCOMPARE(window.User.Errors.size(), 1);
}

void TestPageExportWindow::wholePagePictureHoldsWhatTheDisplayDoesNotShow() {
    TExportWindow& window = *m_window;
    QVERIFY(window.Resize(QSize(700, 450)));
    // The first card on top, the second far below what the display shows.
    QVERIFY(window.Paste(QStringLiteral("<img src=\"tar/taro1/01.jpg\"><div style=\"height:1500px\"></div>"
                                        "<img src=\"tar/taro1/02.jpg\">")));
    QTRY_VERIFY(CountNear(window.Form->Display().grab().toImage(), kCard1, 40) > 5000);
    QCOMPARE(CountNear(window.Form->Display().grab().toImage(), kCard2, 40), 0);

    window.User.WholePageNames << window.File("page.png");
    QVERIFY(window.PressAndWait(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QVERIFY2(window.User.Errors.isEmpty(), qPrintable(window.User.Errors.join('\n')));
    const QImage picture(window.File("page.png"));
    QCOMPARE(picture.width(), window.Form->Display().width());
    QVERIFY2(picture.height() > 1600 && picture.height() > window.Form->height(),
             qPrintable(QString::number(picture.height())));
    QVERIFY(CountNear(picture.copy(0, 0, picture.width(), 200), kCard1, 40) > 5000);
    QVERIFY(CountNear(picture.copy(0, picture.height() - 200, picture.width(), 200), kCard2, 40) > 5000);
    // The page colour the window shows where the page paints none.
    QVERIFY(NearColour(picture.pixelColor(picture.width() - 1, picture.height() - 1),
                       QColor(0xFF, 0xFB, 0xF0), 2));
    // The window's own display is left as it was.
    QCOMPARE(window.Form->Display().height(), window.Form->frameGeometry().height() - 40);
}

void TestPageExportWindow::wholePagePictureHoldsAPageWiderThanTheDisplay() {
    TExportWindow& window = *m_window;
    QVERIFY(window.Resize(QSize(700, 450)));
    const int displayWidth = window.Form->Display().width();
    // Fourteen red cards in a row that does not wrap, wider than the display, and a green one far below.
    QString page = QStringLiteral("<div style=\"white-space:nowrap\">");
    for (int i = 0; i < 14; ++i)
        page += QStringLiteral("<img src=\"tar/taro1/01.jpg\">");
    page += QStringLiteral("</div><div style=\"height:1500px\"></div><img src=\"tar/taro1/02.jpg\">");
    QVERIFY(14 * 60 > displayWidth);
    QVERIFY(window.Paste(page));

    window.User.WholePageNames << window.File("wide.png");
    const qsizetype messages = window.User.Messages.size();
    QVERIFY(window.PressAndWait(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QVERIFY2(window.User.Errors.isEmpty(), qPrintable(window.User.Errors.join('\n')));
    // Nothing is cut, so nothing is said.
    QCOMPARE(window.User.Messages.size(), messages);
    const QImage picture(window.File("wide.png"));
    QVERIFY2(picture.width() > 14 * 60, qPrintable(QString::number(picture.width())));
    QVERIFY(picture.height() > 1600);
    const QString edges = EdgesOtherThan(picture, kCream, 2);
    QVERIFY2(edges.isEmpty(), qPrintable(edges));
    QVERIFY(CountNear(picture, kCard1, 40) > 14 * 5000);
    QVERIFY(CountNear(picture.copy(0, picture.height() - 200, picture.width(), 200), kCard2, 40) > 5000);
    // The window's own display is left as it was.
    QCOMPARE(window.Form->Display().width(), displayWidth);

    // A page wider than the widest picture: drawn out to there, and the window says so.
    QVERIFY(
        window.Paste(QStringLiteral("<div style=\"width:30000px;height:40px;background:#0000FF\"></div>")));
    window.User.WholePageNames << window.File("very-wide.png");
    QVERIFY(window.PressAndWait(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QVERIFY2(window.User.Errors.isEmpty(), qPrintable(window.User.Errors.join('\n')));
    QCOMPARE(window.User.Messages.size(), messages + 1);
    const QRegularExpressionMatch said =
        QRegularExpression(
            QStringLiteral("^De pagina is (\\d+) beeldpunten breed; het plaatje toont de linker (\\d+)\\.$"))
            .match(window.User.Messages.constLast());
    QVERIFY2(said.hasMatch(), qPrintable(window.User.Messages.constLast()));
    QVERIFY(said.captured(1).toInt() >= 30000);
    QCOMPARE(said.captured(2).toInt(), PageExport::kMaximumPictureWidth);
    QCOMPARE(QImage(window.File("very-wide.png")).width(), PageExport::kMaximumPictureWidth);
}

void TestPageExportWindow::wholePagePictureOfAPageThatNeverSettles_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("asHighAsTheDisplay");
    QTest::newRow("animated GIF") << QStringLiteral("<p>blink</p><img src=\"blink.gif\">") << false;
    QTest::newRow("CSS animation")
        << QStringLiteral("<style>@keyframes blink { 0% { background: #FF0000 } 50% { background: "
                          "#0000FF } } div { width: 40px; height: 40px; animation: blink 0.2s "
                          "steps(1) infinite }</style><div></div>")
        << false;
    QTest::newRow("min-height 100vh")
        << QStringLiteral("<body style=\"min-height: 100vh\"><div style=\"width:40px;height:40px;"
                          "background:#FF0000\"></div>")
        << true;
}

void TestPageExportWindow::wholePagePictureOfAPageThatNeverSettles() {
    QFETCH(QString, page);
    QFETCH(bool, asHighAsTheDisplay);
    TExportWindow& window = *m_window;
    // Red and blue by turns, five times a second.
    QVERIFY(WriteAnimatedGif(window.File("blink.gif"), {QColor(0xFF, 0, 0), QColor(0, 0, 0xFF)}, 40, 100));
    QVERIFY(window.Paste(page));

    window.User.WholePageNames << window.File("page.png");
    QVERIFY(window.PressAndWait(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QVERIFY2(window.User.Errors.isEmpty(), qPrintable(window.User.Errors.join('\n')));
    const QImage picture(window.File("page.png"));
    QCOMPARE(picture.width(), window.Form->Display().width());
    // A page sized by the display is as high as the display, plus the body's margins; not grown with it.
    const int displayHeight = window.Form->Display().height();
    if (asHighAsTheDisplay)
        QVERIFY2(picture.height() >= displayHeight && picture.height() < displayHeight + 50,
                 qPrintable(QStringLiteral("%1 for %2").arg(picture.height()).arg(displayHeight)));
    else
        QVERIFY2(picture.height() < displayHeight, qPrintable(QString::number(picture.height())));
    // What the page showed when it was drawn: the square in one of its colours, whole.
    QCOMPARE(CountNear(picture, QColor(0xFF, 0, 0), 3) + CountNear(picture, QColor(0, 0, 0xFF), 3), 40 * 40);
}

void TestPageExportWindow::printGoesToThePrinterOfThePrintDialog() {
    TExportWindow& window = *m_window;
    QVERIFY(window.Paste(kTwoCards));
    // The scripted print dialog chooses a printer that writes a PDF file.
    window.User.PrintNames << window.File("printed.pdf");
    QVERIFY(window.PressAndWait(Qt::CTRL | Qt::Key_P));
    QVERIFY2(window.User.Errors.isEmpty(), qPrintable(window.User.Errors.join('\n')));
    const QList<QImage> pages = PdfPages(window.File("printed.pdf"), window.File("printed"));
    QCOMPARE(pages.size(), 1);
    QVERIFY(CountNear(pages[0], kCard1, 40) > 1000);
    QVERIFY(CountNear(pages[0], kCard2, 40) > 1000);
}

void TestPageExportWindow::grandTableauFitsOnOneSheet_data() {
    QTest::addColumn<bool>("print");
    QTest::addColumn<int>("orientation");
    QTest::newRow("Opslaan als PDF") << false << int(QPageLayout::Portrait);
    QTest::newRow("Afdrukken, landscape") << true << int(QPageLayout::Landscape);
}

// The demo deck's Grand Tableau is wider than an A4 sheet's printable width: it is made smaller to fit
// it, with the page's own right margin after the table's right border, and on paper that lies it stays
// on one sheet.
void TestPageExportWindow::grandTableauFitsOnOneSheet() {
    QFETCH(bool, print);
    QFETCH(int, orientation);
    TExportWindow& window = *m_window;
    window.Form->Document().OpenFile(BuildPaths::DemoDeckFolder() + QStringLiteral("/grand-tableau.htm"));
    QVERIFY(window.WaitRendered());
    const QColor pageColour(ColourScheme(1).Background);

    const QString pdf = window.File("grand-tableau.pdf");
    if (print) {
        window.User.PrintNames << pdf;
        window.User.PrintOrientation = QPageLayout::Orientation(orientation);
    } else {
        window.User.PdfNames << pdf;
    }
    QVERIFY(window.PressAndWait(print ? (Qt::CTRL | Qt::Key_P) : (Qt::CTRL | Qt::SHIFT | Qt::Key_P)));
    QVERIFY2(window.User.Errors.isEmpty(), qPrintable(window.User.Errors.join('\n')));
    const QList<QImage> pages = PdfPages(pdf, window.File("sheet"), 150);
    QCOMPARE(pages.size(), 1);
    const QImage& sheet = pages[0];
    QCOMPARE(sheet.width() > sheet.height(), orientation == int(QPageLayout::Landscape));
    // All 36 cards, framed in the set's colour.
    QColor lenormand;
    for (const TDemoSet& set : DemoPictureSets())
        if (set.Folder == QStringLiteral("len/leno1"))
            lenormand = set.Colour;
    QVERIFY(lenormand.isValid());
    QVERIFY2(CountNear(sheet, lenormand, 30) > 36 * 300,
             qPrintable(QString::number(CountNear(sheet, lenormand, 30))));
    if (print)
        return;
    // On the paper without margins of its own: the page's margin on the right, and before it the table's
    // border, a line down most of the table.
    const TRightEdge edge = RightEdge(sheet, pageColour);
    QVERIFY2(edge.Margin >= 5, qPrintable(QStringLiteral("margin %1").arg(edge.Margin)));
    QVERIFY2(edge.Drawn > sheet.height() / 3, qPrintable(QStringLiteral("drawn %1").arg(edge.Drawn)));
}

void TestPageExportWindow::saveDialogsGiveABareNameTheFiltersSuffix_data() {
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("Opslaan als PDF") << true << "Opslaan als PDF"
                                     << ".pdf";
    QTest::newRow("Hele pagina als plaatje") << false << "Hele pagina als plaatje"
                                             << ".png";
}

void TestPageExportWindow::saveDialogsGiveABareNameTheFiltersSuffix() {
    QFETCH(bool, pdf);
    QFETCH(QString, title);
    QFETCH(QString, suffix);
    QTemporaryDir folder;
    QWidget parent;
    TDialogUser user(&parent);
    QString shownTitle;
    QStringList filters;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shownTitle = dialog->windowTitle();
        filters = dialog->nameFilters();
        dialog->setDirectory(folder.path());
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QStringLiteral("legging"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const QString offered = QStringLiteral("aangeboden") + suffix;
    const QString chosen = pdf ? user.ChoosePdfFile(offered) : user.ChooseWholePagePictureFile(offered);
    QCOMPARE(shownTitle, title);
    QCOMPARE(filters.size(), 1);
    QCOMPARE(chosen, folder.filePath(QStringLiteral("legging") + suffix));
}

// The PDF and whole-page dialogs are offered the page's name with the day: a pasted page's heading, an
// opened page's own file name.
void TestPageExportWindow::exportsOfferANameOfThePage() {
    TExportWindow& window = *m_window;
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QVERIFY(window.Paste(QStringLiteral("<br>Tarotkaarten / Legging: 5-3-2024 / 9:7:3<br>\r\n") + kTwoCards));
    // Cancelled dialogs: only what they were offered counts.
    window.Press(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    window.Press(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QVERIFY(WriteBytes(window.File("grand-tableau.htm"), kTwoCards.toUtf8()));
    window.User.OpenNames << window.File("grand-tableau.htm");
    window.Click("btOpen");
    QVERIFY(window.WaitRendered());
    window.Press(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    QCOMPARE(window.User.OfferedNames, QStringList({QStringLiteral("Tarotkaarten-Legging-%1.pdf").arg(day),
                                                    QStringLiteral("Tarotkaarten-Legging-%1.png").arg(day),
                                                    QStringLiteral("grand-tableau-%1.pdf").arg(day)}));
}

// After each export and publish the message bar says what was written and where, in place of the
// message before, and its "Openen" opens the file or the website folder.
void TestPageExportWindow::theBarSaysWhatWasWrittenAndOpensIt() {
    TExportWindow& window = *m_window;
    TUrlCatcher desktop;
    QVERIFY(window.Paste(kTwoCards));
    TMessageBar& bar = window.Form->MessageBar();
    auto* open = bar.findChild<QPushButton*>(QStringLiteral("MessageBarAction"));
    QVERIFY(open);
    const QString folder = QDir::toNativeSeparators(window.Folder.path());

    window.User.WebsiteFolders << window.File("site");
    window.Form->PublishForWebsite();
    QVERIFY(bar.isVisible());
    QCOMPARE(bar.Text(), QStringLiteral("Klaargezet in %1: index.html en 2 plaatjes. Bekijk in browser")
                             .arg(QDir::toNativeSeparators(window.File("site"))));

    window.User.PdfNames << window.File("page.pdf");
    QVERIFY(window.PressAndWait(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    QVERIFY2(window.User.Errors.isEmpty(), qPrintable(window.User.Errors.join('\n')));
    QVERIFY(bar.isVisible());
    QCOMPARE(bar.Text(), QStringLiteral("PDF bewaard in %1: page.pdf.").arg(folder));
    QVERIFY(open->isVisible());
    QCOMPARE(open->text(), QStringLiteral("Openen"));

    window.User.WholePageNames << window.File("page.png");
    QVERIFY(window.PressAndWait(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QVERIFY(bar.isVisible());
    QCOMPARE(bar.Text(), QStringLiteral("Plaatje bewaard in %1: page.png.").arg(folder));
    QTest::mouseClick(open, Qt::LeftButton);

    window.User.WebsiteFolders << window.File("site2");
    window.Form->PublishForWebsite();
    QVERIFY(bar.Text().startsWith(QStringLiteral("Klaargezet in ")));
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(desktop.Opened, QList<QUrl>({QUrl::fromLocalFile(window.File("page.png")),
                                          QUrl::fromLocalFile(window.File("site2"))}));

    // The message stays while its page does, through a drawing anew, and goes with the next page.
    QVERIFY(window.Checked([&] { window.Form->Document().ChooseColourScheme(3); }));
    QVERIFY(bar.isVisible() && bar.Text().startsWith(QStringLiteral("Klaargezet in ")));
    QVERIFY(window.Checked([&] { window.Paste(QStringLiteral("<p>another page</p>")); }));
    QVERIFY(!bar.isVisible());
}
