// Vistarel --pdf and --png, run as the user runs them: a process without a display, on spread pages
// that the generators write for the demo deck. Besides, the reading of the options and the paper size.

#include "common/text/Enumeration.h"
#include "decks/DeckRegistry.h"
#include "tests/shared/BuildPaths.h"
#include "tests/shared/TestFiles.h"
#include "tests/shared/TestParts.h"
#include "tests/viewer_ui/AnimatedGif.h"
#include "tests/viewer_ui/DemoPages.h"
#include "tests/viewer_ui/NetworkTrap.h"
#include "tests/viewer_ui/PictureChecks.h"
#include "tools/demo-deck/DemoDeck.h"
#include "viewer/display/PageExport.h"
#include "viewer/program/PageExportMain.h"
#include "viewer/program/VistarelArguments.h"
#include "viewer/program/VistarelMain.h"
#include "viewer/program/VistarelOptions.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <optional>

#include <locale.h>

#include <sys/stat.h>

namespace {

// Every child run, Vistarel or a generator, gets up to two minutes (120000 ms) before Finished
// gives up on it. A PDF or picture is drawn by a web engine, so a large spread on a slow machine
// can take many seconds.
constexpr int kRunTimeoutMs = 120000;
// The window's client height at its start size: a whole-page picture of a taller page is taller.
constexpr int kWindowHeight = 842;
// The display's height at the window's start size, which a page sized by the display takes.
constexpr int kDisplayHeight = 815;
// Pixels within 3 of this colour per channel count as page colour in the edge, margin and
// bottom-row checks below, so a tinted or cut edge fails them.
const QColor kCream(0xFF, 0xFB, 0xF0); // the page colour of colour scheme 1

// The outcome of one child process. ExitCode keeps -1 when the child did not end normally, and
// Errors then holds "did not end" rather than the child's standard error, so the QVERIFY2 calls
// that print Errors show that reason.
struct TRun {
    int ExitCode = -1;
    QString Errors;
    QString Output;
};

// Waits for the child, then decodes both of its outputs as local 8-bit text. The exit code is read
// only after a normal exit, because a crashed process has no meaningful one.
TRun Finished(QProcess& process) {
    TRun run;
    // A timeout and a crash are treated alike: the child is killed and then waited for again, so
    // it is reaped before the test goes on to remove its temporary folder.
    if (!process.waitForFinished(kRunTimeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        run.Errors = QStringLiteral("did not end");
        return run;
    }
    run.ExitCode = process.exitCode();
    run.Errors = QString::fromLocal8Bit(process.readAllStandardError());
    run.Output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return run;
}

// The locale `name` alone decides the language of what Vistarel says, whatever the test runs under.
void UseLocale(QProcessEnvironment& environment, const QString& name) {
    // LANGUAGE, LC_ALL and LC_MESSAGES each take precedence over LANG when messages are localised,
    // so any of them left over from the test's own environment would decide the language instead
    // of `name`.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LANG"), name);
}

// Vistarel as a user starts it in a terminal without a display: no DISPLAY, no platform chosen, the
// locale C.UTF-8 unless the extra environment names another.
TRun RunVistarel(const QStringList& arguments, const QString& folder,
                 const QStringList& extraEnvironment = {}) {
    // Starts from the test's full environment, so PATH, HOME and the rest stay as they are. Only
    // the display variables and the locale are changed here, and the caller's extras are applied
    // last so they can undo either.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // Set before the extras, so an extra "LANG=..." replaces C.UTF-8. An extra LC_ALL, LC_MESSAGES
    // or LANGUAGE is added back on top and then outranks LANG again.
    UseLocale(environment, QStringLiteral("C.UTF-8"));
    // "NAME=" takes NAME out of the environment.
    for (const QString& setting : extraEnvironment)
        if (setting.section(u'=', 1).isEmpty())
            environment.remove(setting.section(u'=', 0, 0));
        else
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    // Each extra has by now been split at its first '=' only, so
    // "QTWEBENGINE_CHROMIUM_FLAGS=--renderer-cmd-prefix=/bin/false" keeps the value
    // "--renderer-cmd-prefix=/bin/false" whole.
    process.setProcessEnvironment(environment);
    // The tests pass relative names such as "page.htm" and "out.pdf", so they resolve in the
    // test's temporary folder. That folder's entry list is what several tests compare before and
    // after the run.
    process.setWorkingDirectory(folder);
    // The program is taken from the build's program folder, never looked up in PATH, so an
    // installed Vistarel cannot stand in for the one being tested.
    process.start(BuildPaths::ProgramFolder() + QStringLiteral("/Vistarel"), arguments);
    return Finished(process);
}

// Vistarel as the shell starts it from `command`, in which "$0" is Vistarel: for names by their bytes,
// and for standard outputs that QProcess cannot give (full, closed).
TRun RunVistarelInShell(const QByteArray& command, const QString& folder) {
    // The environment is prepared as in RunVistarel but without extras. A test that needs other
    // settings puts them in the shell command itself.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    UseLocale(environment, QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    // With sh -c, the first argument after the command string becomes $0, so the command runs
    // Vistarel as "$0". The command passes through QString by Latin-1, so the data rows write
    // bytes that are not UTF-8 as printf escapes, which the shell turns into real bytes.
    process.start(QStringLiteral("/bin/sh"), {"-c", QString::fromLatin1(command),
                                              BuildPaths::ProgramFolder() + QStringLiteral("/Vistarel")});
    return Finished(process);
}

// Succeeds only when the generator ends normally within the timeout with status 0. It inherits the
// test's own environment unchanged, and its outputs are not read.
bool RunGenerator(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(kRunTimeoutMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// How many pixels of the pictures that a page in the folder shows are about the colour: a picture of the
// whole page holds at least these.
int CountNearInPictures(const QString& folder, const QString& page, const QColor& colour) {
    // The page is read as UTF-8 and scanned for `<img src="...">` written with double quotes
    // directly after "img". Each match is loaded relative to the folder, so a picture named twice
    // is counted twice.
    const QString text = QString::fromUtf8(ReadBytes(QDir(folder).filePath(page)));
    int count = 0;
    // The capture stops at the first closing quote. An img tag with another attribute before src
    // does not match, which fits the tags the generators write.
    for (const QRegularExpressionMatch& source :
         QRegularExpression(QStringLiteral("<img src=\"([^\"]+)\"")).globalMatch(text))
        count += CountNear(QImage(QDir(folder).filePath(source.captured(1))), colour, 30);
    return count;
}

// Why a picture of the whole page shown from `page` in the folder misses some of it, or empty: its last
// column and last row must be the page colour, and it must hold all but 1% of the pixels of the set's
// colour that the page's pictures hold (more than `cards` thousand of them).
QString MissedOfWholePage(const QImage& picture, const QString& folder, const QString& page,
                          const QString& set, int cards) {
    // The edge check runs first and its message is returned alone: a cut edge already tells why,
    // so the pixel count is not needed then.
    const QString edges = EdgesOtherThan(picture, kCream, 3);
    if (!edges.isEmpty())
        return edges;
    const QColor colour = DemoColour(set);
    const int inPictures = CountNearInPictures(folder, page, colour);
    // A guard against passing with nothing to compare. For 144 cards the page's pictures must hold
    // more than 144000 pixels of the set's colour, or the test fails here with the count it found.
    if (inPictures <= cards * 1000)
        return QStringLiteral("the page's pictures hold %1 pixels of the set's colour").arg(inPictures);
    const int count = CountNear(picture, colour, 30);
    // Integer arithmetic: with inPictures at 200000, the whole-page picture needs at least 198000
    // such pixels. The product inPictures * 99 stays within int while inPictures is below about
    // 21.6 million.
    return count >= inPictures * 99 / 100 ? QString() : QStringLiteral("%1 of %2").arg(count).arg(inPictures);
}

// A folder as `make run` makes it: the demo deck's picture folders, and spreads that the generators
// wrote beside them.
struct TDemoFolder {
    // Dir is a member, so it is created before this body runs. The links len, tar and spk point
    // into the demo deck, so a page in the folder that names "len/leno1/01.jpg" finds it relative
    // to itself.
    TDemoFolder() {
        for (const char* deck : {"len", "tar", "spk"})
            QFile::link(BuildPaths::DemoDeckFolder() + QStringLiteral("/") + deck, Dir.filePath(deck));
    }
    QString Path() const { return Dir.path(); }
    QString File(const QString& name) const { return Dir.filePath(name); }
    QTemporaryDir Dir;
};

// The demo deck's spread of the kind, written by the program as KIND.htm in the folder.
bool WriteDemoSpread(const TDemoFolder& folder, const QString& program, const QString& kind) {
    // Builds the call "--kind KIND --grid SOURCE/tools/demo-deck/spreads/KIND.txt -o
    // FOLDER/KIND.htm". For example, kind "grand-tableau" reads grand-tableau.txt and writes
    // grand-tableau.htm beside the links.
    return RunGenerator(BuildPaths::ProgramFolder() + u'/' + program,
                        {QStringLiteral("--kind"), kind, QStringLiteral("--grid"),
                         BuildPaths::SourceFolder() + QStringLiteral("/tools/demo-deck/spreads/") + kind +
                             QStringLiteral(".txt"),
                         QStringLiteral("-o"), folder.File(kind + QStringLiteral(".htm"))});
}

// QVERIFY in a void helper returns only from the helper. The calling test carries on after a
// failed write, but QTest has already marked it failed.
void WriteFile(const QString& fileName, const QByteArray& bytes) {
    QVERIFY(WriteBytes(fileName, bytes));
}

} // namespace

// QTest runs each private slot as a test function. Each slot ending in _data supplies the rows
// that the slot of the same name then reads with QFETCH.
class TestPageExportCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void optionsAreRead_data();
    void optionsAreRead();
    void paperFollowsTheCountry_data();
    void paperFollowsTheCountry();
    void grandTableauPdfShowsTheCardsColours();
    void paperLocaleFollowsTheSettings_data();
    void paperLocaleFollowsTheSettings();
    void pdfPaperFollowsTheUsersCountry_data();
    void pdfPaperFollowsTheUsersCountry();
    void twelveHousesPictureHoldsTheWholePage();
    void pictureOfAVeryTallPageIsCutAtTheCap();
    void cardsTablePictureHoldsEveryColumn();
    void narrowPictureHoldsTheGrandTableausNineColumns();
    void pictureOfAVeryWidePageIsCutAtTheCap();
    void pagesThatNeverSettleAreDrawn_data();
    void pagesThatNeverSettleAreDrawn();
    void nothingLoadsFromTheNetworkAndNoScriptRuns_data();
    void nothingLoadsFromTheNetworkAndNoScriptRuns();
    void aWrongArgumentRepeatsTheHelpsCommandLines();
    void theHelpAndTheImportsMistakesNameEveryDeck();
    void failuresExitTwoAndLeaveTheOldFile_data();
    void failuresExitTwoAndLeaveTheOldFile();
    void anExistingFileIsReplacedWhole();
    void publishAndCardsAreRead_data();
    void publishAndCardsAreRead();
    void picturesComeFromTheCardFolderAndMissingOnesExitThree_data();
    void picturesComeFromTheCardFolderAndMissingOnesExitThree();
    void cardFolderNamesAreEscaped_data();
    void cardFolderNamesAreEscaped();
    void publishWritesThePageAndExactlyItsPictures();
    void theDemoDeckStandsInForWhatTheCardFolderLacks_data();
    void theDemoDeckStandsInForWhatTheCardFolderLacks();
    void publishTakesTheTitleThePageNameAndTheSiteAddress();
    void publishIntoAFolderThatIsNotEmptyChangesNothing();
    void publishCopiesOnlyPicturesFromItsFolders();
    void publishTakesNothingFromACardFolderOfTheKernel();
    void publishOnAFullDiskSaysSo();
    void leftoversOfKilledRunsAreRemovedByTheNext_data();
    void leftoversOfKilledRunsAreRemovedByTheNext();
    void publishListsTheMeaningsWithMeanings();
    void aRefreshIsIgnored_data();
    void aRefreshIsIgnored();
    void optionValuesAfterAnEqualsSign_data();
    void optionValuesAfterAnEqualsSign();
    void namesByTheirBytesAndOutputsThatFail_data();
    void namesByTheirBytesAndOutputsThatFail();
    void displayIsFoundFromTheEnvironment_data();
    void displayIsFoundFromTheEnvironment();
    void oneReadingServesEveryMode_data();
    void oneReadingServesEveryMode();
    void anExportSaysNothingUnlessItFails_data();
    void anExportSaysNothingUnlessItFails();
    void anExportThatTheEngineFailsShowsTheEnginesLines_data();
    void anExportThatTheEngineFailsShowsTheEnginesLines();
    void aMistakeIsSaidInOneLanguage_data();
    void aMistakeIsSaidInOneLanguage();
    void anExportSpeaksOneLanguage_data();
    void anExportSpeaksOneLanguage();
    void withoutADisplayTheWindowIsNotOpened_data();
    void withoutADisplayTheWindowIsNotOpened();
};

// When a row's mistake fragment is not empty, only that fragment is checked. The format, output,
// input and width columns of such a row are zero or empty and never read.
void TestPageExportCommandLine::optionsAreRead_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("isExport");
    QTest::addColumn<QString>("mistake"); // a part of it; empty for none
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("width");
    // The format enum is stored as int so the column uses a plain type. The test compares
    // int(request.Format) in the same way.
    const int pdf = int(TExportRequest::TFormat::Pdf);
    const int png = int(TExportRequest::TFormat::Png);
    // With no --width, the request's width is 900 even for a PDF, as this and the "pdf=" row
    // expect.
    QTest::newRow("pdf") << QStringList{"--pdf", "a.pdf", "s.htm"} << true << "" << pdf << "a.pdf"
                         << "s.htm" << 900;
    QTest::newRow("file first") << QStringList{"s.htm", "--pdf", "a.pdf"} << true << "" << pdf << "a.pdf"
                                << "s.htm" << 900;
    QTest::newRow("png") << QStringList{"--png", "a.png", "s.htm"} << true << "" << png << "a.png"
                         << "s.htm" << 900;
    QTest::newRow("png width") << QStringList{"--png", "a.png", "--width", "1200", "s.htm"} << true << ""
                               << png << "a.png"
                               << "s.htm" << 1200;
    // "--" ends the options, so "--pdf" after it is the input file, and the row still parses as a
    // PNG export.
    QTest::newRow("file after --") << QStringList{"--png", "a.png", "--", "--pdf"} << true << "" << png
                                   << "a.png"
                                   << "--pdf" << 900;
    // Without --pdf, --png or --publish, IsPageExport is false. Parsing anyway still returns a
    // mistake, so the parser does not assume a format.
    QTest::newRow("no export") << QStringList{"s.htm"} << false << "kies één van" << 0 << ""
                               << "" << 0;
    // The same "--pdf" after "--" is a file name, so it does not make the command line an export.
    QTest::newRow("--pdf is a file after --")
        << QStringList{"--", "--pdf"} << false << "kies één van" << 0 << ""
        << "" << 0;
    // These rows are exports by IsPageExport, yet their parse fails: a missing input, two inputs,
    // or an option left without a value.
    QTest::newRow("no file") << QStringList{"--pdf", "a.pdf"} << true << "noem het bestand" << 0 << ""
                             << "" << 0;
    QTest::newRow("two files") << QStringList{"--pdf", "a.pdf", "s.htm", "t.htm"} << true << "geen 2" << 0
                               << ""
                               << "" << 0;
    QTest::newRow("no output") << QStringList{"--pdf"} << true << "heeft een waarde nodig" << 0 << ""
                               << "" << 0;
    QTest::newRow("both") << QStringList{"--pdf", "a.pdf", "--png", "a.png", "s.htm"} << true
                          << "sluiten elkaar uit" << 0 << ""
                          << "" << 0;
    QTest::newRow("width for pdf") << QStringList{"--pdf", "a.pdf", "--width", "500", "s.htm"} << true
                                   << "--width is voor --png" << 0 << ""
                                   << "" << 0;
    // The width range is inclusive at both ends: 99 and 3001, just outside it, both give the range
    // message.
    QTest::newRow("width too small") << QStringList{"--png", "a.png", "--width", "99", "s.htm"} << true
                                     << "van 100 tot 3000" << 0 << ""
                                     << "" << 0;
    QTest::newRow("width too large") << QStringList{"--png", "a.png", "--width", "3001", "s.htm"} << true
                                     << "van 100 tot 3000" << 0 << ""
                                     << "" << 0;
    // "9OO" uses capital letters O, so it is refused as not a number rather than read as 900.
    QTest::newRow("width not a number")
        << QStringList{"--png", "a.png", "--width", "9OO", "s.htm"} << true << "geen aantal" << 0 << ""
        << "" << 0;
    // The width is quoted as given, even where it looks like a place of the message.
    QTest::newRow("width with a percent sign")
        << QStringList{"--png", "a.png", "--width", "%2", "s.htm"} << true
        << "--width '%2' is geen aantal beeldpunten van 100 tot 3000" << 0 << ""
        << "" << 0;
    // A misspelt option is quoted as typed, with its value left out of the message.
    QTest::newRow("unknown option") << QStringList{"--png", "a.png", "--widht", "500", "s.htm"} << true
                                    << "onbekende optie '--widht'" << 0 << ""
                                    << "" << 0;
    // An output given but empty is its own mistake, distinct from an option with no value at all.
    QTest::newRow("empty output") << QStringList{"--pdf", "", "s.htm"} << true << "uitvoerbestand is leeg"
                                  << 0 << ""
                                  << "" << 0;
    // The "=" form takes the value after the first '=' and mixes freely with the separate-value
    // form in one command line.
    QTest::newRow("png=") << QStringList{"--png=a.png", "--width=1200", "s.htm"} << true << "" << png
                          << "a.png"
                          << "s.htm" << 1200;
    // Only the first '=' splits, so "--pdf=a=b.pdf" names the output "a=b.pdf".
    QTest::newRow("pdf=") << QStringList{"s.htm", "--pdf=a=b.pdf"} << true << "" << pdf << "a=b.pdf"
                          << "s.htm" << 900;
    // An empty value after '=' gives the same mistake as an empty separate value.
    QTest::newRow("pdf= empty") << QStringList{"--pdf=", "s.htm"} << true << "uitvoerbestand is leeg" << 0
                                << ""
                                << "" << 0;
    // The option's name is quoted without its "=5", exactly as for the separate-value form.
    QTest::newRow("unknown option=") << QStringList{"--png=a.png", "--widht=5", "s.htm"} << true
                                     << "onbekende optie '--widht'" << 0 << ""
                                     << "" << 0;
    // What the user gave cannot steer the terminal.
    QTest::newRow("control characters in an option")
        << QStringList{"--png", "a.png", "--\x1b[31mIN\x07", "s.htm"} << true
        << "onbekende optie '--\\x1b[31mIN\\x07'" << 0 << ""
        << "" << 0;
    // Control characters are quoted as a backslash, 'x' and two lowercase hex digits, so the
    // message shows them rather than sending them to the terminal.
    QTest::newRow("control characters in the width")
        << QStringList{"--png", "a.png", "--width=\x1b[2J", "s.htm"} << true
        << "--width '\\x1b[2J' is geen aantal" << 0 << ""
        << "" << 0;
}

// IsPageExport is checked for every row before parsing. Mistake rows stop after their message
// check, and the others must parse cleanly and give all four fields.
void TestPageExportCommandLine::optionsAreRead() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, isExport);
    QFETCH(QString, mistake);
    QCOMPARE(IsPageExport(arguments), isExport);
    TExportRequest request;
    // ParseExportArguments returns the mistake text, empty on success, and fills in the request it
    // is given.
    const QString found = ParseExportArguments(arguments, request);
    if (!mistake.isEmpty()) {
        QVERIFY2(found.contains(mistake), qPrintable(found));
        return;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found));
    QFETCH(int, format);
    QFETCH(QString, output);
    QFETCH(QString, input);
    QFETCH(int, width);
    QCOMPARE(int(request.Format), format);
    QCOMPARE(request.Output, output);
    QCOMPARE(request.Input, input);
    QCOMPARE(request.Width, width);
}

