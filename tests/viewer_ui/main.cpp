// The viewer's window tests. The display prepares the process before the application exists.

#include "tests/viewer_ui/TestDesktop.h"
#include "tests/viewer_ui/TestPageExportWindow.h"
#include "tests/viewer_ui/TestPageRefresh.h"
#include "tests/viewer_ui/TestSaveDialogs.h"
#include "tests/viewer_ui/TestViewerWindow.h"
#include "viewer/ui/DisplayView.h"
#include "viewer/ui/DutchTexts.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv) {
    TDisplayView::PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistarel"));
    // Qt's own texts in Dutch, as the program has them.
    UseDutchTexts(app);
    int failures = 0;
    {
        TestDesktop desktop;
        failures += QTest::qExec(&desktop, argc, argv);
    }
    {
        TestViewerWindow window;
        failures += QTest::qExec(&window, argc, argv);
    }
    {
        TestSaveDialogs saveDialogs;
        failures += QTest::qExec(&saveDialogs, argc, argv);
        TestPageExportWindow exports;
        failures += QTest::qExec(&exports, argc, argv);
    }
    {
        TestPageRefresh refresh;
        failures += QTest::qExec(&refresh, argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
