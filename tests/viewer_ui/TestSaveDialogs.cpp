#include "tests/viewer_ui/TestSaveDialogs.h"

#include "tests/shared/FileDialogUser.h"
#include "tests/shared/TestFiles.h"
#include "viewer/ui/DialogUser.h"
#include "viewer/ui/Viewer.h"

#include "common/text/DialogFilters.h"
#include "common/text/Windows1252.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The window with the system's own dialogs (no scripted user).
struct TDialogWindow {
    explicit TDialogWindow(const QString& workingFolder) {
        TViewerSetup setup;
        setup.WorkingFolder = workingFolder;
        setup.HelpFolder = NoHelp.path();
        setup.ProgramFolder = NoHelp.path();
        Form = std::make_unique<TForm1>(setup, nullptr);
    }
    bool Start() {
        Form->show();
        return QTest::qWaitForWindowExposed(Form.get()) &&
               QTest::qWaitFor([this] { return Form->Activated(); }, 10000) &&
               QTest::qWaitFor([this] { return Form->Display().IsRendered(); }, 60000);
    }
    void Click(const char* name) {
        QTest::mouseClick(Form->findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    QTemporaryDir NoHelp;
    std::unique_ptr<TForm1> Form;
};

// One save through the dialog: the filter at index chosen (or a name with a suffix of its own
// typed under the first filter when index is past the filters), Enter. Returns the one file
// written into a fresh folder, or an empty string.
QString SaveThroughDialog(TDialogWindow& window, const char* button, const QString& filter, int index,
                          const QString& folder) {
    const QList<TDialogFilter> filters = ParseDialogFilters(filter);
    const bool ownSuffix = index >= filters.size();
    TFileDialogAnswer answer;
    answer.Folder = folder;
    answer.FilterIndex = ownSuffix ? 0 : index;
    answer.TypedName =
        ownSuffix ? QStringLiteral("eigen.") + FilterSuffix(filters.constLast()) : QStringLiteral("mijn-gt");
    AnswerNextFileDialog(answer);
    window.Click(button);
    const QString what = QStringLiteral("%1 filter %2").arg(QLatin1String(button)).arg(index);
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    if (!answer.Answered || files.size() != 1) {
        qWarning("%s: answered %d, files %s", qPrintable(what), answer.Answered, qPrintable(files.join(' ')));
        return {};
    }
    // The list shows each title once, without the patterns added for Qt.
    if (answer.ShownFilters.size() != filters.size() ||
        answer.ChosenFilter != answer.ShownFilters[answer.FilterIndex] ||
        answer.ChosenFilter.contains(QStringLiteral(") ("))) {
        qWarning("%s: shown %s", qPrintable(what), qPrintable(answer.ShownFilters.join('|')));
        return {};
    }
    const QString& name = files[0];
    const bool named =
        ownSuffix ? name == answer.TypedName
                  : name.startsWith(QStringLiteral("mijn-gt.")) && ListedBy(filters[index].Patterns, name);
    if (!named) {
        qWarning("%s: wrote %s", qPrintable(what), qPrintable(name));
        return {};
    }
    return QDir(folder).filePath(name);
}

} // namespace

void TestSaveDialogs::initTestCase() {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

// The rule on every filter of the viewer's save dialogs: a bare name gets a suffix under which
// the same filter lists the file; a name with a suffix of its own keeps it.
void TestSaveDialogs::everyFilterNamesABareFileAfterItself() {
    for (const QString& filter : {kSaveTextFilter, kSavePictureFilter}) {
        const QList<TDialogFilter> filters = ParseDialogFilters(filter);
        QCOMPARE(filters.size(), filter == kSaveTextFilter ? 3 : 2);
        for (const TDialogFilter& entry : filters) {
            const QString saved = SavedFileName("/home/u/mijn-gt", entry, QStringLiteral("html"));
            QVERIFY2(saved.startsWith("/home/u/mijn-gt.") && !saved.contains(u')') &&
                         ListedBy(entry.Patterns, saved),
                     qPrintable(entry.Title + " -> " + saved));
            QCOMPARE(SavedFileName("/home/u/mijn.gt", entry, QStringLiteral("html")),
                     QStringLiteral("/home/u/mijn.gt"));
        }
    }
}

// Save Html with each filter: the file has the filter's suffix, holds the page in Windows-1252
// with CR LF, and the caption names it.
void TestSaveDialogs::saveHtmlWritesUnderEveryFilter() {
    QTemporaryDir working;
    TDialogWindow window(working.path());
    QVERIFY(window.Start());
    QGuiApplication::clipboard()->setText(QStringLiteral("<p>mijn legging é</p>"));
    window.Click("btPlak");
    const int count = int(ParseDialogFilters(kSaveTextFilter).size());
    for (int index = 0; index <= count; ++index) {
        QTemporaryDir folder;
        const QString saved = SaveThroughDialog(window, "btBewaar", kSaveTextFilter, index, folder.path());
        QVERIFY2(!saved.isEmpty(), qPrintable(QString::number(index)));
        QCOMPARE(window.Form->windowTitle(), saved);
        const QByteArray bytes = ReadBytes(saved);
        QVERIFY(bytes.contains("<p>mijn legging \xE9</p>"));
        QCOMPARE(bytes, EncodeWindows1252WithReferences(window.Form->Document().ShownText() + "\r\n"));
    }
}

// Save Bmp with each filter: the picture's format is that of the file's final suffix, read from
// the file's first bytes.
void TestSaveDialogs::saveBmpWritesTheFormatOfTheSuffix() {
    QTemporaryDir working;
    TDialogWindow window(working.path());
    QVERIFY(window.Start());
    const int count = int(ParseDialogFilters(kSavePictureFilter).size());
    for (int index = 0; index <= count; ++index) {
        QTemporaryDir folder;
        const QString saved = SaveThroughDialog(window, "btBitmap", kSavePictureFilter, index, folder.path());
        QVERIFY2(!saved.isEmpty(), qPrintable(QString::number(index)));
        const QByteArray bytes = ReadBytes(saved);
        const QString suffix = QFileInfo(saved).suffix();
        if (suffix == QLatin1String("png"))
            QVERIFY2(bytes.startsWith("\x89PNG\r\n\x1A\n"), qPrintable(saved));
        else if (suffix == QLatin1String("bmp"))
            QVERIFY2(bytes.startsWith("BM"), qPrintable(saved));
        else
            QFAIL(qPrintable("no picture suffix: " + saved));
    }
}