// The C library's paper of the locale: the locales of the rows but the last are made by
// scripts/install-deps.sh, and a locale the machine lacks gives A4.
void TestPageExportCommandLine::paperFollowsTheCountry_data() {
    // Paper sizes are stored as the QPageSize ids cast to int, to compare with the layout's page
    // size id.
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<int>("paper");
    QTest::newRow("nl_NL") << QByteArray("nl_NL.UTF-8") << int(QPageSize::A4);
    QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << int(QPageSize::Letter);
    QTest::newRow("en_CA") << QByteArray("en_CA.UTF-8") << int(QPageSize::Letter);
    QTest::newRow("C") << QByteArray("C") << int(QPageSize::A4);
    QTest::newRow("not on the machine") << QByteArray("xx_XX.UTF-8") << int(QPageSize::A4);
}

// For an installed locale the test first proves it exists, so a Letter row cannot pass or fail
// just because the machine lacks that locale.
void TestPageExportCommandLine::paperFollowsTheCountry() {
    QFETCH(QByteArray, locale);
    QFETCH(int, paper);
    if (locale != "xx_XX.UTF-8") {
        // Only the paper category is asked for, with no base locale. A null result means the
        // locale is not installed, and the handle is freed at once because only its existence
        // matters.
        const locale_t onTheMachine = newlocale(LC_PAPER_MASK, locale.constData(), locale_t(0));
        QVERIFY2(onTheMachine,
                 qPrintable(locale + " is not on the machine: scripts/install-deps.sh makes it"));
        freelocale(onTheMachine);
    }
    // The locale name is passed in, so the test's own environment plays no part.
    // paperLocaleFollowsTheSettings covers the call that reads the environment.
    const QPageLayout layout = PageExport::PaperLayout(locale);
    QCOMPARE(int(layout.pageSize().id()), paper);
    QCOMPARE(layout.orientation(), QPageLayout::Portrait);
    // Every paper is portrait with all margins zero, whatever the country.
    QCOMPARE(layout.margins(), QMarginsF());
}

// LC_ALL is set to "nl_NL" without ".UTF-8", and the paper must still come out as A4. The elapsed
// time is only logged with qInfo, never checked.
void TestPageExportCommandLine::grandTableauPdfShowsTheCardsColours() {
    TDemoFolder folder;
    QVERIFY(WriteDemoSpread(folder, QStringLiteral("Corbalin"), QStringLiteral("grand-tableau")));
    QElapsedTimer timer;
    timer.start();
    const TRun run =
        RunVistarel({"--pdf", "grand-tableau.pdf", "grand-tableau.htm"}, folder.Path(), {"LC_ALL=nl_NL"});
    qInfo("Vistarel --pdf of the Grand Tableau: %lld ms", timer.elapsed());
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    // Vistarel's own messages begin with "Vistarel:", so the absence of that prefix means the run
    // said nothing of its own.
    QVERIFY(!run.Errors.contains(QStringLiteral("Vistarel:")));
    QVERIFY(ReadBytes(folder.File("grand-tableau.pdf")).startsWith("%PDF-"));

    // Each page of the PDF becomes one picture, written to files named after folder.File("page"),
    // at the default resolution of 50 dots an inch.
    const QList<QImage> pages = PdfPages(folder.File("grand-tableau.pdf"), folder.File("page"));
    QCOMPARE(pages.size(), 1);
    // A4 at 50 dots an inch.
    QVERIFY(qAbs(pages[0].width() - 413) <= 1 && qAbs(pages[0].height() - 585) <= 1);
    // DemoColour gives the colour that frames the cards of a set. isValid guards against a set
    // name the demo deck does not know, which would make the counts meaningless.
    const QColor lenormand = DemoColour(QStringLiteral("len/leno1"));
    QVERIFY(lenormand.isValid());
    // 36 cards, each framed in the set's colour; and the page colour on the paper.
    QVERIFY2(CountNear(pages[0], lenormand, 30) > 36 * 100,
             qPrintable(QString::number(CountNear(pages[0], lenormand, 30))));
    // More than a third of the sheet must be page colour: at 413 by 585, more than 80535 of its
    // 241605 pixels.
    QVERIFY(CountNear(pages[0], kCream, 3) > pages[0].width() * pages[0].height() / 3);

    // The table is wider than the sheet: it is made smaller to fit, with the page's margin on the right
    // after the table's right border, a line down most of the table.
    const QList<QImage> fine = PdfPages(folder.File("grand-tableau.pdf"), folder.File("fine"), 150);
    // At 150 dots an inch a margin of at least 5 pixels is about an eighth of an inch. The line
    // down must be longer than a third of the page height.
    QCOMPARE(fine.size(), 1);
    const TRightEdge edge = RightEdge(fine[0], kCream);
    QVERIFY2(edge.Margin >= 5, qPrintable(QStringLiteral("margin %1").arg(edge.Margin)));
    QVERIFY2(edge.Drawn > fine[0].height() / 3, qPrintable(QStringLiteral("drawn %1").arg(edge.Drawn)));
}

// The three columns are put into the test's own environment. An empty value sets the variable
// empty rather than removing it, and the rows expect an empty one to count as not given.
void TestPageExportCommandLine::paperLocaleFollowsTheSettings_data() {
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcPaper");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<int>("paper");
    const int a4 = int(QPageSize::A4);
    const int letter = int(QPageSize::Letter);
    // LC_ALL outranks LC_PAPER and LANG, in either direction: here it gives Letter over two Dutch
    // settings.
    QTest::newRow("LC_ALL first") << QByteArray("en_US.UTF-8") << QByteArray("nl_NL.UTF-8")
                                  << QByteArray("nl_NL.UTF-8") << letter;
    QTest::newRow("LC_ALL over LC_PAPER")
        << QByteArray("nl_NL.UTF-8") << QByteArray("en_US.UTF-8") << QByteArray("en_US.UTF-8") << a4;
    QTest::newRow("LC_PAPER over LANG")
        << QByteArray() << QByteArray("en_CA.UTF-8") << QByteArray("nl_NL.UTF-8") << letter;
    QTest::newRow("LC_PAPER over LANG, A4")
        << QByteArray() << QByteArray("nl_NL.UTF-8") << QByteArray("en_US.UTF-8") << a4;
    QTest::newRow("LANG last") << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << letter;
    QTest::newRow("none") << QByteArray() << QByteArray() << QByteArray() << a4;
    // "C" in LC_PAPER is a choice, not a gap, so it gives A4 even though LANG is American English.
    QTest::newRow("C") << QByteArray() << QByteArray("C") << QByteArray("en_US.UTF-8") << a4;
}

// Each earlier value is remembered only when the variable was set. After the call it is restored,
// or the variable is removed, so the next row and test see the environment as before.
void TestPageExportCommandLine::paperLocaleFollowsTheSettings() {
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcPaper);
    QFETCH(QByteArray, lang);
    QFETCH(int, paper);
    const char* const names[] = {"LC_ALL", "LC_PAPER", "LANG"};
    const QByteArray values[] = {lcAll, lcPaper, lang};
    std::optional<QByteArray> kept[3];
    for (int i = 0; i < 3; ++i) {
        if (qEnvironmentVariableIsSet(names[i]))
            kept[i] = qgetenv(names[i]);
        qputenv(names[i], values[i]);
    }
    // Called without a locale, PaperLayout reads the process environment. The restore comes before
    // QCOMPARE because a failed compare returns from the slot.
    const int chosen = int(PageExport::PaperLayout().pageSize().id());
    for (int i = 0; i < 3; ++i)
        kept[i] ? qputenv(names[i], *kept[i]) : qunsetenv(names[i]);
    QCOMPARE(chosen, paper);
}

// Letter is 8.5 by 11 inches, 425 by 550 pixels at 50 dots an inch. "NAME=" removes the variable
// in the child, so a value inherited from the test's own environment cannot decide the paper.
void TestPageExportCommandLine::pdfPaperFollowsTheUsersCountry_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QSize>("size"); // at 50 dots an inch
    const QSize letter(425, 550);
    const QSize a4(413, 585);
    QTest::newRow("LC_ALL") << QStringList{"LC_ALL=en_US.UTF-8"} << letter;
    QTest::newRow("LC_PAPER") << QStringList{"LC_ALL=", "LC_PAPER=en_US.UTF-8", "LANG=nl_NL.UTF-8"} << letter;
    QTest::newRow("LC_PAPER, A4") << QStringList{"LC_ALL=", "LC_PAPER=nl_NL.UTF-8", "LANG=en_US.UTF-8"} << a4;
    QTest::newRow("LANG") << QStringList{"LC_ALL=", "LC_PAPER=", "LANG=en_CA.UTF-8"} << letter;
}

// A one-paragraph page keeps the PDF to one sheet, so only the paper's size is measured.
void TestPageExportCommandLine::pdfPaperFollowsTheUsersCountry() {
    QFETCH(QStringList, environment);
    QFETCH(QSize, size);
    TDemoFolder folder;
    WriteFile(folder.File("page.htm"), "<p>Letter</p>");
    const TRun run = RunVistarel({"--pdf", "page.pdf", "page.htm"}, folder.Path(), environment);
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    const QList<QImage> pages = PdfPages(folder.File("page.pdf"), folder.File("page"));
    QCOMPARE(pages.size(), 1);
    QVERIFY2(qAbs(pages[0].width() - size.width()) <= 1 && qAbs(pages[0].height() - size.height()) <= 1,
             qPrintable(QStringLiteral("%1x%2").arg(pages[0].width()).arg(pages[0].height())));
}

// Four copies of the same reading, one after another, make one page about four readings tall. This
// is taller than the window and still below the picture's height cap.
void TestPageExportCommandLine::twelveHousesPictureHoldsTheWholePage() {
    TDemoFolder folder;
    QVERIFY(WriteDemoSpread(folder, QStringLiteral("Miravox"), QStringLiteral("twelve-houses")));
    // A journal of four readings in one page: taller than the window shows.
    const QByteArray reading = ReadBytes(folder.File("twelve-houses.htm"));
    WriteFile(folder.File("journal.htm"), reading + reading + reading + reading);

    const TRun run = RunVistarel({"--png", "journal.png", "journal.htm"}, folder.Path());
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    const QImage picture(folder.File("journal.png"));
    QCOMPARE(picture.width(), 900);
    // More than twice 842 pixels, so the picture cannot be one window's worth of the page or just
    // the first screen.
    QVERIFY2(picture.height() > 2 * kWindowHeight, qPrintable(QString::number(picture.height())));
    QVERIFY(picture.height() < PageExport::kMaximumHeight);

    // Eight rows of six cards, from the top to the bottom of the picture; the last row close to its end.
    const QColor tarot = DemoColour(QStringLiteral("tar/taro1"));
    // Integer division drops up to three rows at the bottom. Each quarter must hold more than 1200
    // pixels of the tarot colour, so cards appear in every part of the picture, not just its top.
    const int quarter = picture.height() / 4;
    for (int part = 0; part < 4; ++part) {
        const int count = CountNear(picture.copy(0, part * quarter, picture.width(), quarter), tarot, 30);
        QVERIFY2(count > 12 * 100, qPrintable(QStringLiteral("quarter %1: %2").arg(part).arg(count)));
    }
    // The last 200 rows must hold more than 600 tarot-colour pixels, so the last row of cards lies
    // near the picture's end rather than beyond it.
    QVERIFY(CountNear(picture.copy(0, picture.height() - 200, picture.width(), 200), tarot, 30) > 6 * 100);
    // The picture ends with the page: its last rows are the page colour, not a cut card nor an empty frame.
    const QImage bottom = picture.copy(0, picture.height() - 4, picture.width(), 4);
    // All four bottom rows must be page colour within a tolerance of 3, pixel for pixel.
    QCOMPARE(CountNear(bottom, kCream, 3), bottom.width() * bottom.height());

    // At a width of its own that the page fits in, the page is laid out anew for that width.
    const TRun narrow =
        RunVistarel({"--png", "narrow.png", "--width", "700", "twelve-houses.htm"}, folder.Path());
    // The single twelve-houses spread is used here, not the four-reading journal, and the picture
    // must take the given width of 700 exactly.
    QVERIFY2(narrow.ExitCode == 0, qPrintable(narrow.Errors));
    QCOMPARE(QImage(folder.File("narrow.png")).width(), 700);
}

