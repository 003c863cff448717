// The viewer's window tests. The display prepares the process before the application exists.
// "--part K/N" (1 <= K <= N) runs every N-th class from the K-th on, so that ctest runs the parts
// side by side; without it every class runs. Each class is in exactly one part.

#include "common/desktop/Translations.h"
#include "tests/shared/TestParts.h"
#include "tests/viewer_ui/TestCardFolder.h"
#include "tests/viewer_ui/TestCardImportWindow.h"
#include "tests/viewer_ui/TestCardMeanings.h"
#include "tests/viewer_ui/TestDesktop.h"
#include "tests/viewer_ui/TestEnglishTexts.h"
#include "tests/viewer_ui/TestFreshPictures.h"
#include "tests/viewer_ui/TestHelpPage.h"
#include "tests/viewer_ui/TestKeptPage.h"
#include "tests/viewer_ui/TestPageExportWindow.h"
#include "tests/viewer_ui/TestPageRefresh.h"
#include "tests/viewer_ui/TestSaveDialogs.h"
#include "tests/viewer_ui/TestViewerWindow.h"
#include "viewer/display/DisplayView.h"

#include <QApplication>
#include <QTest>

#include <vector>

namespace {

template <class TTest> int Run(int argc, char** argv) {
    TTest test;
    return QTest::qExec(&test, argc, argv);
}

// The classes, the longest first, so that the parts take about as long.
const std::vector<int (*)(int, char**)> kClasses = {
    &Run<TestViewerPageBounds>, &Run<TestCardFolder>,    &Run<TestPicturesAndWebsite>,
    &Run<TestViewerWindow>,     &Run<TestFreshPictures>, &Run<TestPageExportWindow>,
    &Run<TestViewerStart>,      &Run<TestKeptPage>,      &Run<TestPageRefresh>,
    &Run<TestSaveDialogs>,      &Run<TestDesktop>,       &Run<TestHelpPage>,
    &Run<TestCardImportWindow>, &Run<TestCardMeanings>,  &Run<TestEnglishTexts>,
};

} // namespace

int main(int argc, char** argv) {
    TTestPart part;
    if (!TakePart(argc, argv, part))
        return 2;

    TDisplayView::PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistarel"));
    // Qt's own texts in Dutch, as the program has them.
    InstallTranslations(app, TLanguage::Dutch, TQtTexts::BaseAndWebEngine);
    int failures = 0;
    for (size_t index = size_t(part.Part - 1); index < kClasses.size(); index += size_t(part.Parts))
        failures += kClasses[index](argc, argv);
    return failures == 0 ? 0 : 1;
}
