#include "tests/viewer_ui/TestSaveDialogs.h"

#include "tests/shared/FileDialogUser.h"
#include "tests/shared/TestFiles.h"
#include "viewer/display/PageExport.h"
#include "viewer/window/DialogUser.h"
#include "viewer/window/Viewer.h"

#include "common/text/DialogFilters.h"
#include "common/text/Windows1252.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The window with the system's own dialogs (no scripted user).
struct TDialogWindow {
    explicit TDialogWindow(const QString& workingFolder, const QString& settingsFile = {},
                           const QString& demoDeck = {}) {
        TViewerSetup setup;
        setup.WorkingFolder = workingFolder;
        setup.HelpFolder = NoHelp.path();
        setup.ProgramFolder = NoHelp.path();
        setup.SettingsFile = settingsFile;
        setup.DemoDeck = demoDeck;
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

// What the next file dialog showed when it opened: its folder and the name in its name field.
struct TShownDialog {
    bool Shown = false;
    QString Folder;
    QString Name;
};

// Notes the next file dialog as it opens, then goes to `folder` (when given), keeps the name it offered
// and presses Enter; or cancels it when `folder` is empty.
void NoteNextFileDialog(TShownDialog& shown, const QString& folder) {
    auto* timer = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, &shown, folder] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (++*tries > 500)
                timer->deleteLater();
            return;
        }
        timer->stop();
        timer->deleteLater();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        shown.Shown = true;
        shown.Folder = dialog->directory().absolutePath();
        shown.Name = name ? name->text() : QString();
        if (folder.isEmpty() || !name) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(folder);
        name->setText(shown.Name);
        QTest::keyClick(name, Qt::Key_Return);
        if (QPointer<QFileDialog> open = dialog; open && open->isVisible())
            open->reject();
    });
    timer->start(20);
}

// The folder the dialogs start in when none is remembered: the user's documents folder, else home.
QString DocumentsOrHome() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? QDir(documents).absolutePath() : QDir::homePath();
}

} // namespace