// The page is 60000 pixels high: 30000 blue above 30000 red. The cap falls inside the blue block,
// so the picture's last rows must be blue.
void TestPageExportCommandLine::pictureOfAVeryTallPageIsCutAtTheCap() {
    TDemoFolder folder;
    WriteFile(folder.File("tall.htm"),
              "<body style=\"margin:0\"><div style=\"height:30000px;background:#0000FF\"></div>"
              "<div style=\"height:30000px;background:#FF0000\"></div></body>");
    const TRun run = RunVistarel({"--png", "tall.png", "--width", "300", "tall.htm"}, folder.Path());
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    // Said on standard error: how high the page is, and where the picture ends.
    const QRegularExpressionMatch said =
        QRegularExpression(
            QStringLiteral("de pagina is (\\d+) beeldpunten hoog; het plaatje toont de bovenste (\\d+)"))
            .match(run.Errors);
    QVERIFY2(said.hasMatch(), qPrintable(run.Errors));
    // The reported height counts both blocks, so it is at least 60000.
    QVERIFY(said.captured(1).toInt() >= 60000);
    QCOMPARE(said.captured(2).toInt(), PageExport::kMaximumHeight);
    const QImage picture(folder.File("tall.png"));
    QCOMPARE(picture.size(), QSize(300, PageExport::kMaximumHeight));
    // Drawn down to its last row.
    const QImage bottom = picture.copy(0, picture.height() - 2, picture.width(), 2);
    // The last two rows are wholly blue, so the picture is drawn down to the cap, with no empty
    // strip at its bottom.
    QCOMPARE(CountNear(bottom, QColor(0, 0, 0xFF), 3), bottom.width() * bottom.height());
}

// The card numbers run (row * 12 + column) % 52 + 1, so row 0 column 0 is 1, and row 4 column 4,
// at 52, starts over at 1.
void TestPageExportCommandLine::cardsTablePictureHoldsEveryColumn() {
    TDemoFolder folder;
    // A full 12 x 12 grid of playing cards, 1 to 52 over and over: twelve cards a row, wider than the
    // display's 900 pixels.
    QByteArray grid;
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 12; ++column)
            grid += QByteArray::number((row * 12 + column) % 52 + 1) + ' ';
        grid += '\n';
    }
    WriteFile(folder.File("grid.txt"), grid);
    // The generator turns the grid file into a cards-table page beside the demo deck's links.
    QVERIFY(RunGenerator(
        BuildPaths::ProgramFolder() + QStringLiteral("/Ludaven"),
        {"--kind", "cards-table", "--grid", folder.File("grid.txt"), "-o", folder.File("table.htm")}));

    // The default width of 900 is smaller than the table, so the picture must grow wider than 900
    // to hold it. No message is expected because it stays under the width cap.
    const TRun run = RunVistarel({"--png", "table.png", "table.htm"}, folder.Path());
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    // Nothing is cut, so nothing is said.
    QVERIFY2(!run.Errors.contains(QStringLiteral("Vistarel:")), qPrintable(run.Errors));
    const QImage picture(folder.File("table.png"));
    QVERIFY2(picture.width() > 900, qPrintable(QString::number(picture.width())));
    QVERIFY2(picture.height() > kWindowHeight, qPrintable(QString::number(picture.height())));
    // The picture ends with the page across and down, and holds all 144 cards, the twelfth column's too,
    // each framed in the set's colour.
    const QString missed = MissedOfWholePage(picture, folder.Path(), QStringLiteral("table.htm"),
                                             QStringLiteral("spk/spka1"), 144);
    // With 144 cards the page's pictures must hold more than 144000 pixels of the set's colour,
    // and the picture all but 1% of them.
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
}

void TestPageExportCommandLine::narrowPictureHoldsTheGrandTableausNineColumns() {
    TDemoFolder folder;
    QVERIFY(WriteDemoSpread(folder, QStringLiteral("Corbalin"), QStringLiteral("grand-tableau")));
    // Laid out for 300 pixels, which three of its nine columns fill: the picture is as wide as the page.
    const TRun run =
        RunVistarel({"--png", "narrow.png", "--width", "300", "grand-tableau.htm"}, folder.Path());
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    QVERIFY2(!run.Errors.contains(QStringLiteral("Vistarel:")), qPrintable(run.Errors));
    const QImage picture(folder.File("narrow.png"));
    // Laid out for 300 pixels, the nine columns still do not fit, so the picture must widen to
    // more than nine card widths.
    QVERIFY2(picture.width() > 9 * kCardWidth, qPrintable(QString::number(picture.width())));
    // With 36 cards, more than 36000 pixels of the Lenormand colour must be found in the page's
    // pictures.
    const QString missed = MissedOfWholePage(picture, folder.Path(), QStringLiteral("grand-tableau.htm"),
                                             QStringLiteral("len/leno1"), 36);
    QVERIFY2(missed.isEmpty(), qPrintable(missed));
}

// A strip 30000 pixels wide and 40 high, with no body margin, is wider than any picture may be.
void TestPageExportCommandLine::pictureOfAVeryWidePageIsCutAtTheCap() {
    TDemoFolder folder;
    WriteFile(folder.File("wide.htm"), "<body style=\"margin:0\"><div style=\"width:30000px;height:40px;"
                                       "background:#0000FF\"></div></body>");
    const TRun run = RunVistarel({"--png", "wide.png", "wide.htm"}, folder.Path());
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    // Said on standard error, as for a page too high: how wide the page is, and where the picture ends.
    const QRegularExpressionMatch said =
        QRegularExpression(
            QStringLiteral("Vistarel: de pagina is (\\d+) beeldpunten breed; het plaatje toont de linker "
                           "(\\d+)\\.\\n"))
            .match(run.Errors);
    // The match requires the full sentence, from the "Vistarel:" prefix to the period and its
    // newline, so the message is a line of its own.
    QVERIFY2(said.hasMatch(), qPrintable(run.Errors));
    QVERIFY(said.captured(1).toInt() >= 30000);
    // The picture shows exactly the leftmost kMaximumPictureWidth pixels, and the height message
    // must not appear, since the page is low.
    QCOMPARE(said.captured(2).toInt(), PageExport::kMaximumPictureWidth);
    QVERIFY2(!run.Errors.contains(QStringLiteral("beeldpunten hoog")), qPrintable(run.Errors));
    const QImage picture(folder.File("wide.png"));
    QCOMPARE(picture.width(), PageExport::kMaximumPictureWidth);
    // The page is only 40 pixels high, so the picture must stay lower than the window.
    QVERIFY(picture.height() < kWindowHeight);
    // Drawn out to its last column.
    const QImage right = picture.copy(picture.width() - 2, 0, 2, 40);
    // The rightmost two columns of the strip's 40 rows are wholly blue: the strip is drawn to the
    // picture's last column.
    QCOMPARE(CountNear(right, QColor(0, 0, 0xFF), 3), right.width() * right.height());
}

// shownArea is the exact number of red plus blue pixels expected. lowest and highest bound the
// picture's height, both inclusive.
void TestPageExportCommandLine::pagesThatNeverSettleAreDrawn_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("shownArea"); // of the red and blue square or column
    QTest::addColumn<int>("lowest");    // the picture's height, at least and at most
    QTest::addColumn<int>("highest");
    const QByteArray square = "width:40px;height:40px;background:#FF0000";
    // Pages lower than the display are as high as their content.
    QTest::newRow("animated GIF") << QByteArray("<p>blink</p><img src=\"blink.gif\">") << 40 * 40 << 40
                                  << kDisplayHeight - 1;
    // steps(1) switches between the two colours without blending, so at any moment the square is
    // wholly red or wholly blue.
    QTest::newRow("CSS animation")
        << QByteArray("<style>@keyframes blink { 0% { background: #FF0000 } 50% { background: #0000FF } }"
                      "div { width: 40px; height: 40px; animation: blink 0.2s steps(1) infinite "
                      "}</style><div></div>")
        << 40 * 40 << 40 << kDisplayHeight - 1;
    // A page as high as the display is drawn as high as the display was at the start, not grown with it.
    QTest::newRow("height 100%") << "<style>html, body { height: 100% }</style><div style=\"" + square +
                                        "\"></div>"
                                 << 40 * 40 << kDisplayHeight << kDisplayHeight + 50;
    // min-height: 100vh ties the body to the viewport, like height 100%, so it falls under the
    // same bound.
    QTest::newRow("min-height 100vh")
        << "<body style=\"min-height: 100vh\"><div style=\"" + square + "\"></div>" << 40 * 40
        << kDisplayHeight << kDisplayHeight + 50;
    // Exactly as high as the tallest picture: drawn whole, and nothing said.
    QTest::newRow("as high as the cap")
        << QByteArray("<!DOCTYPE html><body style=\"margin:0\"><div style=\"position:absolute;top:0;left:0;"
                      "width:40px;height:16384px;background:#FF0000\"></div>")
        << 40 * PageExport::kMaximumHeight << PageExport::kMaximumHeight << PageExport::kMaximumHeight;
}

void TestPageExportCommandLine::pagesThatNeverSettleAreDrawn() {
    QFETCH(QByteArray, page);
    QFETCH(int, shownArea);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    TDemoFolder folder;
    // Red and blue by turns, five times a second.
    QVERIFY(WriteAnimatedGif(folder.File("blink.gif"), {QColor(0xFF, 0, 0), QColor(0, 0, 0xFF)}, 40, 100));
    WriteFile(folder.File("page.htm"), page);
    // At width 100, everything right of the 40-pixel square must be page colour at the picture's
    // edges.
    const TRun run = RunVistarel({"--png", "page.png", "--width", "100", "page.htm"}, folder.Path());
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    QVERIFY2(!run.Errors.contains(QStringLiteral("Vistarel:")), qPrintable(run.Errors));
    const QImage picture(folder.File("page.png"));
    QCOMPARE(picture.width(), 100);
    QVERIFY2(picture.height() >= lowest && picture.height() <= highest,
             qPrintable(QString::number(picture.height())));
    // What the page showed when it was drawn: the square in one of its colours, whole.
    const int shown = CountNear(picture, QColor(0xFF, 0, 0), 3) + CountNear(picture, QColor(0, 0, 0xFF), 3);
    QCOMPARE(shown, shownArea);
    // The leftmost 40 columns are cut away first. In the cap row the red column reaches the bottom
    // row, and it would otherwise fail the page-colour edge check.
    const QString edges =
        EdgesOtherThan(picture.copy(40, 0, picture.width() - 40, picture.height()), kCream, 3);
    QVERIFY2(edges.isEmpty(), qPrintable(edges));
}

void TestPageExportCommandLine::nothingLoadsFromTheNetworkAndNoScriptRuns_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("pdf") << "--pdf";
    QTest::newRow("png") << "--png";
}

void TestPageExportCommandLine::nothingLoadsFromTheNetworkAndNoScriptRuns() {
    QFETCH(QString, option);
    // The trap listens on a local address that the page names for every remote load. It reports
    // whether anything connected to it.
    TNetworkTrap server;
    QVERIFY(server.Listen());
    TDemoFolder folder;
    // A local picture, which must load, beside remote ones and scripts, which must not.
    const QString page =
        QStringLiteral("<img src=\"len/leno1/01.jpg\"><img src=\"%1/x.jpg\">"
                       "<link rel=\"stylesheet\" href=\"%1/style.css\"><link rel=\"preconnect\" href=\"%1\">"
                       "<iframe src=\"%1/frame.htm\"></iframe>"
                       "<div style=\"background-image:url(%1/back.png);width:50px;height:50px\"></div>"
                       "<script src=\"%1/script.js\"></script>"
                       "<script>document.documentElement.style.background = '#00FF00';"
                       "document.body.style.background = '#00FF00';</script>")
            .arg(server.Address());
    WriteFile(folder.File("remote.htm"), page.toUtf8());
    // PDF and PNG runs get different output names, and each is read back by its own route below.
    const QString output = option == QStringLiteral("--pdf") ? QStringLiteral("remote.pdf") : "remote.png";

    const TRun run = RunVistarel({option, output, "remote.htm"}, folder.Path());
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    // The trap must report no contact at all: no remote load of any kind was tried.
    QVERIFY(!server.Contacted(200));

    // For a PDF the first page is rasterised. value(0) gives a null image when the PDF has no
    // pages, which the isNull check then catches.
    const QImage picture = option == QStringLiteral("--pdf")
                               ? PdfPages(folder.File(output), folder.File("page")).value(0)
                               : QImage(folder.File(output));
    QVERIFY(!picture.isNull());
    // The local Lenormand card must have loaded: more than 100 pixels of its colour.
    QVERIFY(CountNear(picture, DemoColour(QStringLiteral("len/leno1")), 30) > 100);
    // With a tolerance of 40, no green pixel may be found, so the inline script did not run.
    QCOMPARE(CountNear(picture, QColor(0, 0xFF, 0), 40), 0);
}

// The message of a wrong argument repeats the command lines of its mode, as --help gives them: the
// exports on lines of their own, the import on one line.
void TestPageExportCommandLine::aWrongArgumentRepeatsTheHelpsCommandLines() {
    TDemoFolder folder;
    // --help is run only for its output, checked at the end, and it must succeed with status 0.
    const TRun help = RunVistarel({"--help"}, folder.Path());
    QCOMPARE(help.ExitCode, 0);
    // In the run's language: the lead word's length sets the indent of the lines under it.
    const QStringList exportMistake = {"--png", "old.png", "--width", "1", "page.htm"};
    // A width of 1 is out of range, so the run exits 2. section(u'\n', 1) drops the first line,
    // the mistake itself, and leaves the usage lines.
    const TRun dutchExport = RunVistarel(exportMistake, folder.Path());
    QCOMPARE(dutchExport.ExitCode, 2);
    // "Gebruik: " is 9 characters, so the following lines start with 9 spaces. The continuation of
    // the --publish line lines up under its first option.
    QCOMPARE(
        dutchExport.Errors.section(u'\n', 1),
        QStringLiteral("Gebruik: Vistarel --pdf OUT.pdf [--cards DIR] FILE\n"
                       "         Vistarel --png OUT.png [--width N] [--cards DIR] FILE\n"
                       "         Vistarel --publish DIR [--title TEXT] [--page-name NAME] [--site-url URL]\n"
                       "                  [--meanings] [--cards DIR] FILE\n"));
    const TRun englishExport = RunVistarel(exportMistake, folder.Path(), {"LANG=en_US.UTF-8"});
    QCOMPARE(englishExport.ExitCode, 2);
    // "Usage: " is 7 characters, so in English the lines under it are indented by 7.
    QCOMPARE(
        englishExport.Errors.section(u'\n', 1),
        QStringLiteral("Usage: Vistarel --pdf OUT.pdf [--cards DIR] FILE\n"
                       "       Vistarel --png OUT.png [--width N] [--cards DIR] FILE\n"
                       "       Vistarel --publish DIR [--title TEXT] [--page-name NAME] [--site-url URL]\n"
                       "                [--meanings] [--cards DIR] FILE\n"));
    // An import mistake repeats only the import's own command line, on one line, in Dutch under
    // the run's C.UTF-8.
    const TRun importMistake = RunVistarel({"--import-cards", folder.Path(), "--deck", "xyz"}, folder.Path());
    QCOMPARE(importMistake.ExitCode, 2);
    QCOMPARE(
        importMistake.Errors.section(u'\n', 1),
        QStringLiteral("Gebruik: Vistarel --import-cards SRC --deck len|spk|tar [--set NAME] [--height PX] "
                       "[--cards DIR] [--replace]\n"));
    // Under the same C.UTF-8 locale, --help writes English to standard output and lists every
    // mode, each at an indent of 2.
    QVERIFY(help.Output.startsWith(
        QStringLiteral("Usage:\n"
                       "  Vistarel [--new-window] [--cards DIR] [--] [FILE]\n"
                       "  Vistarel --demo\n"
                       "  Vistarel --pdf OUT.pdf [--cards DIR] FILE\n"
                       "  Vistarel --png OUT.png [--width N] [--cards DIR] FILE\n"
                       "  Vistarel --publish DIR [--title TEXT] [--page-name NAME] [--site-url URL]\n"
                       "                   [--meanings] [--cards DIR] FILE\n"
                       "  Vistarel --import-cards SRC --deck len|spk|tar [--set NAME] [--height PX]\n"
                       "     [--cards DIR] [--replace]\n"
                       "  Vistarel --help | --version\n\n")));
}

