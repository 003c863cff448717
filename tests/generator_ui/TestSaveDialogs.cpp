// The generators' save dialog, the real one: every filter of every edition, a bare name typed,
// and the file that is written.

#include "editions/AllEditions.h"
#include "editions/lenormand/LenormandEdition.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"
#include "generator/ui/Desktop.h"
#include "generator/ui/Kaartje.h"
#include "tests/shared/FileDialogUser.h"

#include "common/text/DialogFilters.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const TEdition* const kEditions[] = {&PlayingEdition(), &TarotEdition(), &LenormandEdition()};

// The system's dialogs with a clock that stands still and no data folder; errors are recorded
// instead of shown.
class TDialogDesktop : public TSystemDesktop {
public:
    void ShowError(QWidget*, const QString&, const QString& text) override { Errors << text; }
    bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
    QDateTime Now() override { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)); }
    // The user's own data folder stays out of the test.
    TDataFolder DataFolder() override { return {}; }
    QStringList Errors;
};

} // namespace

class TestSaveDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rule on every filter the editions' profiles hold: a bare name gets a suffix under which
    // the same filter lists the file; a name with a suffix of its own keeps it.
    void everyFilterNamesABareFileAfterItself() {
        for (const TEdition* edition : kEditions) {
            const TOutputProfile& profile = edition->Profile();
            const TWindowProfile& window = WindowProfileOf(*edition);
            const QList<TDialogFilter> filters = ParseDialogFilters(window.SaveFilter);
            QCOMPARE(filters.size(), 3);
            for (const TDialogFilter& filter : filters) {
                const QString saved = SavedFileName("/home/u/corb-test", filter, window.SaveDefaultExtension);
                QVERIFY2(saved.startsWith("/home/u/corb-test.") && ListedBy(filter.Patterns, saved),
                         qPrintable(profile.ApplicationTitle + ": " + filter.Title + " -> " + saved));
                QVERIFY(!saved.contains(u')'));
                QCOMPARE(SavedFileName("/home/u/eigen.naam", filter, window.SaveDefaultExtension),
                         QStringLiteral("/home/u/eigen.naam"));
            }
        }
    }

    // "Bewaar als Htm > Bestand" through the real dialog: the filter chosen by keyboard (or left
    // as the dialog starts), a bare name typed, Enter. The file has the filter's suffix and holds
    // the code of the clipboard.
    void saveDialogWritesUnderEveryFilter() {
        for (const TEdition* edition : kEditions) {
            const TOutputProfile& profile = edition->Profile();
            const TWindowProfile& window = WindowProfileOf(*edition);
            const QList<TDialogFilter> filters = ParseDialogFilters(window.SaveFilter);
            const QStringList shown = SaveDialogSettings(window).Filters;
            for (int index = 0; index <= filters.size(); ++index) {
                // The last round types a name with a suffix of its own under the first filter.
                const bool ownSuffix = index == filters.size();
                const QString typed = ownSuffix ? QStringLiteral("eigen.naam") : QStringLiteral("corb-test");
                const QString what = profile.ApplicationTitle + u' ' + QString::number(index);
                QTemporaryDir folder;
                TDialogDesktop desktop;
                TMyForm form(*edition, WindowProfileOf(*edition), desktop);
                form.show();
                QVERIFY(QTest::qWaitForWindowExposed(&form));
                TFileDialogAnswer answer;
                answer.Folder = folder.path();
                answer.FilterIndex = ownSuffix ? 0 : index;
                answer.TypedName = typed;
                AnswerNextFileDialog(answer);
                QTest::mouseClick(form.findChild<QAbstractButton*>("btBewaar"), Qt::LeftButton);
                QVERIFY2(answer.Answered, qPrintable(what));
                QCOMPARE(answer.ShownFilters, shown);
                QCOMPARE(answer.ChosenFilter, shown[answer.FilterIndex]);
                QVERIFY2(desktop.Errors.isEmpty(), qPrintable(desktop.Errors.join(u'\n')));

                const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
                QCOMPARE(files.size(), 1);
                if (ownSuffix) {
                    QCOMPARE(files[0], typed);
                } else {
                    QVERIFY2(files[0].startsWith(typed + u'.') && !files[0].contains(u')'),
                             qPrintable(files[0]));
                    QVERIFY2(ListedBy(filters[index].Patterns, files[0]), qPrintable(what + ": " + files[0]));
                }
                QFile file(QDir(folder.path()).filePath(files[0]));
                QVERIFY(file.open(QIODevice::ReadOnly));
                QStringEncoder encoder("windows-1252");
                const QByteArray code = encoder.encode(QGuiApplication::clipboard()->text() + "\r\n");
                QCOMPARE(file.readAll(), code);
            }
        }
    }
};

int main(int argc, char** argv) {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    TestSaveDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestSaveDialogs.moc"