void TestSaveDialogs::initTestCase() {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

// The rule on every filter of the viewer's save dialogs: a bare name gets a suffix under which
// the same filter lists the file; a name with a suffix of its own keeps it.
void TestSaveDialogs::everyFilterNamesABareFileAfterItself() {
    for (const QString& filter : {SaveTextFilter(), kSavePictureFilter}) {
        const QList<TDialogFilter> filters = ParseDialogFilters(filter);
        QCOMPARE(filters.size(), filter == SaveTextFilter() ? 3 : 2);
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
    const int count = int(ParseDialogFilters(SaveTextFilter()).size());
    for (int index = 0; index <= count; ++index) {
        QTemporaryDir folder;
        const QString saved = SaveThroughDialog(window, "btBewaar", SaveTextFilter(), index, folder.path());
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

// The PDF and whole-page dialogs start in the last export folder, remembered from one window to the
// next, with the page's name and the day in the name field; Enter writes that file there.
void TestSaveDialogs::exportDialogsOfferThePageInTheLastExportFolder() {
    QTemporaryDir working;
    QTemporaryDir first;
    QTemporaryDir second;
    const QString settings = working.filePath("settings.ini");
    QSettings(settings, QSettings::IniFormat).setValue("LastExportFolder", first.path());
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    {
        TDialogWindow window(working.path(), settings);
        QVERIFY(window.Start());
        QGuiApplication::clipboard()->setText(QStringLiteral("<br>Tarotkaarten / Legging: 5-3-2024<br>"));
        window.Click("btPlak");
        QVERIFY(QTest::qWaitFor([&] { return window.Form->Display().IsRendered(); }, 60000));
        auto* exporter = window.Form->Display().findChild<TPageExporter*>();
        QVERIFY(exporter);

        TShownDialog pdf;
        NoteNextFileDialog(pdf, second.path());
        QSignalSpy finished(exporter, &TPageExporter::Finished);
        window.Form->Display().findChild<QAction*>(QStringLiteral("acSavePdf"))->trigger();
        QVERIFY(finished.wait(60000) || !finished.isEmpty());
        QVERIFY(pdf.Shown);
        QCOMPARE(pdf.Folder, first.path());
        QCOMPARE(pdf.Name, QStringLiteral("Tarotkaarten-Legging-%1.pdf").arg(day));
        QVERIFY(QFileInfo(second.filePath(pdf.Name)).isFile());
    }
    // The next window's export starts where the last one went.
    TDialogWindow window(working.path(), settings);
    QVERIFY(window.Start());
    TShownDialog png;
    NoteNextFileDialog(png, {});
    window.Form->Display().findChild<QAction*>(QStringLiteral("acSaveWholePage"))->trigger();
    QVERIFY(png.Shown);
    QCOMPARE(png.Folder, second.path());
    QCOMPARE(png.Name, QStringLiteral("legging-%1.png").arg(day));
}

void TestSaveDialogs::dialogsStartOutsideTheSuite_data() {
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("documents");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the remembered folder") << "own/site"
                                           << "docs"
                                           << "own/site";
    QTest::newRow("nothing remembered") << ""
                                        << "docs"
                                        << "docs";
    QTest::newRow("a remembered folder that is gone") << "own/gone"
                                                      << "docs"
                                                      << "docs";
    QTest::newRow("the demo deck") << "suite/demo-deck"
                                   << "docs"
                                   << "docs";
    QTest::newRow("a folder in the demo deck") << "suite/demo-deck/len"
                                               << "docs"
                                               << "docs";
    QTest::newRow("the demo deck through a link") << "link-to-deck"
                                                  << "docs"
                                                  << "docs";
    QTest::newRow("the programs' folder") << "suite/bin"
                                          << "docs"
                                          << "docs";
    QTest::newRow("documents in the suite") << ""
                                            << "suite/bin"
                                            << "home";
    QTest::newRow("no documents folder") << ""
                                         << "no-docs"
                                         << "home";
}

// The start folder of the export and website dialogs: never in the demo deck or the programs' folder.
void TestSaveDialogs::dialogsStartOutsideTheSuite() {
    QFETCH(QString, remembered);
    QFETCH(QString, documents);
    QFETCH(QString, expected);
    QTemporaryDir root;
    for (const char* folder : {"own/site", "docs", "suite/demo-deck/len", "suite/bin"})
        QVERIFY(QDir().mkpath(root.filePath(folder)));
    QVERIFY(QFile::link(root.filePath("suite/demo-deck"), root.filePath("link-to-deck")));
    const QStringList suite = {root.filePath("suite/bin"), root.filePath("suite/demo-deck")};
    const auto path = [&root](const QString& name) {
        return name.isEmpty() ? QString() : root.filePath(name);
    };
    QCOMPARE(DialogStartFolder(path(remembered), path(documents), suite),
             expected == u"home" ? QDir::homePath() : root.filePath(expected));
}

// The website dialog starts in the folder where the last website folder was made, else in the
// documents folder, never in the demo deck the page came from.
void TestSaveDialogs::websiteDialogStartsInTheLastWebsiteFolder() {
    QTemporaryDir working;
    QTemporaryDir target;
    const QString deck = working.filePath("demo-deck");
    QVERIFY(QDir().mkpath(deck));
    const QString settings = working.filePath("settings.ini");
    QSettings(settings, QSettings::IniFormat).setValue("LastWebsiteFolder", deck);
    TDialogWindow window(deck, settings, deck);
    QVERIFY(window.Start());
    QGuiApplication::clipboard()->setText(QStringLiteral("<p>legging</p>"));
    window.Click("btPlak");

    TShownDialog shown;
    NoteNextFileDialog(shown, {});
    window.Form->PublishForWebsite();
    QVERIFY(shown.Shown);
    QCOMPARE(shown.Folder, DocumentsOrHome());

    // A website folder made in a folder of the user's: the next dialog starts there. The page's title,
    // name and address are taken as the second dialog offers them.
    auto* timer = new QTimer(qApp);
    bool named = false;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &target, &named] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name || named)
                return;
            named = true;
            dialog->setDirectory(target.path());
            QTest::keyClicks(name, QStringLiteral("site"));
            QTest::keyClick(name, Qt::Key_Return);
        } else if (auto* page = qobject_cast<QDialog*>(modal); page && named) {
            timer->deleteLater();
            page->accept();
        }
    });
    timer->start(20);
    window.Form->PublishForWebsite();
    QVERIFY(QFileInfo(target.filePath("site/index.html")).isFile());

    NoteNextFileDialog(shown, {});
    window.Form->PublishForWebsite();
    QCOMPARE(shown.Folder, target.path());
}