// The decks come from the deck registry: --help and the import's mistakes name each of them, in the
// registry's order.
void TestPageExportCommandLine::theHelpAndTheImportsMistakesNameEveryDeck() {
    // Each deck gives its folder name and the part of its generator set's folder after the first
    // '/'. For example, "len/leno1" gives "leno1".
    QStringList folders, slashed, deckOptions, generated;
    for (const TDeck& deck : Decks()) {
        folders << deck.Folder;
        slashed << deck.Folder + u'/';
        deckOptions << QStringLiteral("--deck ") + deck.Folder;
        generated << deck.GeneratorSet().Folder.section(u'/', 1);
    }
    // At least two decks are needed, so the separators joining them in the help are actually
    // tested.
    QVERIFY(folders.size() >= 2);
    const QString help = VistarelUsage();
    // simplified() turns newlines and runs of spaces into single spaces. The wrapped help
    // sentences can then be matched as one line.
    const QString flat = help.simplified();
    // The import's command line lists the decks joined by '|', as in "len|spk|tar", followed by a
    // space.
    QVERIFY2(help.contains(QStringLiteral("--import-cards SRC --deck ") + folders.join(u'|') + u' '),
             qPrintable(help));
    QVERIFY2(flat.contains(QStringLiteral("where the picture sets (") + slashed.join(QStringLiteral(", ")) +
                           QStringLiteral(") are looked for")),
             qPrintable(help));
    QVERIFY2(flat.contains(QStringLiteral("picture sets of every deck (") +
                           slashed.join(QStringLiteral(", ")) + QStringLiteral("), and is")),
             qPrintable(help));
    // Enumerated joins with commas and puts the given word before the last item, as the Dutch
    // "len, spk en tar" in aMistakeIsSaidInOneLanguage shows.
    QVERIFY2(flat.contains(QStringLiteral("the set to write (") + Enumerated(generated, u" or ") +
                           QStringLiteral(" unless given)")),
             qPrintable(help));
    for (const TDeck& deck : Decks())
        QVERIFY2(flat.contains(deck.GeneratorSet().Folder + QStringLiteral("/01.jpg to ")),
                 qPrintable(deck.Folder));
    // The options keep their column: the --cards paragraph is wrapped under the option's name.
    const qsizetype cards = help.indexOf(QStringLiteral("\n  --cards DIR the card folder for this run:"));
    QVERIFY(cards > 0);
    // Every line of the paragraph is at most 83 characters. It either begins with "  --cards DIR "
    // or with 14 spaces, the same width, so the text keeps its column.
    for (const QString& line :
         help.mid(cards + 1).section(QStringLiteral("\n  --new-window"), 0, 0).split(u'\n'))
        QVERIFY2(line.size() <= 83 && (line.startsWith(QStringLiteral("  --cards DIR ")) ||
                                       line.startsWith(QString(14, u' '))),
                 qPrintable(line));

    // This reading happens in the test process, whose messages are Dutch because main set LANG.
    const QString noDeck = ReadVistarelArguments({"--import-cards", "src"}).ImportMistake;
    // The options are joined like "--deck len, --deck spk of --deck tar", following the registry's
    // order.
    QCOMPARE(noDeck, QStringLiteral("noem het spel met ") + Enumerated(deckOptions, u" of "));
    const QString unknownDeck =
        ReadVistarelArguments({"--import-cards", "src", "--deck", "kipper"}).ImportMistake;
    QCOMPARE(unknownDeck, QStringLiteral("--deck 'kipper' is geen van ") + Enumerated(folders, u" en "));
    // Each registry folder is accepted as a deck. The arguments are bytes, hence toUtf8.
    for (const QString& folder : folders)
        QVERIFY(ReadVistarelArguments({"--import-cards", "src", "--deck", folder.toUtf8()})
                    .ImportMistake.isEmpty());
}

void TestPageExportCommandLine::failuresExitTwoAndLeaveTheOldFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // a part of the message on standard error
    QTest::addColumn<QString>("kept");    // the existing file that must stay as it was; empty for none
    // Each row must exit 2 with the fragment on standard error. When kept is given, that file's
    // bytes must be unchanged afterwards.
    QTest::newRow("missing file") << QStringList{"--pdf", "old.pdf", "missing.htm"} << "missing.htm"
                                  << "old.pdf";
    // "len" is the link to the demo deck's Lenormand folder, so the input names a folder.
    QTest::newRow("file is a folder") << QStringList{"--png", "old.png", "len"} << "len"
                                      << "old.png";
    QTest::newRow("file is not text") << QStringList{"--pdf", "old.pdf", "len/leno1/01.jpg"} << "geen tekst"
                                      << "old.pdf";
    // readonly.pdf is made readable only by its owner and group before the run, so Vistarel cannot
    // replace it.
    QTest::newRow("read-only output") << QStringList{"--pdf", "readonly.pdf", "page.htm"} << "alleen-lezen"
                                      << "readonly.pdf";
    QTest::newRow("output in a missing folder")
        << QStringList{"--png", "no-such-folder/new.png", "page.htm"} << "bestaat niet"
        << "";
    QTest::newRow("output is a folder") << QStringList{"--png", "len", "page.htm"} << "geen gewoon bestand"
                                        << "";
    // /dev/full exists but is a device, not a regular file, so it is refused before anything is
    // written to it.
    QTest::newRow("output is a device")
        << QStringList{"--png", "/dev/full", "page.htm"} << "geen gewoon bestand"
        << "";
    QTest::newRow("usage") << QStringList{"--png", "old.png", "--width", "1", "page.htm"} << "Gebruik"
                           << "old.png";
    // The input lies under a folder that does not exist, and its name carries ESC and BEL. The row
    // expects them escaped as \x1b and \x07.
    QTest::newRow("control characters in the file name")
        << QStringList{"--png", "old.png", "/nonexist/\x1b[31mIN\x07.htm"} << "/nonexist/\\x1b[31mIN\\x07.htm"
        << "old.png";
    QTest::newRow("control characters in the output name")
        << QStringList{"--png", "no-such-folder/\x1b]0;t\x07.png", "page.htm"} << "\\x1b]0;t\\x07.png"
        << "";
}

void TestPageExportCommandLine::failuresExitTwoAndLeaveTheOldFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(QString, kept);
    TDemoFolder folder;
    WriteFile(folder.File("page.htm"), "<p>page</p>");
    // The same bytes go into all three existing outputs, so the kept check is a simple byte
    // compare whichever file the row names.
    const QByteArray old = "an earlier export, not to be lost";
    for (const char* name : {"old.pdf", "old.png", "readonly.pdf"})
        WriteFile(folder.File(name), old);
    QVERIFY(QFile::setPermissions(folder.File("readonly.pdf"), QFile::ReadOwner | QFile::ReadGroup));
    // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
    // would still show up in the final compare.
    const QStringList before =
        QDir(folder.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const TRun run = RunVistarel(arguments, folder.Path());
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Errors.contains(QStringLiteral("Vistarel: ")) && run.Errors.contains(message),
             qPrintable(run.Errors));
    // Each character of standard error must be a newline or printable: nothing below a space and
    // no DEL (0x7F). Escaping must therefore hold in every row, not only those with control
    // characters.
    for (const QChar c : run.Errors)
        QVERIFY2(c == u'\n' || (c >= u' ' && c != QChar(0x7F)), qPrintable(run.Errors));
    if (!kept.isEmpty())
        QCOMPARE(ReadBytes(folder.File(kept)), old);
    // Nothing new is left behind, no temporary file either.
    QCOMPARE(QDir(folder.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

void TestPageExportCommandLine::anExistingFileIsReplacedWhole() {
    TDemoFolder folder;
    // A red paragraph 300 pixels high fills the width of 900 minus the body's margins.
    WriteFile(folder.File("page.htm"), "<p style=\"background:#FF0000;height:300px\">page</p>");
    WriteFile(folder.File("page.png"), "an earlier export");
    const TRun run = RunVistarel({"--png", "page.png", "page.htm"}, folder.Path());
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    const QImage picture(folder.File("page.png"));
    QCOMPARE(picture.width(), 900);
    // More than 800 by 290 red pixels, 232000, must be found: the new picture, not the earlier
    // text, is in the file.
    QVERIFY(CountNear(picture, QColor(0xFF, 0, 0), 3) > 800 * 290);
    // Only files are listed, so the linked picture folders do not count. Any temporary file left
    // beside the output would add a name here.
    QCOMPARE(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"page.htm", "page.png"}));
}

// Title, page name and site address are not columns. The test reads them from the one row that
// gives --title.
void TestPageExportCommandLine::publishAndCardsAreRead_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("mistake"); // a part of it; empty for none
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("cards");
    QTest::addColumn<bool>("meanings");
    const int pdf = int(TExportRequest::TFormat::Pdf);
    const int publish = int(TExportRequest::TFormat::Publish);
    QTest::newRow("publish") << QStringList{"--publish", "site", "s.htm"} << "" << publish << "site"
                             << "" << false;
    QTest::newRow("publish with cards")
        << QStringList{"--publish", "site", "s.htm", "--cards", "kaarten"} << "" << publish << "site"
        << "kaarten" << false;
    // --cards may come anywhere and works with --pdf too, not only with --publish.
    QTest::newRow("pdf with cards") << QStringList{"--cards", "k", "--pdf", "a.pdf", "s.htm"} << "" << pdf
                                    << "a.pdf"
                                    << "k" << false;
    QTest::newRow("publish with meanings")
        << QStringList{"--meanings", "--publish", "site", "s.htm"} << "" << publish << "site"
        << "" << true;
    QTest::newRow("meanings with pdf")
        << QStringList{"--pdf", "a.pdf", "--meanings", "s.htm"} << "--meanings is voor --publish" << 0 << ""
        << "" << false;
    QTest::newRow("meanings twice") << QStringList{"--publish", "site", "--meanings", "--meanings", "s.htm"}
                                    << "--meanings twee keer gegeven" << 0 << ""
                                    << "" << false;
    // --meanings is a flag, so a value after '=' makes it an unknown option rather than a flag
    // with a value.
    QTest::newRow("meanings with a value") << QStringList{"--publish", "site", "--meanings=ja", "s.htm"}
                                           << "onbekende optie '--meanings'" << 0 << ""
                                           << "" << false;
    // --publish excludes --pdf just as --pdf excludes --png.
    QTest::newRow("publish and pdf") << QStringList{"--publish", "site", "--pdf", "a.pdf", "s.htm"}
                                     << "sluiten elkaar uit" << 0 << ""
                                     << "" << false;
    QTest::newRow("publish with width")
        << QStringList{"--publish", "site", "--width", "500", "s.htm"} << "--width is voor --png" << 0 << ""
        << "" << false;
    // Giving --cards twice is a mistake, not a case of the last one winning.
    QTest::newRow("cards twice") << QStringList{"--pdf", "a.pdf", "--cards", "a", "--cards", "b", "s.htm"}
                                 << "twee keer gegeven" << 0 << ""
                                 << "" << false;
    QTest::newRow("cards without folder")
        << QStringList{"--pdf", "a.pdf", "s.htm", "--cards"} << "heeft een waarde nodig" << 0 << ""
        << "" << false;
    // This is the only row with --title. It mixes the separate-value form, the "=" form, and an
    // option after the input file.
    QTest::newRow("publish with title, name and site") << QStringList{"--publish",
                                                                      "site",
                                                                      "--title",
                                                                      "Week 3",
                                                                      "--page-name=index.html",
                                                                      "s.htm",
                                                                      "--site-url",
                                                                      "https://example.org/k/"}
                                                       << "" << publish << "site"
                                                       << "" << false;
    QTest::newRow("title for a pdf") << QStringList{"--pdf", "a.pdf", "--title", "T", "s.htm"}
                                     << "--title is voor --publish" << 0 << ""
                                     << "" << false;
    QTest::newRow("site for a png") << QStringList{"--png", "a.png", "s.htm", "--site-url", "u"}
                                    << "--site-url is voor --publish" << 0 << ""
                                    << "" << false;
    QTest::newRow("title twice") << QStringList{"--publish", "d", "--title", "a", "--title", "b", "s.htm"}
                                 << "--title twee keer gegeven" << 0 << ""
                                 << "" << false;
    // An empty page name is refused at parse time.
    QTest::newRow("empty page name") << QStringList{"--publish", "d", "--page-name", "", "s.htm"}
                                     << "de naam van de pagina is leeg" << 0 << ""
                                     << "" << false;
}

// Every row is an export, so IsPageExport must be true before parsing.
void TestPageExportCommandLine::publishAndCardsAreRead() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, mistake);
    QVERIFY(IsPageExport(arguments));
    TExportRequest request;
    const QString found = ParseExportArguments(arguments, request);
    if (!mistake.isEmpty()) {
        QVERIFY2(found.contains(mistake), qPrintable(found));
        return;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found));
    QFETCH(int, format);
    QFETCH(QString, output);
    QFETCH(QString, cards);
    QCOMPARE(int(request.Format), format);
    QCOMPARE(request.Output, output);
    QCOMPARE(request.Input, QStringLiteral("s.htm"));
    QCOMPARE(request.Cards, cards);
    // The expected title, page name and site address come from the one row with --title. Every
    // other row must leave all three empty.
    const bool named = arguments.contains(QStringLiteral("--title"));
    QCOMPARE(request.Title, named ? QStringLiteral("Week 3") : QString());
    QCOMPARE(request.PageName, named ? QStringLiteral("index.html") : QString());
    QCOMPARE(request.SiteUrl, named ? QStringLiteral("https://example.org/k/") : QString());
    QFETCH(bool, meanings);
    QCOMPARE(request.Meanings, meanings);
}

// cardsGiven false runs with an empty settings folder, so the demo deck is the only other source
// of pictures.
void TestPageExportCommandLine::picturesComeFromTheCardFolderAndMissingOnesExitThree_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("cardsGiven"); // else the demo deck, in a fresh start
    QTest::addColumn<bool>("missing");
    QTest::newRow("png, --cards") << "--png" << true << false;
    QTest::newRow("png, demo deck") << "--png" << false << false;
    QTest::newRow("png, missing") << "--png" << true << true;
    QTest::newRow("pdf, missing") << "--pdf" << false << true;
}

