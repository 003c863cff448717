/*
 * Checks that a page with a zero-delay meta refresh stays in the display. Each data row names the
 * refresh target. The test writes a blue plain.htm and a red refresh.htm into a temporary folder,
 * shows the red page and waits until it is rendered. It then watches for a new load for two
 * seconds and checks that the URL, the single render signal, the text and the red colour are all
 * unchanged.
 */
#include "tests/viewer_ui/TestPageRefresh.h"

#include "tests/shared/TestFiles.h"
#include "tests/viewer_ui/PictureChecks.h"
#include "viewer/display/DisplayView.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>

namespace {
constexpr int kRenderTimeoutMs = 60000;
const QColor kRefreshPageRed(0xFF, 0, 0);
} // namespace

void TestPageRefresh::theDisplayStaysOnItsPage_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("itself") << "refresh.htm";
    QTest::newRow("another page of the folder") << "plain.htm";
    QTest::newRow("about:blank") << "about:blank";
    // Same target as the first row, but its data tag holds "unquoted", which picks the uppercase,
    // unquoted head form below.
    QTest::newRow("itself, unquoted and late in the head") << "refresh.htm";
}

void TestPageRefresh::theDisplayStaysOnItsPage() {
    QFETCH(QString, target);
    QTemporaryDir folder;
    QVERIFY(WriteBytes(folder.filePath("plain.htm"), "<body style=\"background:#0000FF\">plain</body>"));
    const QString page =
        QString::fromUtf8(QTest::currentDataTag()).contains(u"unquoted")
            ? QStringLiteral("<head><title>t</title><META HTTP-EQUIV=Refresh CONTENT=\"0; URL=%1\"></head>")
            : QStringLiteral("<meta http-equiv=\"refresh\" content=\"0;url=%1\">");
    const QString text =
        page.arg(target) + QStringLiteral("<body style=\"background:#FF0000;height:400px\">refresh</body>");
    QVERIFY(WriteBytes(folder.filePath("refresh.htm"), text.toUtf8()));

    TDisplayView display;
    display.resize(600, 400);
    display.show();
    QSignalSpy rendered(&display, &TDisplayView::DocumentRendered);
    display.ShowDocument(text, folder.path());
    QVERIFY(QTest::qWaitFor([&display] { return display.IsRendered(); }, kRenderTimeoutMs));
    const QUrl shownUrl = display.page()->url();
    // 600x400 is 240000 pixels, so more than 150000 must be near red. QTRY retries because
    // painting can lag IsRendered.
    QTRY_VERIFY(CountNear(display.grab().toImage(), kRefreshPageRed, 3) > 500 * 300);

    // A refresh of no delay, were it followed, would start a load within this while.
    QSignalSpy started(display.page(), &QWebEnginePage::loadStarted);
    started.wait(2000);
    QCOMPARE(started.count(), 0);
    QCOMPARE(display.page()->url(), shownUrl);
    QVERIFY(display.IsRendered());
    QCOMPARE(rendered.count(), 1);
    QCOMPARE(rendered.constFirst().constFirst().toBool(), true);
    QCOMPARE(display.Text(), text);
    QVERIFY(CountNear(display.grab().toImage(), kRefreshPageRed, 3) > 500 * 300);
    // No near-blue pixel shows that plain.htm's background was never painted.
    QCOMPARE(CountNear(display.grab().toImage(), QColor(0, 0, 0xFF), 3), 0);
}