void TestPageExportCommandLine::picturesComeFromTheCardFolderAndMissingOnesExitThree() {
    QFETCH(QString, option);
    QFETCH(bool, cardsGiven);
    QFETCH(bool, missing);
    // The page's folder holds only the page, so every picture must come from elsewhere.
    QTemporaryDir folder;   // a page's folder without pictures
    // Used as XDG_CONFIG_HOME, this empty folder means no stored card folder can decide where
    // pictures come from.
    QTemporaryDir settings; // a user who never chose a card folder
    QString page =
        QStringLiteral("<br>Legging<br><img src=\"len/leno1/25.jpg\"><img src=\"len/leno1/24.jpg\">");
    // Three tags are added with two distinct names, one of them twice. Together with the two found
    // cards that makes 4 distinct pictures, 2 of them missing: duplicates count once.
    if (missing)
        page += QStringLiteral(
            "<img src=\"len/leno9/01.jpg\"><img src=\"eigen/02.jpg\"><img src=\"len/leno9/01.jpg\">");
    WriteFile(folder.filePath("page.htm"), page.toUtf8());
    QStringList arguments = {option, "out", "page.htm"};
    if (cardsGiven)
        arguments << "--cards" << BuildPaths::DemoDeckFolder();
    // The output is named "out" with no suffix, so the PNG is later loaded with its format given
    // explicitly.
    const TRun run = RunVistarel(arguments, folder.path(), {"XDG_CONFIG_HOME=" + settings.path()});
    QCOMPARE(run.ExitCode, missing ? 3 : 0);
    // Exactly the missing pictures, one a line, after the line that counts them.
    QStringList listed = run.Errors.split(u'\n', Qt::SkipEmptyParts);
    // The count line is matched as a whole line with the "Vistarel:" prefix. Its position anchors
    // the list of missing names that follows it.
    const qsizetype counted =
        listed.indexOf(QRegularExpression(QStringLiteral("^Vistarel: .*plaatjes niet gevonden.*")));
    QCOMPARE(counted >= 0, missing);
    if (missing) {
        QVERIFY2(listed[counted].contains(QStringLiteral("2 van 4 plaatjes")), qPrintable(listed[counted]));
        // The missing names follow, one per line, in the order they first appear, with the
        // repeated one listed once.
        QCOMPARE(listed.mid(counted + 1), QStringList({"len/leno9/01.jpg", "eigen/02.jpg"}));
    }
    // The output is written all the same, with the pictures that were found.
    const QImage picture = option == QStringLiteral("--pdf")
                               ? PdfPages(folder.filePath("out"), folder.filePath("page")).value(0)
                               : QImage(folder.filePath("out"), "PNG");
    QVERIFY(!picture.isNull());
    // The thresholds differ because the PDF is rasterised at 50 dots an inch, while the PNG keeps
    // the page's own size.
    QVERIFY(CountNear(picture, DemoColour(QStringLiteral("len/leno1")), 30) >
            (option == "--pdf" ? 100 : 2000));
}

// "said" must equal one whole line of standard error after %cards is replaced by the escaped name.
void TestPageExportCommandLine::cardFolderNamesAreEscaped_data() {
    QTest::addColumn<QString>("from"); // where the card folder's name comes from
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said"); // a line on standard error, with %cards for the escaped name
    QTest::newRow("export, --cards")
        << "--cards" << 3
        << "Vistarel: 1 van 1 plaatjes niet gevonden in de map van de pagina of de kaartenmap %cards:";
    QTest::newRow("export, the settings")
        << "settings" << 3
        << "Vistarel: 1 van 1 plaatjes niet gevonden in de map van de pagina of de kaartenmap %cards:";
    // This card folder does not exist. The export refuses it with status 2 before looking for any
    // picture.
    QTest::newRow("export, --cards that is no folder")
        << "missing --cards" << 2 << "Vistarel: --cards %cards: de kaartenmap bestaat niet.";
    // Without an export option the command line opens the window. That row adds an offscreen
    // platform so the display check passes and the card folder check is reached.
    QTest::newRow("window, --cards that is no folder")
        << "window --cards" << 2 << "Vistarel: --cards '%cards' is geen map";
}

// A card folder's name reaches the terminal with its control characters escaped, wherever it comes from.
void TestPageExportCommandLine::cardFolderNamesAreEscaped() {
    QFETCH(QString, from);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QTemporaryDir folder;
    QTemporaryDir settings;
    // The folder's name carries ESC and BEL control characters, which must never reach the
    // terminal raw.
    const QString cards = folder.filePath("kaarten\x1b]0;titel\x07\x1b[2J");
    // The folder is made only for the rows where it must exist: the two that read it and report a
    // missing picture.
    if (!from.startsWith("missing") && !from.startsWith("window"))
        QVERIFY(QDir().mkdir(cards));
    WriteFile(folder.filePath("page.htm"), "<br>Legging<br><img src=\"len/leno9/01.jpg\">");
    QStringList arguments = {"--png", "out.png", "page.htm"};
    QStringList environment = {"XDG_CONFIG_HOME=" + settings.path()};
    // QSettings writes its values when it is destroyed. stored goes out of scope at the end of
    // this block, so the file is complete before Vistarel runs.
    if (from == "settings") {
        QSettings stored(settings.filePath("kaartlegging/Vistarel.conf"), QSettings::IniFormat);
        stored.setValue("CardFolder", cards);
    } else if (from == "window --cards") {
        // The window row replaces the arguments entirely, so no export option is present.
        arguments = {"--cards", cards, "page.htm"};
        environment << "QT_QPA_PLATFORM=offscreen";
    } else {
        arguments << "--cards" << cards;
    }

    const TRun run = RunVistarel(arguments, folder.path(), environment);

    QCOMPARE(run.ExitCode, exitCode);
    // No ESC or BEL may appear anywhere in standard error.
    QVERIFY2(!run.Errors.contains(u'\x1b') && !run.Errors.contains(u'\x07'), qPrintable(run.Errors));
    // Each control character appears as a backslash, 'x' and two lowercase hex digits, and the
    // other characters of the path are kept.
    const QString escaped = folder.filePath("kaarten\\x1b]0;titel\\x07\\x1b[2J");
    QVERIFY2(run.Errors.split(u'\n').contains(said.replace(QStringLiteral("%cards"), escaped)),
             qPrintable(run.Errors));
}

void TestPageExportCommandLine::publishWritesThePageAndExactlyItsPictures() {
    // The card folder supplies the Lenormand pictures. The page's own folder holds only the tarot
    // card copied into it.
    TDemoFolder cards; // the card folder: links to the demo deck's picture folders
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    QDir().mkpath(folder.filePath("tar/taro1"));
    QVERIFY(QFile::copy(BuildPaths::DemoDeckFolder() + QStringLiteral("/tar/taro1/05.jpg"),
                        folder.filePath("tar/taro1/05.jpg")));
    // The page mixes a picture from its own folder, one from the card folder, a card back, a
    // remote picture, and the byte 0xE9, which is not valid UTF-8 on its own.
    WriteFile(folder.filePath("week.htm"),
              "<br>Week 3 &amp; meer<br><img src=\"tar/taro1/05.jpg\"><img src=\"len/leno1/25.jpg\">"
              "<img src=\"len/leno1/00.jpg\"><img src=\"http://example.org/x.jpg\"> caf\xE9");
    // The site is written into another temporary folder, so anything written beside it can be seen
    // there alone.
    const QString site = QDir(elsewhere.path()).filePath("site");
    const TRun run = RunVistarel({"--publish", site, "week.htm", "--cards", cards.Path()}, folder.path());
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    QStringList files;
    for (QDirIterator it(site, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(site).relativeFilePath(it.next());
    files.sort();
    // The back is transparent, as the viewer shows it; linked pictures become plain files.
    QCOMPARE(files, QStringList({"len/leno1/00.gif", "len/leno1/25.jpg", "tar/taro1/05.jpg", "voorbeeld.png",
                                 "week.htm"}));
    // Each picture is written as a plain copy with the same bytes as the demo deck's file, even
    // though it was reached through links.
    QVERIFY(!QFileInfo(QDir(site).filePath("len/leno1/25.jpg")).isSymLink());
    QCOMPARE(ReadBytes(QDir(site).filePath("len/leno1/25.jpg")),
             ReadBytes(BuildPaths::DemoDeckFolder() + QStringLiteral("/len/leno1/25.jpg")));
    // Only "site" may remain beside the site, so no temporary folder is left behind there.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"site"}));
    const QByteArray bytes = ReadBytes(QDir(site).filePath("week.htm"));
    // A strict decoder flags any byte sequence that is not valid UTF-8. The published page must be
    // pure UTF-8 while still holding é.
    QStringDecoder strict(QStringDecoder::Utf8);
    const QString text = strict.decode(bytes);
    QVERIFY(!strict.hasError());
    QVERIFY(text.contains(QStringLiteral("café")));
    QVERIFY(text.contains(QStringLiteral("<head><meta charset=\"utf-8\">")));
    QVERIFY(text.contains(QStringLiteral("<title>Week 3 &amp; meer</title>")));
    // Every picture found has the size of its file.
    // Every picture found has the size of its file; a card its name and meaning as its title.
    const auto tag = [&site](const char* alt, const char* path, const char* title) {
        // The expected tag takes its width and height from the copied file itself. A title
        // attribute is added only when one is given.
        const QSize size = QImage(QDir(site).filePath(QLatin1String(path))).size();
        return QStringLiteral("<img alt=\"%1\" src=\"%2\" width=\"%3\" height=\"%4\"%5>")
            .arg(QString::fromUtf8(alt), QLatin1String(path))
            .arg(size.width())
            .arg(size.height())
            .arg(*title ? QStringLiteral(" title=\"%1\"").arg(QString::fromUtf8(title)) : QString());
    };
    // A tarot card gets its name as alt and its name plus meaning as title, in Dutch.
    QVERIFY(text.contains(
        tag("V De Hogepriester", "tar/taro1/05.jpg", "V De Hogepriester: traditie, geloof, leraar")));
    QVERIFY(text.contains(tag("25) Ring", "len/leno1/25.jpg", "25) Ring: trouw, verbintenis")));
    QVERIFY(text.contains(tag("Kaartachterkant", "len/leno1/00.gif", "")));
    // The list of meanings only with --meanings.
    QVERIFY(!text.contains(QStringLiteral("betekenissen")));
    // A remote picture is left as written: no alt, no size, and no copy in the site.
    QVERIFY(text.contains(QStringLiteral("<img src=\"http://example.org/x.jpg\">")));
    // The colours are those the viewer shows a page without its own: its text black, over the display's
    // background; not the first scheme's gold that Save Html writes.
    QVERIFY(!text.contains(QStringLiteral("#B08000")));
    // The page colour is set by a CSS rule rather than on a body tag.
    QVERIFY(!text.contains(QStringLiteral("<body")));
    QVERIFY(text.contains(QStringLiteral("body{background-color:#FFFBF0}")));
    // The page starts with a doctype and CRLF line endings, with the language declared as Dutch.
    QVERIFY(text.startsWith(QStringLiteral("<!DOCTYPE html>\r\n<html lang=\"nl\">")));
    // No site address, no Open Graph tags.
    QVERIFY(!text.contains(QStringLiteral("og:")));
    // The page's picture, as --png draws it.
    const QImage preview(QDir(site).filePath("voorbeeld.png"), "PNG");
    // The preview is at most 1200 wide, and more than a quarter of its pixels must be page colour
    // within 2.
    QVERIFY(!preview.isNull());
    QVERIFY(preview.width() <= 1200);
    QVERIFY(CountNear(preview, QColor(0xFF, 0xFB, 0xF0), 2) > preview.width() * preview.height() / 4);

    // A picture in neither folder: the folder is written, the picture is listed, the status is 3.
    WriteFile(folder.filePath("more.htm"), "<img src=\"len/leno1/25.jpg\"><img src=\"len/leno1/99.jpg\">");
    // A second site is used, so the first site's files stay as they were checked.
    const QString second = QDir(elsewhere.path()).filePath("second");
    const TRun missing =
        RunVistarel({"--publish", second, "--cards", cards.Path(), "more.htm"}, folder.path());
    // Status 3 marks a picture found nowhere, yet the folder is written as the two file checks
    // show. Standard error must end with that picture's name.
    QCOMPARE(missing.ExitCode, 3);
    QVERIFY2(missing.Errors.endsWith(QStringLiteral(":\nlen/leno1/99.jpg\n")), qPrintable(missing.Errors));
    QVERIFY(QFileInfo(QDir(second).filePath("more.htm")).isFile());
    QVERIFY(QFileInfo(QDir(second).filePath("len/leno1/25.jpg")).isFile());
}

void TestPageExportCommandLine::theDemoDeckStandsInForWhatTheCardFolderLacks_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("png") << "--png";
    QTest::newRow("publish") << "--publish";
}

// A card folder with only a Lenormand card: the tarot card of the page comes from the demo deck, the
// Lenormand card from the card folder, and nothing is missing.
void TestPageExportCommandLine::theDemoDeckStandsInForWhatTheCardFolderLacks() {
    // The card folder holds only a red Lenormand card, so the tarot card can come only from the
    // demo deck.
    QFETCH(QString, option);
    QTemporaryDir folder;
    QTemporaryDir cards;
    QDir().mkpath(cards.filePath("len/leno1"));
    QImage card(60, 100, QImage::Format_RGB32);
    card.fill(QColor(0xFF, 0, 0));
    // Quality 100 keeps the JPEG close to pure red, within the tolerance of 40 used below.
    QVERIFY(card.save(cards.filePath("len/leno1/01.jpg"), "JPG", 100));
    WriteFile(folder.filePath("page.htm"), "<img src=\"len/leno1/01.jpg\"><img src=\"tar/taro1/05.jpg\">");
    const TRun run = RunVistarel({option, "out", "--cards", cards.path(), "page.htm"}, folder.path());
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    // For publish, each copy must match the bytes of the file it came from: the Lenormand card
    // from the card folder, the tarot card from the demo deck.
    if (option == QStringLiteral("--publish")) {
        QCOMPARE(ReadBytes(folder.filePath("out/len/leno1/01.jpg")),
                 ReadBytes(cards.filePath("len/leno1/01.jpg")));
        QCOMPARE(ReadBytes(folder.filePath("out/tar/taro1/05.jpg")),
                 ReadBytes(BuildPaths::DemoDeckFolder() + QStringLiteral("/tar/taro1/05.jpg")));
        return;
    }
    const QImage picture(folder.filePath("out"), "PNG");
    QVERIFY(!picture.isNull());
    // The card is 60 by 100, 6000 pixels, so more than 5000 red pixels means the card folder's own
    // card was drawn.
    QVERIFY(CountNear(picture, QColor(0xFF, 0, 0), 40) > 5000);
    QVERIFY(CountNear(picture, DemoColour(QStringLiteral("tar/taro1")), 30) > 1000);
}

void TestPageExportCommandLine::publishTakesTheTitleThePageNameAndTheSiteAddress() {
    TDemoFolder folder;
    WriteFile(folder.File("page.htm"), "<br>Week 3<br><img src=\"len/leno1/01.jpg\">");
    // The title holds quotes and an ampersand. The page name and the site address use the
    // separate-value and "=" forms.
    const TRun run = RunVistarel({"--publish", "site", "--title", "Mijn \"week\" & meer", "--page-name",
                                  "index.html", "--site-url=https://example.org/kaarten/", "page.htm"},
                                 folder.Path());
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    QVERIFY(QFileInfo(folder.File("site/voorbeeld.png")).isFile());
    const QString text = QString::fromUtf8(ReadBytes(folder.File("site/index.html")));
    // Both the quotes and the ampersand of the title are escaped in the page.
    QVERIFY(text.contains(QStringLiteral("<title>Mijn &quot;week&quot; &amp; meer</title>")));
    // og:url is the site address followed by the page name, and og:image the site address followed
    // by voorbeeld.png.
    QVERIFY(text.contains(
        QStringLiteral("<meta property=\"og:title\" content=\"Mijn &quot;week&quot; &amp; meer\">"
                       "<meta property=\"og:type\" content=\"article\">"
                       "<meta property=\"og:url\" content=\"https://example.org/kaarten/index.html\">"
                       "<meta property=\"og:image\" "
                       "content=\"https://example.org/kaarten/voorbeeld.png\">")));
    // A page name with a folder, or the picture's own name, is refused before anything is written.
    for (const char* name : {"a/b.html", "voorbeeld.png", " "}) {
        const TRun refused =
            RunVistarel({"--publish", "other", "--page-name", name, "page.htm"}, folder.Path());
        // Each refused name exits 2 and leaves no "other" folder behind.
        QCOMPARE(refused.ExitCode, 2);
        QVERIFY(!QFileInfo::exists(folder.File("other")));
    }
}

// --meanings lists the cards after the spread; the card folder's own meanings go over the suite's, and
// a wrong line of them is said on standard error without stopping the page.
void TestPageExportCommandLine::publishListsTheMeaningsWithMeanings() {
    QTemporaryDir cards;
    QVERIFY(QDir(cards.path()).mkpath("len"));
    QVERIFY(QFile::link(BuildPaths::DemoDeckFolder() + QStringLiteral("/len/leno1"),
                        cards.filePath("len/leno1")));
    QVERIFY(QFile::link(BuildPaths::DemoDeckFolder() + QStringLiteral("/tar"), cards.filePath("tar")));
    // The own meaning for 25 replaces the suite's, while 24 keeps the suite's meaning.
    WriteFile(cards.filePath("len/betekenissen.txt"), "# eigen\n25 = mijn ring\nfout\n");
    QTemporaryDir folder;
    // Card 25 appears twice. The tarot card is turned by 180 degrees, which makes it the reversed
    // card with its reversed meaning.
    WriteFile(folder.filePath("s.htm"),
              "<br>Legging<br><img src=\"len/leno1/25.jpg\"><img src=\"len/leno1/24.jpg\">"
              "<img src=\"tar/taro1/13.jpg\" style=\"transform: rotate(180deg)\">"
              "<img src=\"len/leno1/25.jpg\">");
    const QString site = folder.filePath("site");
    const TRun run =
        RunVistarel({"--publish", site, "--meanings", "--cards", cards.path(), "s.htm"}, folder.path());
    // The wrong line is reported on standard error, but the run still ends with status 0.
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    QVERIFY2(
        run.Errors.contains(QStringLiteral("len/betekenissen.txt regel 3 is geen \"nummer = betekenis\"")),
        qPrintable(run.Errors));
    const QString text = QString::fromUtf8(ReadBytes(QDir(site).filePath("s.htm")));
    // The title stands after the tag's other attributes, the picture's size among them.
    const auto sized = [&site](const char* picture) {
        // The expected size attributes are read from the copied picture in the site.
        const QSize size = QImage(QDir(site).filePath(QLatin1String(picture))).size();
        return QStringLiteral("width=\"%1\" height=\"%2\"").arg(size.width()).arg(size.height());
    };
    // The title stands after width and height, and it carries the card folder's own meaning for
    // 25.
    QVERIFY2(text.contains(QStringLiteral("alt=\"25) Ring\" src=\"len/leno1/25.jpg\" %1 "
                                          "title=\"25) Ring: mijn ring\">")
                               .arg(sized("len/leno1/25.jpg"))),
             qPrintable(text));
    // A style attribute on the source tag is kept, between src and the size.
    QVERIFY(text.contains(QStringLiteral("alt=\"XIII De Dood (omgekeerd)\" src=\"tar/taro1/13.jpg\" "
                                         "style=\"transform: rotate(180deg)\" %1 title=\"XIII De Dood "
                                         "(omgekeerd): vastklampen, angst voor verandering\">")
                              .arg(sized("tar/taro1/13.jpg"))));
    // The list holds each card once, in page order with the second 25 left out, each item on a
    // CRLF line.
    QVERIFY2(text.contains(
                 QStringLiteral("<ul class=\"betekenissen\">\r\n<li>25) Ring: mijn ring</li>\r\n"
                                "<li>24) Hart: liefde, genegenheid</li>\r\n"
                                "<li>XIII De Dood (omgekeerd): vastklampen, angst voor verandering</li>\r\n"
                                "</ul>\r\n")),
             qPrintable(text));
}

// The folder already has a site folder with a file in it, and a plain file named "file". Both are
// publish targets that must be refused.
void TestPageExportCommandLine::publishIntoAFolderThatIsNotEmptyChangesNothing() {
    TDemoFolder folder;
    WriteFile(folder.File("page.htm"), "<img src=\"len/leno1/01.jpg\">");
    QVERIFY(QDir().mkdir(folder.File("site")));
    WriteFile(folder.File("site/index.htm"), "mine");
    WriteFile(folder.File("file"), "a file");
    const QStringList before =
        QDir(folder.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // After each refused run, the whole folder, the site folder and both files must be exactly as
    // before.
    for (const char* target : {"site", "file"}) {
        const TRun run = RunVistarel({"--publish", target, "page.htm"}, folder.Path());
        QCOMPARE(run.ExitCode, 2);
        QVERIFY2(run.Errors.contains(QStringLiteral("Vistarel: ")), qPrintable(run.Errors));
        QCOMPARE(QDir(folder.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 before);
        QCOMPARE(QDir(folder.File("site")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"index.htm"}));
        QCOMPARE(ReadBytes(folder.File("site/index.htm")), QByteArray("mine"));
        QCOMPARE(ReadBytes(folder.File("file")), QByteArray("a file"));
    }
}

namespace {

// A picture in PNG of `size` pixels of noise: it does not compress, so its file is about three bytes a
// pixel.
QByteArray NoisePng(int size) {
    // Each pixel takes one linear congruential step. seed >> 8 leaves 24 bits as the colour, and
    // the fixed seed gives the same bytes on every run, so copies can be compared byte for byte.
    QImage picture(size, size, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            seed = seed * 1664525u + 1013904223u;
            picture.setPixel(x, y, seed >> 8);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Maps the nine rwx bits of an octal mode to QFile's flags. For example, 0640 gives ReadOwner,
// WriteOwner and ReadGroup, and any bits above 0777 are ignored.
QFile::Permissions PermissionsOf(int mode) {
    QFile::Permissions permissions;
    const struct {
        int Bit;
        QFile::Permission Permission;
    } bits[] = {{0400, QFile::ReadOwner}, {0200, QFile::WriteOwner}, {0100, QFile::ExeOwner},
                {0040, QFile::ReadGroup}, {0020, QFile::WriteGroup}, {0010, QFile::ExeGroup},
                {0004, QFile::ReadOther}, {0002, QFile::WriteOther}, {0001, QFile::ExeOther}};
    for (const auto& bit : bits)
        if (mode & bit.Bit)
            permissions |= bit.Permission;
    return permissions;
}

// The permission bits of a file, as `ls` shows them in octal.
int ModeOf(const QString& file) {
    // stat follows links. Masking with 07777 drops the file type and keeps the permission bits
    // with setuid, setgid and sticky. The result is -1 when stat fails.
    struct stat status {};
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// The id of a process that has ended and been waited for.
qint64 EndedProcess() {
    // The id is read after the start and kept past the wait, so it names a process that no longer
    // runs.
    QProcess process;
    process.start(QStringLiteral("/bin/true"), {});
    process.waitForStarted();
    const qint64 id = process.processId();
    process.waitForFinished();
    return id;
}

} // namespace

// Publishing copies a found picture only when it is a picture by its content, it lies, every link on
// its way followed, in the page's folder, the card folder or the demo deck, and it is at most 64 MB.
// Each other one is listed with its reason, and the status is 3. A picture that only its owner may
// read is copied so, and said.
void TestPageExportCommandLine::publishCopiesOnlyPicturesFromItsFolders() {
    // Eleven tags name ten pictures that exist, plus one that does not. Five of the ten are copied
    // and five refused, hence "5 van 10" below.
    TDemoFolder folder; // the page's folder, with links to the demo deck's picture sets
    QTemporaryDir elsewhere;
    const QByteArray png = NoisePng(20);
    QVERIFY(QDir().mkpath(folder.File("pics")));
    WriteFile(folder.File("pics/ok.png"), png);
    // The source is group-writable. The copy must become 0644, so the copy does not keep group
    // write.
    QVERIFY(QFile::setPermissions(folder.File("pics/ok.png"), PermissionsOf(0664)));
    // A JPEG by another suffix is a picture all the same: the content decides.
    QVERIFY(QFile::copy(BuildPaths::DemoDeckFolder() + QStringLiteral("/len/leno1/25.jpg"),
                        folder.File("pics/jpeg.png")));
    WriteFile(folder.File("pics/secret.png"), png);
    // Read only by its owner: it is copied with 0600 and reported.
    QVERIFY(QFile::setPermissions(folder.File("pics/secret.png"), PermissionsOf(0600)));
    WriteFile(folder.File("pics/group.png"), png);
    // Readable by owner and group but not others: kept as 0640, and reported together with the
    // owner-only file.
    QVERIFY(QFile::setPermissions(folder.File("pics/group.png"), PermissionsOf(0640)));
    // A link out of the page's folder to a system file, which must be refused for where it leads,
    // not for its name.
    QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), folder.File("pics/passwd.png")));
    WriteFile(QDir(elsewhere.path()).filePath("real.png"), png);
    // Both a file link and a folder link lead into elsewhere, outside every allowed folder, and
    // both pictures must be refused.
    QVERIFY(QFile::link(QDir(elsewhere.path()).filePath("real.png"), folder.File("pics/outside.png")));
    QVERIFY(QFile::link(elsewhere.path(), folder.File("away")));
    // Picture by name only: its content is text, so it is refused as no picture.
    WriteFile(folder.File("pics/text.png"), "<p>no picture</p>");
    // A gigabyte of nothing, which is never read.
    {
        QFile sparse(folder.File("pics/sparse.png"));
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        // The file is 1LL << 30 bytes, 1073741824, far over the 64 MB limit.
        QVERIFY(sparse.resize(1LL << 30));
    }
    WriteFile(folder.File("page.htm"),
              "<br>Plaatjes<br><img src=\"pics/ok.png\"><img src=\"pics/passwd.png\">"
              "<img src=\"len/leno1/25.jpg\"><img src=\"pics/secret.png\"><img src=\"pics/outside.png\">"
              "<img src=\"away/real.png\"><img src=\"pics/text.png\"><img src=\"pics/sparse.png\">"
              "<img src=\"pics/jpeg.png\"><img src=\"pics/group.png\"><img src=\"pics/none.png\">");
    const QString site = QDir(elsewhere.path()).filePath("site");
    const TRun run = RunVistarel({"--publish", site, "page.htm"}, folder.Path());
    QVERIFY2(run.ExitCode == 3, qPrintable(run.Errors));
    QStringList files;
    for (QDirIterator it(site, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(site).relativeFilePath(it.next());
    files.sort();
    // Seven files remain: the five copied pictures, the page and the preview.
    QCOMPARE(files, QStringList({"len/leno1/25.jpg", "page.htm", "pics/group.png", "pics/jpeg.png",
                                 "pics/ok.png", "pics/secret.png", "voorbeeld.png"}));
    QCOMPARE(ReadBytes(QDir(site).filePath("pics/ok.png")), png);
    // Copies are world-readable files (0644) in world-readable folders (0755), whatever the
    // source's group bits were.
    QCOMPARE(ModeOf(QDir(site).filePath("pics/ok.png")), 0644);
    QCOMPARE(ModeOf(QDir(site).filePath("len/leno1/25.jpg")), 0644);
    QCOMPARE(ModeOf(QDir(site).filePath("pics")), 0755);
    QCOMPARE(ModeOf(QDir(site).filePath("pics/secret.png")), 0600);
    QCOMPARE(ModeOf(QDir(site).filePath("pics/group.png")), 0640);
    QCOMPARE(ReadBytes(QDir(site).filePath("pics/secret.png")), png);

    const QString errors = run.Errors;
    const QString notCopied =
        QStringLiteral("Vistarel: 5 van 10 plaatjes niet gekopieerd naar de map voor de website:\n"
                       "pics/passwd.png: buiten de map van de pagina, de kaartenmap en het demodeck\n"
                       "pics/outside.png: buiten de map van de pagina, de kaartenmap en het demodeck\n"
                       "away/real.png: buiten de map van de pagina, de kaartenmap en het demodeck\n"
                       "pics/text.png: geen plaatje\n"
                       "pics/sparse.png: groter dan 64 MB\n");
    QVERIFY2(errors.contains(notCopied), qPrintable(errors));
    QVERIFY2(errors.contains(QStringLiteral("Vistarel: 2 van 10 plaatjes alleen voor de eigenaar leesbaar "
                                            "gekopieerd, zoals het origineel; de webserver kan ze niet "
                                            "lezen:\npics/secret.png\npics/group.png\n")),
             qPrintable(errors));
    // The one picture found nowhere is listed last.
    QVERIFY2(errors.endsWith(QStringLiteral(":\npics/none.png\n")), qPrintable(errors));
    QVERIFY(!ReadBytes(QDir(site).filePath("page.htm")).isEmpty());
    // Only the linked-to real.png and the site may be in elsewhere, so nothing was written through
    // the links.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"real.png", "site"}));

    // Without any of these, the status is 0 as before.
    WriteFile(folder.File("plain.htm"), "<img src=\"pics/ok.png\"><img src=\"len/leno1/25.jpg\">");
    const QString second = QDir(elsewhere.path()).filePath("second");
    // With no refused, owner-only or missing pictures, the run is silent and exits 0.
    const TRun plain = RunVistarel({"--publish", second, "plain.htm"}, folder.Path());
    QVERIFY2(plain.ExitCode == 0, qPrintable(plain.Errors));
    QVERIFY2(!plain.Errors.contains(QStringLiteral("Vistarel:")), qPrintable(plain.Errors));
}

// A card folder in the settings that is the kernel's (/proc) gives no file of the process: it is no
// picture.
void TestPageExportCommandLine::publishTakesNothingFromACardFolderOfTheKernel() {
    // The settings file is written as raw INI text naming /proc as the card folder.
    QTemporaryDir folder;
    QTemporaryDir settings;
    QVERIFY(QDir().mkpath(QDir(settings.path()).filePath("kaartlegging")));
    WriteFile(QDir(settings.path()).filePath("kaartlegging/Vistarel.conf"), "[General]\nCardFolder=/proc\n");
    // The names are relative, so through the card folder they lead to the running process's own
    // kernel files.
    WriteFile(folder.filePath("page.htm"), "<img src=\"self/environ\"><img src=\"self/cmdline\">");
    const QString site = folder.filePath("site");
    const TRun run =
        RunVistarel({"--publish", site, "page.htm"}, folder.path(), {"XDG_CONFIG_HOME=" + settings.path()});
    QVERIFY2(run.ExitCode == 3, qPrintable(run.Errors));
    // Both files are refused as no picture, so "2 van 2", and the site holds only the page and the
    // preview.
    QVERIFY2(run.Errors.contains(QStringLiteral("Vistarel: 2 van 2 plaatjes niet gekopieerd naar de map voor "
                                                "de website:\nself/environ: geen plaatje\n"
                                                "self/cmdline: geen plaatje\n")),
             qPrintable(run.Errors));
    QCOMPARE(QDir(site).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"page.htm", "voorbeeld.png"}));
}

// A disk that is full while the folder is written: the message says so in words of its own, the status
// is 2, and nothing is left. Needs a tmpfs of its own in a mount namespace (root, as on CI).
void TestPageExportCommandLine::publishOnAFullDiskSaysSo() {
    TDemoFolder folder;
    QVERIFY(QDir().mkpath(folder.File("pics")));
    // A 300 by 300 noise picture is about three bytes a pixel, roughly 270000 bytes.
    WriteFile(folder.File("pics/large.png"), NoisePng(300));
    // More than 131072 bytes, twice the 64k tmpfs, so copying it cannot fit however the rest is
    // laid out.
    QVERIFY(QFileInfo(folder.File("pics/large.png")).size() > 128 * 1024);
    WriteFile(folder.File("page.htm"), "<img src=\"len/leno1/25.jpg\"><img src=\"pics/large.png\">");
    QVERIFY(QDir().mkpath(folder.File("full")));
    // The first unshare only tests whether a mount namespace can be made. The tmpfs is mounted on
    // "full" inside a second one, so only that shell and Vistarel see it. "ls -A full" prints what
    // remains on it, and the shell exits with Vistarel's status.
    const TRun run = RunVistarelInShell(
        "unshare -m true 2>/dev/null || exit 77; unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs full || "
        "exit 77; \"$0\" --publish full/site page.htm; status=$?; ls -A full; exit $status' \"$0\"",
        folder.Path());
    // 77 comes only from the shell script, when unshare or mount cannot be used.
    if (run.ExitCode == 77)
        QSKIP("a tmpfs of its own needs root (unshare -m, mount)");
    // The run must fail with status 2 and name the folder and the picture that did not fit.
    QVERIFY2(run.ExitCode == 2, qPrintable(run.Errors));
    QVERIFY2(run.Errors.contains(QStringLiteral("Vistarel: Kan de map voor de website niet klaarzetten: "
                                                "full/site: pics/large.png: Er is geen ruimte meer op de "
                                                "schijf.")),
             qPrintable(run.Errors));
    // The full folder held nothing afterwards: no site, no half folder beside it.
    QCOMPARE(run.Output, QString());
}

// The folders that a run killed midway leaves (the website folder being built beside its place, the
// display's large pages in the temporary folder) are removed by the next run; folders of the same look
// whose process still runs, and anything else, stay.
void TestPageExportCommandLine::leftoversOfKilledRunsAreRemovedByTheNext_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("prefix"); // of the leftovers' names; in the working folder, or TMPDIR
    // Site leftovers are hidden folders in the working folder. The display's are in TMPDIR, under
    // the program's name.
    QTest::newRow("--publish") << "--publish"
                               << ".site.vistarel";
    QTest::newRow("--pdf") << "--pdf"
                           << "Vistarel";
}

void TestPageExportCommandLine::leftoversOfKilledRunsAreRemovedByTheNext() {
    QFETCH(QString, option);
    QFETCH(QString, prefix);
    TDemoFolder folder;
    QTemporaryDir temporary;
    WriteFile(folder.File("page.htm"), "<p>page</p><img src=\"len/leno1/25.jpg\">");
    // PDF leftovers are looked for in the TMPDIR given to the run, which is this test's own
    // temporary folder.
    const QString where = option == u"--publish" ? folder.Path() : temporary.path();
    // The ended process's id makes a leftover. The test's own id names a live process, so folders
    // carrying it must stay.
    const QString ended = QString::number(EndedProcess());
    const QString running = QString::number(QCoreApplication::applicationPid());
    // Only the leftover has both the prefix and an ended id. The kept ones differ in one part
    // each: a live id, no id, or another prefix.
    const QString leftover = prefix + u'-' + ended + QStringLiteral("-aBcDeF");
    const QStringList kept = {prefix + u'-' + running + QStringLiteral("-aBcDeF"),
                              prefix + QStringLiteral("-aBcDeF"),
                              QStringLiteral("mine-") + ended + "-aBcDeF"};
    const QStringList made = kept + QStringList{leftover};
    // Each folder gets a file with known bytes, so a kept folder that was emptied rather than
    // removed would still fail the check.
    for (const QString& name : made) {
        QVERIFY(QDir().mkpath(QDir(where).filePath(name + QStringLiteral("/len/leno1"))));
        WriteFile(QDir(where).filePath(name + QStringLiteral("/len/leno1/25.jpg")), "part");
    }
    const QString output = option == u"--publish" ? QStringLiteral("site") : QStringLiteral("out.pdf");
    // TMPDIR is passed to both modes, so the PDF run looks for its leftovers in the test's folder.
    const TRun run = RunVistarel({option, output, "page.htm"}, folder.Path(), {"TMPDIR=" + temporary.path()});
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    QVERIFY(QFileInfo::exists(folder.File(output)));
    // Hidden folders are listed, because the site leftovers start with a dot.
    const QStringList entries = QDir(where).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    QVERIFY2(!entries.contains(leftover), qPrintable(entries.join(u' ')));
    for (const QString& name : kept) {
        QVERIFY2(entries.contains(name), qPrintable(name));
        QCOMPARE(ReadBytes(QDir(where).filePath(name + QStringLiteral("/len/leno1/25.jpg"))),
                 QByteArray("part"));
    }
}

void TestPageExportCommandLine::aRefreshIsIgnored_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("target");
    // Six rows: each output kind against a refresh to another page, to the page itself, and to
    // about:blank.
    for (const char* option : {"--pdf", "--png"})
        for (const char* target : {"plain.htm", "refresh.htm", "about:blank"})
            QTest::addRow("%s to %s", option, target) << option << target;
}

void TestPageExportCommandLine::aRefreshIsIgnored() {
    QFETCH(QString, option);
    QFETCH(QString, target);
    TDemoFolder folder;
    WriteFile(folder.File("plain.htm"), "<body style=\"background:#0000FF;height:600px\">plain</body>");
    // A refresh after 0 seconds, on a red page. The target named by the refresh is blue when it is
    // plain.htm.
    WriteFile(folder.File("refresh.htm"),
              QStringLiteral("<meta http-equiv=\"refresh\" content=\"0;url=%1\">"
                             "<body style=\"background:#FF0000;height:600px\">refresh</body>")
                  .arg(target)
                  .toUtf8());
    const QString output = option == QStringLiteral("--pdf") ? QStringLiteral("out.pdf") : "out.png";
    const TRun run = RunVistarel({option, output, "refresh.htm"}, folder.Path());
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    const QImage picture = option == QStringLiteral("--pdf")
                               ? PdfPages(folder.File(output), folder.File("page")).value(0)
                               : QImage(folder.File(output));
    QVERIFY(!picture.isNull());
    // The page as it was given, not the one the refresh names.
    QVERIFY(CountNear(picture, QColor(0xFF, 0, 0), 3) > picture.width() * picture.height() / 4);
    QCOMPARE(CountNear(picture, QColor(0, 0, 0xFF), 3), 0);
}

void TestPageExportCommandLine::optionValuesAfterAnEqualsSign_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    // A width of 0 marks the PDF row, which is read back by rasterising instead.
    QTest::addColumn<int>("width"); // of the picture; 0 for a PDF
    QTest::newRow("png") << QStringList{"--png=out.png", "page.htm"} << "out.png" << 900;
    // --width may come before the format option in the "=" form as well.
    QTest::newRow("png width") << QStringList{"--width=300", "--png=out.png", "page.htm"} << "out.png" << 300;
    QTest::newRow("pdf") << QStringList{"page.htm", "--pdf=out.pdf"} << "out.pdf" << 0;
}

void TestPageExportCommandLine::optionValuesAfterAnEqualsSign() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(int, width);
    TDemoFolder folder;
    WriteFile(folder.File("page.htm"), "<p style=\"background:#FF0000;height:300px\">page</p>");
    const TRun run = RunVistarel(arguments, folder.Path());
    QVERIFY2(run.ExitCode == 0, qPrintable(run.Errors));
    const QImage picture = width == 0 ? PdfPages(folder.File(output), folder.File("page")).value(0)
                                      : QImage(folder.File(output));
    QVERIFY(!picture.isNull());
    // Only the PNG rows have a width to check. The PDF picture's width follows the paper.
    if (width != 0)
        QCOMPARE(picture.width(), width);
    // More than 1000 red pixels shows the page itself was drawn.
    QVERIFY(CountNear(picture, QColor(0xFF, 0, 0), 3) > 1000);
}

void TestPageExportCommandLine::namesByTheirBytesAndOutputsThatFail_data() {
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // a part of standard error; empty: nothing from Vistarel
    QTest::addColumn<QString>("written"); // the file that must be written; empty for none
    // Writing to /dev/full fails, so even --version and --help must exit 1 and say so on standard
    // error.
    QTest::newRow("--version to a full disk")
        << QByteArray("\"$0\" --version >/dev/full") << 1 << "Vistarel: cannot write to standard output: "
        << "";
    QTest::newRow("--help to a full disk")
        << QByteArray("\"$0\" --help >/dev/full") << 1 << "Vistarel: cannot write to standard output: "
        << "";
    // ">&-" closes standard output, and writing the help must fail the same way.
    QTest::newRow("--help to a closed output")
        << QByteArray("\"$0\" --help >&-") << 1 << "Vistarel: cannot write to standard output: "
        << "";
    QTest::newRow("--version answered") << QByteArray("\"$0\" --version >version.txt") << 0 << ""
                                        << "version.txt";
    // The input's name is the byte 0xFF and ".htm", the file the test makes. A name that is not
    // UTF-8 can still be read.
    QTest::newRow("input not UTF-8") << QByteArray("\"$0\" --png out.png \"$(printf '\\377.htm')\"") << 0
                                     << ""
                                     << "out.png";
    // An output or a site folder whose name is not UTF-8 is refused with status 2. The name is
    // shown with the byte escaped.
    QTest::newRow("output not UTF-8")
        << QByteArray("\"$0\" --png \"$(printf '\\376.png')\" page.htm") << 2
        << "Vistarel: \\xfe.png: kan geen bestand schrijven waarvan de naam geen UTF-8 is"
        << "";
    QTest::newRow("publish folder not UTF-8")
        << QByteArray("\"$0\" --publish \"$(printf 'site\\377')\" page.htm") << 2
        << "Vistarel: site\\xff: kan geen map schrijven waarvan de naam geen UTF-8 is"
        << "";
}

void TestPageExportCommandLine::namesByTheirBytesAndOutputsThatFail() {
    QFETCH(QByteArray, command);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QString, written);
    TDemoFolder folder;
    WriteFile(folder.File("page.htm"), "<p>page</p>");
    // A page whose name is the one byte 0xFF and ".htm", made by the bytes of its name.
    const QByteArray notText = QFile::encodeName(folder.Path()) + "/\xff.htm";
    FILE* file = std::fopen(notText.constData(), "wb");
    QVERIFY(file);
    // fputs returns a non-negative value on success.
    QCOMPARE(std::fputs("<p style=\"background:#FF0000;height:300px\">not text</p>", file) >= 0, true);
    QCOMPARE(std::fclose(file), 0);
    const QStringList before =
        QDir(folder.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const TRun run = RunVistarelInShell(command, folder.Path());
    QVERIFY2(run.ExitCode == exitCode, qPrintable(run.Errors));
    if (message.isEmpty())
        QVERIFY2(!run.Errors.contains(QStringLiteral("Vistarel:")), qPrintable(run.Errors));
    else
        QVERIFY2(run.Errors.contains(message), qPrintable(run.Errors));
    // The written file is taken out of the list first. After that, the folder must match its
    // earlier state, so nothing else was left.
    QStringList after = QDir(folder.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (!written.isEmpty()) {
        QVERIFY2(after.removeOne(written), qPrintable(after.join(u' ')));
        QVERIFY(QFileInfo(folder.File(written)).size() > 0);
        if (written.endsWith(QStringLiteral(".png")))
            QVERIFY(CountNear(QImage(folder.File(written)), QColor(0xFF, 0, 0), 3) > 1000);
    }
    QCOMPARE(after, before);
}

void TestPageExportCommandLine::displayIsFoundFromTheEnvironment_data() {
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("found");
    // A display is found from DISPLAY or WAYLAND_DISPLAY, or from an offscreen or minimal
    // platform, which need none.
    QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << QStringList() << false;
    QTest::newRow("X11") << QByteArray(":0") << QByteArray() << QByteArray() << QStringList() << true;
    QTest::newRow("Wayland") << QByteArray() << QByteArray("wayland-0") << QByteArray() << QStringList()
                             << true;
    QTest::newRow("offscreen") << QByteArray() << QByteArray() << QByteArray("offscreen") << QStringList()
                               << true;
    QTest::newRow("minimal") << QByteArray() << QByteArray() << QByteArray("minimal") << QStringList()
                             << true;
    // A platform named outright needs its own display: xcb needs DISPLAY, and wayland needs
    // WAYLAND_DISPLAY.
    QTest::newRow("xcb without X11") << QByteArray() << QByteArray("wayland-0") << QByteArray("xcb")
                                     << QStringList() << false;
    QTest::newRow("wayland without Wayland")
        << QByteArray(":0") << QByteArray() << QByteArray("wayland") << QStringList() << false;
    // In a list, one platform that can run is enough. Here xcb can, since DISPLAY is set.
    QTest::newRow("a list") << QByteArray(":0") << QByteArray() << QByteArray("wayland;xcb") << QStringList()
                            << true;
    // -platform on the command line outranks QT_QPA_PLATFORM, in both directions.
    QTest::newRow("-platform offscreen")
        << QByteArray() << QByteArray() << QByteArray("xcb") << QStringList{"-platform", "offscreen"} << true;
    QTest::newRow("-platform xcb") << QByteArray() << QByteArray() << QByteArray("offscreen")
                                   << QStringList{"s.htm", "-platform", "xcb"} << false;
}

void TestPageExportCommandLine::displayIsFoundFromTheEnvironment() {
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, platform);
    QFETCH(QStringList, arguments);
    QFETCH(bool, found);
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    const QByteArray values[] = {display, wayland, platform};
    QByteArray kept[3];
    // Whether each variable was set is kept apart from its value, so one that was set but empty is
    // put back empty, not removed.
    bool wasSet[3];
    for (int i = 0; i < 3; ++i) {
        wasSet[i] = qEnvironmentVariableIsSet(names[i]);
        kept[i] = qgetenv(names[i]);
        // Here an empty column removes the variable, unlike paperLocaleFollowsTheSettings, which
        // sets it empty.
        if (values[i].isEmpty())
            qunsetenv(names[i]);
        else
            qputenv(names[i], values[i]);
    }
    // The environment is restored right after the call and before QCOMPARE, which returns from the
    // slot when it fails.
    const bool has = HasDisplay(arguments);
    for (int i = 0; i < 3; ++i)
        if (wasSet[i])
            qputenv(names[i], kept[i]);
        else
            qunsetenv(names[i]);
    QCOMPARE(has, found);
}

void TestPageExportCommandLine::oneReadingServesEveryMode_data() {
    QTest::addColumn<QStringList>("arguments");
    // What the one reading found: the window's file is the first argument that is no option, whatever
    // the mode; the export reads past Qt's options.
    QTest::addColumn<QString>("read");
    // The reading is shown as space-separated words in a fixed order, so each row compares one
    // string.
    QTest::newRow("window file") << QStringList{"s.htm"} << "file=s.htm";
    QTest::newRow("Qt's platform is passed over")
        << QStringList{"-platform", "offscreen", "--new-window", "s.htm"}
        << "platform=offscreen new-window file=s.htm";
    // The two-dash and one-dash spellings of platform are both read, and the last one given wins.
    QTest::newRow("the last platform counts")
        << QStringList{"--platform", "xcb", "-platform", "wayland", "s.htm"} << "platform=wayland file=s.htm";
    QTest::newRow("a platform without its name")
        << QStringList{"s.htm", "-platform"} << "platform-named file=s.htm";
    // The hand-over's value comes after '=', and the file is still the first argument that is no
    // option.
    QTest::newRow("cards and hand-over") << QStringList{"--cards", "k", "--hand-over=/tmp/x/code", "s.htm"}
                                         << "hand-over=/tmp/x/code cards=k file=s.htm";
    // --cards takes the next argument that is not a start option, so "k" after --new-window is the
    // card folder.
    QTest::newRow("cards take the argument after the start options")
        << QStringList{"--cards", "--new-window", "k"} << "new-window cards=k";
    // --help wins over --version wherever each stands. The export beside them still reports its
    // mistake.
    QTest::newRow("help over version, anywhere")
        << QStringList{"--pdf", "--version", "--help"} << "help export export-mistake=onbekende optie";
    QTest::newRow("demo") << QStringList{"--demo"} << "demo";
    // The window's file is "a.png", the first argument that is no option. The export skips
    // -platform with its value and -reverse, and reads its own output and input.
    QTest::newRow("export past Qt's options")
        << QStringList{"--png", "a.png", "-platform", "offscreen", "-reverse", "s.htm"}
        << "platform=offscreen file=a.png export png a.png s.htm";
    QTest::newRow("export's mistake") << QStringList{"--pdf", "a.pdf", "--new-window", "s.htm"}
                                      << "new-window file=a.pdf export export-mistake=onbekende optie";
    // "--" ends the options in every mode: what follows is a file, whatever its name.
    QTest::newRow("a file named like the hand-over after --")
        << QStringList{"--", "--hand-over=notes.htm"} << "file=--hand-over=notes.htm";
    // Without "--" the hand-over option is read as an option, and the file beside it is a separate
    // file.
    QTest::newRow("the files of *.htm beside one named like the hand-over")
        << QStringList{"--hand-over=notes.htm", "notes.htm"} << "hand-over=notes.htm file=notes.htm";
    // After "--", only the first argument becomes the window's file. None of the others is read as
    // an option or as an answer.
    QTest::newRow("start options and answers after -- are files")
        << QStringList{"--new-window", "--", "--help", "--new-window", "--demo", "--cards", "k"}
        << "new-window file=--help";
    QTest::newRow("a file ahead of -- is the window's")
        << QStringList{"s.htm", "--", "--hand-over=x"} << "file=s.htm";
    QTest::newRow("Qt's platform after -- is a file")
        << QStringList{"--", "-platform", "xcb"} << "file=-platform";
}

// Window, export and the answers before them all come from one reading of the command line.
void TestPageExportCommandLine::oneReadingServesEveryMode() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, read);
    // Arguments are passed as bytes, as the program receives them.
    QList<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes << argument.toUtf8();
    const TVistarelArguments found = ReadVistarelArguments(bytes);
    QStringList said;
    if (found.Info != TVistarelArguments::TInfo::None)
        said << (found.Info == TVistarelArguments::TInfo::Help ? "help" : "version");
    if (found.Demo)
        said << "demo";
    if (found.Platform)
        said << "platform=" + *found.Platform;
    else if (found.PlatformNamed)
        said << "platform-named";
    if (found.NewWindow)
        said << "new-window";
    if (!found.HandOverFile.isEmpty())
        said << "hand-over=" + found.HandOverFile;
    if (found.Cards)
        said << "cards=" + *found.Cards;
    if (found.File)
        said << "file=" + QString::fromUtf8(*found.File);
    if (found.Export)
        said << "export";
    if (found.Export && found.ExportMistake.isEmpty())
        said << (found.Request.Format == TExportRequest::TFormat::Png ? "png" : "pdf") << found.Request.Output
             << found.Request.Input;
    // Only the mistake's first two words are kept, so the rows do not depend on the rest of its
    // wording.
    if (found.Export && !found.ExportMistake.isEmpty())
        said << "export-mistake=" + found.ExportMistake.section(u' ', 0, 1);
    QCOMPARE(said.join(u' '), read);
}

void TestPageExportCommandLine::anExportSaysNothingUnlessItFails_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errors"); // standard error, exactly
    // Success must write nothing at all to standard error.
    QTest::newRow("pdf") << QStringList{"--pdf", "page.pdf", "page.htm"} << 0 << "";
    QTest::newRow("png") << QStringList{"--png", "page.png", "page.htm"} << 0 << "";
    QTest::newRow("missing file")
        << QStringList{"--pdf", "page.pdf", "missing.htm"} << 2
        << "Vistarel: Kan het bestand niet lezen: missing.htm: Het bestand bestaat niet.\n";
}

// The engine's lines of its own (the user's runtime folder, the sandbox, the graphics) are no news when the
// export succeeds; a failure still says why.
void TestPageExportCommandLine::anExportSaysNothingUnlessItFails() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, errors);
    TDemoFolder folder;
    WriteFile(folder.File("page.htm"), "<p style=\"background:#FF0000;height:300px\">page</p>");
    // Without XDG_RUNTIME_DIR the engine warns on its own. A successful export must hold that
    // back, and a failed one must show only the program's message.
    const TRun run = RunVistarel(arguments, folder.Path(), {"XDG_RUNTIME_DIR="});
    QCOMPARE(run.ExitCode, exitCode);
    QCOMPARE(run.Output, QString());
    QCOMPARE(run.Errors, errors);
    // In each row arguments[1] is the output's name. A successful run must have written it with
    // some content.
    if (exitCode == 0)
        QVERIFY(QFileInfo(folder.File(arguments[1])).size() > 0);
}

void TestPageExportCommandLine::anExportThatTheEngineFailsShowsTheEnginesLines_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message"); // the program's own, the last line of standard error
    // Each format has its own last-line message, which names the output.
    QTest::newRow("pdf") << "--pdf"
                         << "page.pdf"
                         << "De weergave kan dit document niet tonen.";
    QTest::newRow("png") << "--png"
                         << "page.png"
                         << "De weergave kon de pagina niet tekenen.";
}

// An export that fails in the engine shows the engine's own lines, which a success keeps back, ahead of
// the program's message. The engine's renderer is made to fail: Chromium starts it through a program
// that ends at once. Without XDG_RUNTIME_DIR, the engine's set-up says so in a line of its own.
void TestPageExportCommandLine::anExportThatTheEngineFailsShowsTheEnginesLines() {
    QFETCH(QString, option);
    QFETCH(QString, output);
    QFETCH(QString, message);
    TDemoFolder folder;
    WriteFile(folder.File("page.htm"), "<p>page</p>");
    // The renderer cannot start, so the export fails in the engine. The missing XDG_RUNTIME_DIR
    // adds a known engine line.
    const TRun run =
        RunVistarel({option, output, "page.htm"}, folder.Path(),
                    {"XDG_RUNTIME_DIR=", "QTWEBENGINE_CHROMIUM_FLAGS=--renderer-cmd-prefix=/bin/false"});
    QCOMPARE(run.ExitCode, 2);
    QCOMPARE(run.Output, QString());
    const QString said = QStringLiteral("Vistarel: %1: %2\n").arg(output, message);
    QVERIFY2(run.Errors.endsWith(said), qPrintable(run.Errors));
    const qsizetype engineLine =
        run.Errors.indexOf(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"));
    // The engine's line must appear before the program's message, which is the last line.
    QVERIFY2(engineLine >= 0 && engineLine < run.Errors.size() - said.size(), qPrintable(run.Errors));
    // A failed export leaves no output file behind.
    QVERIFY(!QFileInfo::exists(folder.File(output)));
}

// An export says all it has to say in one language: Dutch, or English under an English locale.
void TestPageExportCommandLine::anExportSpeaksOneLanguage_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("unsaid");
    // Missing-picture and too-wide messages appear together in one run. One language must have
    // every fragment present and the other none.
    const QStringList dutch = {
        QStringLiteral("Vistarel: 1 van 1 plaatjes niet gevonden in de map van de pagina of de kaartenmap "),
        QStringLiteral("Vistarel: de pagina is "),
        QStringLiteral(" beeldpunten breed; het plaatje toont de linker ")};
    const QStringList english = {
        QStringLiteral("Vistarel: 1 of 1 pictures not found in the page's folder or the "
                       "card folder "),
        QStringLiteral("Vistarel: the page is "),
        QStringLiteral(" pixels wide; the picture holds its left ")};
    // Under C.UTF-8 the messages are Dutch.
    QTest::newRow("C.UTF-8") << QStringList() << dutch << english;
    QTest::newRow("nl_NL") << QStringList{"LANG=nl_NL.UTF-8"} << dutch << english;
    QTest::newRow("en_US") << QStringList{"LANG=en_US.UTF-8"} << english << dutch;
    // LC_MESSAGES alone, with LANG still C.UTF-8, switches the messages to English.
    QTest::newRow("LC_MESSAGES=en_GB") << QStringList{"LC_MESSAGES=en_GB.UTF-8"} << english << dutch;
}

void TestPageExportCommandLine::anExportSpeaksOneLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);
    TDemoFolder folder;
    WriteFile(folder.File("wide.htm"), "<body style=\"margin:0\"><img src=\"len/leno9/01.jpg\">"
                                       "<div style=\"width:30000px;height:40px\"></div></body>");
    // The card folder is the test folder itself, so the set named by the page is missing
    // everywhere and the run exits 3.
    const TRun run =
        RunVistarel({"--png", "wide.png", "--cards", folder.Path(), "wide.htm"}, folder.Path(), environment);
    QVERIFY2(run.ExitCode == 3, qPrintable(run.Errors));
    for (const QString& text : said)
        QVERIFY2(run.Errors.contains(text), qPrintable(text + QStringLiteral(" not in ") + run.Errors));
    for (const QString& text : unsaid)
        QVERIFY2(!run.Errors.contains(text), qPrintable(text + QStringLiteral(" in ") + run.Errors));
}

// A mistake on the command line, and how to do it right, in the locale's language: Dutch unless English.
void TestPageExportCommandLine::aMistakeIsSaidInOneLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("said");
    // Each row's text must start standard error: the mistake line and, where present, the start of
    // the usage line.
    const QStringList exportMistake{"--png", "a.png", "--widht", "500", "s.htm"};
    const QStringList importMistake{"--import-cards", "src", "--deck", "kipper"};
    const QStringList noCardFolder{"--cards", "nowhere", "page.htm"};
    QTest::newRow("export, C") << exportMistake << "C.UTF-8"
                               << "Vistarel: onbekende optie '--widht'\nGebruik: Vistarel --pdf OUT.pdf";
    QTest::newRow("export, nl_NL") << exportMistake << "nl_NL.UTF-8"
                                   << "Vistarel: onbekende optie '--widht'\nGebruik: Vistarel --pdf OUT.pdf";
    QTest::newRow("export, en_US") << exportMistake << "en_US.UTF-8"
                                   << "Vistarel: unknown option '--widht'\nUsage: Vistarel --pdf OUT.pdf";
    QTest::newRow("import, C") << importMistake << "C.UTF-8"
                               << "Vistarel: --deck 'kipper' is geen van len, spk en tar\nGebruik: Vistarel "
                                  "--import-cards SRC";
    QTest::newRow("import, en_US")
        << importMistake << "en_US.UTF-8"
        << "Vistarel: --deck 'kipper' is none of len, spk and tar\nUsage: Vistarel "
           "--import-cards SRC";
    // A long set name is cut short, ending in "...", with its full length of 30 given.
    const QStringList longSet{"--import-cards", "src", "--deck", "len", "--set", QString(30, u'x')};
    QTest::newRow("import's long set, C") << longSet << "C.UTF-8"
                                          << "Vistarel: --set 'xxxxxxxxxxxxxxxxxxxxxxxx...' (afgekapt, 30 "
                                             "tekens in totaal) is geen set van het "
                                             "spel len: ";
    QTest::newRow("import's long set, en_US") << longSet << "en_US.UTF-8"
                                              << "Vistarel: --set 'xxxxxxxxxxxxxxxxxxxxxxxx...' (cut, 30 "
                                                 "characters in all) is no set of the deck len: ";
    const QStringList missingPage{"--pdf", "page.pdf", "missing.htm"};
    QTest::newRow("export's missing page, C")
        << missingPage << "C.UTF-8"
        << "Vistarel: Kan het bestand niet lezen: missing.htm: Het bestand bestaat niet.\n";
    QTest::newRow("export's missing page, nl_NL")
        << missingPage << "nl_NL.UTF-8"
        << "Vistarel: Kan het bestand niet lezen: missing.htm: Het bestand bestaat niet.\n";
    QTest::newRow("export's missing page, en_US")
        << missingPage << "en_US.UTF-8"
        << "Vistarel: Cannot read the file: missing.htm: The file does not exist.\n";
    QTest::newRow("window, C") << noCardFolder << "C.UTF-8"
                               << "Vistarel: --cards 'nowhere' is geen map\n";
    // "en_GB" without ".UTF-8" is still English.
    QTest::newRow("window, en_GB") << noCardFolder << "en_GB"
                                   << "Vistarel: --cards 'nowhere' is no folder\n";
}

void TestPageExportCommandLine::aMistakeIsSaidInOneLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QString, said);
    TDemoFolder folder;
    WriteFile(folder.File("page.htm"), "<p>page</p>");
    // DISPLAY is set so that window-mode rows get past the display check and reach the card folder
    // check. The export and import rows do not use a display.
    const TRun run = RunVistarel(arguments, folder.Path(),
                                 {QStringLiteral("LANG=") + locale, QStringLiteral("DISPLAY=:99")});
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Errors.startsWith(said), qPrintable(run.Errors));
}

void TestPageExportCommandLine::withoutADisplayTheWindowIsNotOpened_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("said");
    const QString dutch =
        QStringLiteral("Vistarel: geen beeldscherm om het venster op te openen: zet DISPLAY");
    const QString english = QStringLiteral("Vistarel: no display to open the window on: set DISPLAY");
    // Each row exits 2 with the message at the start of standard error. With no display, even a
    // bare start gets the Dutch message.
    QTest::newRow("no display") << QStringList{"page.htm"} << QStringList() << dutch;
    QTest::newRow("no arguments") << QStringList() << QStringList() << dutch;
    QTest::newRow("xcb without X11") << QStringList{"page.htm"} << QStringList{"QT_QPA_PLATFORM=xcb"}
                                     << dutch;
    QTest::newRow("-platform xcb") << QStringList{"-platform", "xcb", "page.htm"} << QStringList() << dutch;
    QTest::newRow("nl_NL") << QStringList{"page.htm"} << QStringList{"LANG=nl_NL.UTF-8"} << dutch;
    QTest::newRow("en_US") << QStringList{"page.htm"} << QStringList{"LANG=en_US.UTF-8"} << english;
    // LANGUAGE lists English first, so the message is in English. RunVistarel removes LANGUAGE,
    // but the extras put it back.
    QTest::newRow("LANGUAGE=en") << QStringList{"page.htm"} << QStringList{"LANGUAGE=en:nl"} << english;
    // LC_ALL outranks LANG, so Dutch wins over British English.
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"page.htm"} << QStringList{"LANG=en_GB.UTF-8", "LC_ALL=nl_NL.UTF-8"} << dutch;
}

void TestPageExportCommandLine::withoutADisplayTheWindowIsNotOpened() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, said);
    TDemoFolder folder;
    WriteFile(folder.File("page.htm"), "<p>page</p>");
    const TRun run = RunVistarel(arguments, folder.Path(), environment);
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Errors.startsWith(said), qPrintable(run.Errors));
}

int main(int argc, char** argv) {
    // The arguments read here say their mistakes in Dutch, as the runs of Vistarel do under C.UTF-8.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    // Set before the QCoreApplication is created, which applies the environment's locale to the
    // process. The test's own parsing then follows C.UTF-8.
    qputenv("LANG", "C.UTF-8");
    QCoreApplication app(argc, argv);
    TestPageExportCommandLine test;
    return ExecPart(test, argc, argv);
}
#include "TestPageExportCommandLine.moc"
