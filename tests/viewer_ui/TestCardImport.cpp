// The import of card pictures, as a user runs it from the command line (Vistarel --import-cards)
// without a display: folders named in every usual scheme become a set of the card folder with each
// card at its number, checked by the colour each source picture has of its own; what is missing,
// doubled or unknown is said and never guessed; an existing set, a full disk and the demo deck are
// never harmed.

#include "tests/common_text/FullDisk.h"
#include "tests/shared/BuildPaths.h"
#include "tests/shared/QStringPrinting.h"
#include "tests/shared/TestFiles.h"

#include "decks/CardWords.h"
#include "decks/DeckRegistry.h"
#include "viewer/cards/CardImport.h"

#include <QColor>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// Upper limit on each run of the program; a run that takes longer is killed and reported as "did
// not end" with ExitCode left at -1.
constexpr int kRunTimeoutMs = 120000;
// Every source picture is 60 by 100, so a set at card height h should come out 60 * h / 100 wide
// in integer arithmetic; at h = 60 that gives 36 by 60.
constexpr int kSourceWidth = 60;
constexpr int kSourceHeight = 100;

// A colour of its own for each card 0..78, far enough from every other that a JPEG keeps them apart.
QColor CardColour(int card) {
    // Red steps with card % 5, green with (card / 5) % 5 and blue with card / 25, so each card
    // from 0 to 78 gets its own triple. For example, card 7 gives (130, 85, 40) and card 78 gives
    // (175, 40, 190). Any two cards differ by at least 45 in some channel, far beyond NearColour's
    // tolerance of 12.
    return QColor(40 + card % 5 * 45, 40 + card / 5 % 5 * 45, 40 + card / 25 * 50);
}

// Two colours match when each channel is within 12 of the other. This absorbs JPEG and scaling
// error but never lets two different CardColour values match.
bool NearColour(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
           std::abs(a.blue() - b.blue()) <= 12;
}

// ASSERT_TRUE inside a void helper only returns from this helper. The calling test keeps running
// but is marked failed.
void WritePicture(const QString& path, QColor colour, QSize size = {kSourceWidth, kSourceHeight}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path)) << path.toStdString();
}

// The outcome of one run of the program. ExitCode stays -1 when the run timed out or crashed.
struct TRun {
    // -1 until the process ends normally, so a hung run can never be mistaken for a success or for
    // one of the statuses the tests expect.
    int ExitCode = -1;
    QString Errors;
};

// Vistarel as a user starts it in a terminal without a display, with a home of the test's own.
TRun RunVistarel(const QStringList& arguments, const QString& home) {
    QProcess process;
    // Start from the caller's environment and remove every display variable, so the program must
    // take its command-line path without a window.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // Its messages in Dutch, whatever the locale the tests run under.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    // With LANGUAGE, LC_ALL and LC_MESSAGES removed, LANG alone decides the locale, and that
    // locale is fixed here.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // HOME and both XDG folders point into the test's temporary home, so settings and the default
    // pictures folder are read and written only there. The test further down reads
    // config/kaartlegging/Vistarel.conf from this home.
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    process.setProcessEnvironment(environment);
    process.start(BuildPaths::ProgramFolder() + QStringLiteral("/Vistarel"), arguments);
    TRun run;
    // Both a timeout and a crash (not a normal exit) end up here. The process is killed and waited
    // for so that nothing outlives the test.
    if (!process.waitForFinished(kRunTimeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        run.Errors = QStringLiteral("did not end");
        return run;
    }
    // Only standard error is kept; the tests check the program's messages there.
    run.ExitCode = process.exitCode();
    run.Errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Every file under a folder with what it holds, to see that nothing changed.
QMap<QString, QByteArray> Contents(const QString& folder) {
    QMap<QString, QByteArray> contents;
    // Folders are listed too, so an added empty folder also changes the map. Hidden entries are
    // included so that no leftover temporary file can escape notice.
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The key is the path relative to the folder and the value is the SHA-1 of the bytes.
        // Comparing two maps therefore catches added, removed and changed entries.
        contents.insert(QDir(folder).relativeFilePath(path),
                        QCryptographicHash::hash(ReadBytes(path), QCryptographicHash::Sha1));
    }
    return contents;
}

// A naming scheme: the file name of each card (0 the back) in it, empty for a card it leaves out.
struct TScheme {
    // Name only labels the scheme in SCOPED_TRACE output. Deck is the deck key passed to DeckIn
    // and --deck, and Suffix is the file extension to write.
    const char* Name;
    const char* Deck;
    const char* Suffix;
    // Called for card 0 (the back) through CardCount(). An empty result means the scheme has no
    // file for that card, and WriteSource then writes nothing for it.
    std::function<QString(const TDeck&, int)> FileName;
};

// Zero-pads the card number to the given width: Numbered(7, 2) is "07" and Numbered(7, 3) is
// "007".
QString Numbered(int card, int width) {
    return QStringLiteral("%1").arg(card, width, 10, QLatin1Char('0'));
}

// Writes the scheme's pictures into `folder`.
void WriteSource(const TScheme& scheme, const QString& folder) {
    const TDeck& deck = DeckIn(QString::fromLatin1(scheme.Deck));
    // The loop includes both 0 and CardCount(), because card 0 is the back and the cards run from
    // 1.
    for (int card = 0; card <= deck.CardCount(); ++card) {
        const QString name = scheme.FileName(deck, card);
        if (!name.isEmpty())
            WritePicture(folder + u'/' + name + u'.' + QLatin1String(scheme.Suffix), CardColour(card));
    }
}

// The set holds every card at its number, at the card height with the source's proportions.
void ExpectWholeSet(const TDeck& deck, const QString& set, int height, bool ownBack) {
    // Without an own back, card 0 is skipped here. Its picture then comes from the demo deck,
    // which the next test checks separately.
    for (int card = ownBack ? 0 : 1; card <= deck.CardCount(); ++card) {
        const QImage picture(set + u'/' + CardPictureFile(card));
        ASSERT_FALSE(picture.isNull()) << CardPictureFile(card).toStdString();
        // Expects the source's proportions scaled to the card height: at height 60 that is 60 * 60
        // / 100 = 36 wide.
        EXPECT_EQ(picture.size(), QSize(kSourceWidth * height / kSourceHeight, height)) << card;
        // The centre pixel is used because JPEG changes edges most, and a card written at the
        // wrong number would show another card's colour.
        EXPECT_TRUE(NearColour(picture.pixelColor(picture.rect().center()), CardColour(card)))
            << "card " << card << " shows "
            << picture.pixelColor(picture.rect().center()).name().toStdString();
    }
    // The back is checked only for its height, since its width depends on whether it came from the
    // source or from the demo deck.
    const QImage back(set + u'/' + BackPictureFile());
    EXPECT_EQ(back.height(), height);
    // The transparent back must match the back's size. Its centre must be fully transparent and
    // its corner fully opaque.
    const QImage transparent(set + u'/' + TransparentBackFile());
    ASSERT_FALSE(transparent.isNull());
    EXPECT_EQ(transparent.size(), back.size());
    EXPECT_EQ(qAlpha(transparent.pixel(transparent.rect().center())), 0);
    EXPECT_EQ(qAlpha(transparent.pixel(0, 0)), 255);
}

} // namespace

// One fresh home per scheme, so no setting or set written by one scheme can help the next.
TEST(CardImport, EveryNamingSchemeGivesEveryCardAtItsNumber) {
    const auto dutch = [](const TDeck& deck, int card) {
        return card == 0 ? QStringLiteral("achterkant") : deck.CardName(card);
    };
    const auto english = [](const TDeck& deck, int card) {
        return card == 0 ? QStringLiteral("back") : EnglishCardNames(deck, card).constFirst();
    };
    // Each entry pairs a deck with a way of naming its files. Some leave out the back (card 0) by
    // returning an empty name, so both the own-back and demo-back paths are covered.
    const TScheme schemes[] = {
        {"numbers 01", "len", "jpg", [](const TDeck&, int card) { return Numbered(card, 2); }},
        {"numbers 1, back 0", "len", "png", [](const TDeck&, int card) { return QString::number(card); }},
        {"numbers 001, WebP, no back", "len", "webp",
         [](const TDeck&, int card) { return card == 0 ? QString() : Numbered(card, 3); }},
        {"kaart-25", "len", "jpg",
         [](const TDeck&, int card) {
             return card == 0 ? QStringLiteral("rug") : QStringLiteral("kaart-%1").arg(card);
         }},
        {"01 Ruiter", "len", "jpg",
         [](const TDeck& deck, int card) {
             // Names such as "01 Ruiter": the card number, then the card name with its first
             // space-separated word dropped. The back is "00".
             return card == 0 ? QStringLiteral("00")
                              : Numbered(card, 2) + u' ' + deck.CardName(card).section(u' ', 1);
         }},
        {"Dutch Lenormand names", "len", "png", dutch},
        {"English Lenormand names", "len", "jpg", english},
        {"Dutch tarot names", "tar", "jpg", dutch},
        {"English tarot names, WebP", "tar", "webp", english},
        {"tarot's other suit names, no back", "tar", "png",
         [](const TDeck& deck, int card) {
             // Uses the last English name of the card with spaces turned into underscores. There
             // is no back.
             return card == 0 ? QString()
                              : QString(EnglishCardNames(deck, card).constLast()).replace(u' ', u'_');
         }},
        {"playing-card numbers", "spk", "jpg", [](const TDeck&, int card) { return Numbered(card, 2); }},
        {"Dutch playing-card names", "spk", "png", dutch},
        {"ace_of_spades", "spk", "png", english},
        {"short forms AS 10H KD", "spk", "jpg",
         [](const TDeck& deck, int card) {
             // Uses the second English name of the card.
             return card == 0 ? QStringLiteral("back") : EnglishCardNames(deck, card).at(1);
         }},
    };
    for (const TScheme& scheme : schemes) {
        SCOPED_TRACE(scheme.Name);
        // QTemporaryDir removes the home and everything in it when the loop iteration ends.
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString source = home.filePath(QStringLiteral("MijnKaarten"));
        const QString cards = home.filePath(QStringLiteral("kaarten"));
        ASSERT_TRUE(QDir().mkpath(source));
        WriteSource(scheme, source);
        // Snapshot of the source, so the test can check afterwards that the import only reads it.
        const QMap<QString, QByteArray> sourceBefore = Contents(source);
        const TDeck& deck = DeckIn(QString::fromLatin1(scheme.Deck));

        const TRun run = RunVistarel({QStringLiteral("--import-cards"), source, QStringLiteral("--deck"),
                                      QLatin1String(scheme.Deck), QStringLiteral("--cards"), cards},
                                     home.path());
        EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
        // Whether the scheme supplied card 0 decides both which cards ExpectWholeSet checks and
        // whether the demo-back message is expected.
        const bool ownBack = !scheme.FileName(deck, 0).isEmpty();
        // The set lands at the deck's generator set folder under the card folder, at the default
        // card height.
        ExpectWholeSet(deck, cards + u'/' + deck.GeneratorSet().Folder, CardImport::kDefaultHeight, ownBack);
        // The message about the demo deck's back must appear exactly when the source has no back
        // of its own.
        EXPECT_EQ(run.Errors.contains(QStringLiteral("die van het demospel")), !ownBack)
            << run.Errors.toStdString();
        EXPECT_EQ(Contents(source), sourceBefore);
        // The set alone is written: no temporary folder is left beside it.
        EXPECT_EQ(QDir(cards + u'/' + deck.Folder)
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{deck.GeneratorSet().Folder.section(u'/', 1)});
    }
}

// A source of cards 1 to 36 with no back, imported at height 90 into set leno3.
TEST(CardImport, AMissingBackIsTheDemoDecksBackAtTheCardHeight) {
    QTemporaryDir home;
    const QString source = home.filePath(QStringLiteral("src"));
    ASSERT_TRUE(QDir().mkpath(source));
    for (int card = 1; card <= 36; ++card)
        WritePicture(source + QStringLiteral("/%1.jpg").arg(card), CardColour(card));
    const QString cards = home.filePath(QStringLiteral("kaarten"));
    const TRun run = RunVistarel(
        {"--import-cards", source, "--deck", "len", "--set", "leno3", "--height", "90", "--cards", cards},
        home.path());
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QImage back(cards + QStringLiteral("/len/leno3/00.jpg"));
    const QImage demo(BuildPaths::DemoDeckFolder() + QStringLiteral("/len/leno3/00.jpg"));
    ASSERT_FALSE(demo.isNull());
    // scaled(10000, 90, KeepAspectRatio) lets the height of 90 bound the size. The back must be
    // the demo back resized to the card height, not the source proportions.
    ASSERT_EQ(back.size(), demo.size().scaled(10000, 90, Qt::KeepAspectRatio));
    // The demo back's own colour, the border of the set's colour, is what the corner shows.
    EXPECT_TRUE(NearColour(back.pixelColor(1, 1), demo.pixelColor(1, 1)));
    EXPECT_TRUE(QFileInfo::exists(cards + QStringLiteral("/len/leno3/01.jpg")));
}

TEST(CardImport, MissingDoubledAndUnknownFilesAreSaidAndNoneIsGuessed) {
    QTemporaryDir home;
    const QString source = home.filePath(QStringLiteral("src"));
    ASSERT_TRUE(QDir().mkpath(source));
    for (int card = 0; card <= 36; ++card)
        if (card != 25)
            WritePicture(source + QStringLiteral("/%1.jpg").arg(Numbered(card, 2)), CardColour(card));
    WritePicture(source + QStringLiteral("/Ruiter.png"), Qt::red); // a second file for card 1
    WritePicture(source + QStringLiteral("/vakantie.jpg"), Qt::red);
    ASSERT_TRUE(WriteBytes(source + QStringLiteral("/lees-mij.txt"), "no picture"));
    ASSERT_TRUE(QDir().mkpath(source + QStringLiteral("/sub")));
    WritePicture(source + QStringLiteral("/sub/25.jpg"), Qt::red); // subfolders are not read
    const QString cards = home.filePath(QStringLiteral("kaarten"));

    const TRun run = RunVistarel({"--import-cards", source, "--deck", "len", "--cards", cards}, home.path());
    // Status 3 marks an import that ran but left cards out, unlike status 2 for a refused command
    // line.
    EXPECT_EQ(run.ExitCode, 3) << run.Errors.toStdString();
    // The messages are split into lines so that whole-line matches such as "25) Ring" cannot be
    // satisfied by a longer line.
    const QStringList lines = run.Errors.split(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("25) Ring"))) << run.Errors.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("1) Ruiter"))) << run.Errors.toStdString();
    EXPECT_TRUE(run.Errors.contains(QStringLiteral("'01.jpg' en 'Ruiter.png'"))) << run.Errors.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("'vakantie.jpg'"))) << run.Errors.toStdString();
    // The text file is not a picture, so it must not even be reported as unknown.
    EXPECT_FALSE(run.Errors.contains(QStringLiteral("lees-mij"))) << run.Errors.toStdString();
    // What was found is written; neither file of the doubled card is taken.
    const QString set = cards + QStringLiteral("/len/leno1/");
    // The doubled card 1 is left out rather than guessed from either file, and card 25 has no file
    // at all.
    EXPECT_FALSE(QFileInfo::exists(set + QStringLiteral("01.jpg")));
    EXPECT_FALSE(QFileInfo::exists(set + QStringLiteral("25.jpg")));
    const QImage second(set + QStringLiteral("02.jpg"));
    EXPECT_TRUE(NearColour(second.pixelColor(second.rect().center()), CardColour(2)));
    // The 34 cards from 2 to 36 without 25, plus two more files beside them; the red pictures add
    // nothing.
    EXPECT_EQ(QDir(set).entryList(QDir::Files).size(), 34 + 2);
}

// A full existing set of 53 white 10 by 15 pictures and a note file of the user stand in the
// target folder.
TEST(CardImport, AnExistingSetIsReplacedOnlyWhenAskedTo) {
    QTemporaryDir home;
    const QString source = home.filePath(QStringLiteral("src"));
    const QString cards = home.filePath(QStringLiteral("kaarten"));
    const QString set = cards + QStringLiteral("/spk/spka1");
    ASSERT_TRUE(QDir().mkpath(source));
    ASSERT_TRUE(QDir().mkpath(set));
    for (int card = 0; card <= 52; ++card) {
        WritePicture(source + QStringLiteral("/%1.png").arg(card), CardColour(card));
        WritePicture(set + u'/' + CardPictureFile(card), Qt::white, {10, 15});
    }
    ASSERT_TRUE(WriteBytes(set + QStringLiteral("/eigen.txt"), "the user's own note"));
    // Snapshot of the whole card folder, taken before either run, so the refused run can be shown
    // to touch nothing.
    const QMap<QString, QByteArray> before = Contents(cards);

    const TRun refused =
        RunVistarel({"--import-cards", source, "--deck", "spk", "--cards", cards}, home.path());
    // Without --replace the run is refused with status 2, and its message names the option that
    // would allow it.
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_TRUE(refused.Errors.contains(QStringLiteral("--replace"))) << refused.Errors.toStdString();
    EXPECT_EQ(Contents(cards), before);

    const TRun replaced =
        RunVistarel({"--import-cards", source, "--deck", "spk", "--cards", cards, "--replace"}, home.path());
    // With --replace the old set goes entirely, including the note, and the new pictures are at
    // their numbers.
    EXPECT_EQ(replaced.ExitCode, 0) << replaced.Errors.toStdString();
    ExpectWholeSet(DeckIn(u"spk"), set, CardImport::kDefaultHeight, true);
    EXPECT_FALSE(QFileInfo::exists(set + QStringLiteral("/eigen.txt")));
    // Only the set's own folder remains under the deck's folder, so no backup or temporary folder
    // is left beside it.
    EXPECT_EQ(QDir(cards + QStringLiteral("/spk"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("spka1")});
}

// No --cards is given, so the program must fall back to the Pictures folder in the test's home.
TEST(CardImport, WithoutAChosenCardFolderThePicturesFolderGetsOneAndItIsChosen) {
    QTemporaryDir home;
    const QString source = home.filePath(QStringLiteral("src"));
    ASSERT_TRUE(QDir().mkpath(source));
    for (int card = 0; card <= 36; ++card)
        WritePicture(source + QStringLiteral("/%1.jpg").arg(card), CardColour(card));

    const TRun first =
        RunVistarel({"--import-cards", source, "--deck", "len", "--height", "60"}, home.path());
    EXPECT_EQ(first.ExitCode, 0) << first.Errors.toStdString();
    const QString chosen = home.filePath(QStringLiteral("Pictures/Kaartlegging"));
    ExpectWholeSet(DeckIn(u"len"), chosen + QStringLiteral("/len/leno1"), 60, true);
    // The settings file lies under the XDG_CONFIG_HOME that RunVistarel pointed into the home.
    QSettings settings(home.filePath(QStringLiteral("config/kaartlegging/Vistarel.conf")),
                       QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("CardFolder")).toString(), chosen);

    // The next import goes to the chosen folder, at the height remembered from the last.
    const TRun second =
        RunVistarel({"--import-cards", source, "--deck", "len", "--set", "leno2"}, home.path());
    // The second run passes neither --cards nor --height, yet the set must be 60 high in the
    // chosen folder.
    EXPECT_EQ(second.ExitCode, 0) << second.Errors.toStdString();
    ExpectWholeSet(DeckIn(u"len"), chosen + QStringLiteral("/len/leno2"), 60, true);
}

TEST(CardImport, NothingIsWrittenIntoTheDemoDeck) {
    QTemporaryDir home;
    const QString source = home.filePath(QStringLiteral("src"));
    ASSERT_TRUE(QDir().mkpath(source));
    for (int card = 0; card <= 36; ++card)
        WritePicture(source + QStringLiteral("/%1.jpg").arg(card), CardColour(card));
    const QString demo = BuildPaths::DemoDeckFolder();
    // Only the demo deck's len folder is snapshotted, since that is where this import would write.
    const QMap<QString, QByteArray> before = Contents(demo + QStringLiteral("/len"));
    const TRun run =
        RunVistarel({"--import-cards", source, "--deck", "len", "--cards", demo, "--replace"}, home.path());
    // Even with --replace, pointing --cards at the demo deck folder is refused with status 2, and
    // the folder stays unchanged.
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_TRUE(run.Errors.contains(QStringLiteral("demospel"))) << run.Errors.toStdString();
    EXPECT_EQ(Contents(demo + QStringLiteral("/len")), before);
}

TEST(CardImport, MistakesOnTheCommandLineEndWithStatus2) {
    QTemporaryDir home;
    const QString source = home.filePath(QStringLiteral("src"));
    ASSERT_TRUE(QDir().mkpath(source));
    WritePicture(source + QStringLiteral("/01.jpg"), Qt::red);
    // Each case gives the arguments and a piece of text the error output must contain.
    const struct {
        QStringList Arguments;
        const char* Said;
    } cases[] = {
        {{"--import-cards", source}, "--deck"},
        {{"--import-cards", source, "--deck", "kipper"}, "'kipper'"},
        {{"--import-cards", source, "--deck", "len", "--set", "taro1"}, "'taro1'"},
        {{"--import-cards", source, "--deck", "len", "--height", "39"}, "--height '39'"},
        {{"--import-cards", source, "--deck", "len", "--height", "2001"}, "--height '2001'"},
        {{"--import-cards", source, "--deck", "len", "--width", "300"}, "'--width'"},
        {{"--import-cards", source, "--deck", "len", "extra"}, "'extra'"},
        {{"--import-cards", home.filePath("none"), "--deck", "len"}, "geen map"},
        {{"--import-cards", source, "--deck", "tar"}, "geen plaatje"},
    };
    // Every case runs in the same home, which is why the final check can see whether any of them
    // wrote there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(u' ').toStdString());
        const TRun run = RunVistarel(c.Arguments, home.path());
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_TRUE(run.Errors.contains(QLatin1String(c.Said))) << run.Errors.toStdString();
    }
    // No refused run may create the default pictures folder as a side effect.
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("Pictures"))));
}

// The set is built beside its place and renamed into it: a disk that fills up on the way leaves the
// old set as it was, and nothing of the new one.
TEST(CardImport, AFullDiskLeavesTheOldSetWhole) {
    // The body runs only when OnFullDisk() holds; otherwise the test returns whatever
    // RunOnFullDisk() does.
    if (!OnFullDisk())
        return RunOnFullDisk();
    QTemporaryDir source;
    ASSERT_TRUE(source.isValid());
    const TDeck& deck = DeckIn(u"len");
    // ImportCards is called in this process here, not through the command line, so its result can
    // be inspected directly.
    TImportRequest request;
    request.Deck = &deck;
    request.Set = QStringLiteral("leno1");
    request.CardFolder = FullDiskFolder();
    // A large height with noise pictures gives files big enough to fill the disk before the set is
    // complete.
    request.Height = 1200;
    request.Replace = true;
    // Noise, so that no JPEG of it is small; one picture for every card, so that every card is as large.
    const QString path = source.filePath(QStringLiteral("noise.png"));
    // The pixel values come from mixing x and y, so neighbouring pixels differ and JPEG cannot
    // compress the picture much.
    QImage noise(600, 1000, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 256, (x * y) % 256, (x ^ y) % 256));
    ASSERT_TRUE(noise.save(path));
    // The same noise file is used for every card from the back to the last, so every output file
    // is about as large.
    for (int card = 0; card <= deck.CardCount(); ++card)
        request.Files.insert(card, path);
    const QString set = FullDiskFolder() + QStringLiteral("/len/leno1");
    // A small old set of cards 0 to 3 (6 by 10 pixels) that the failing import must leave byte for
    // byte.
    ASSERT_TRUE(QDir().mkpath(set));
    for (int card = 0; card <= 3; ++card)
        WritePicture(set + u'/' + CardPictureFile(card), CardColour(card), {6, 10});
    const QMap<QString, QByteArray> before = Contents(FullDiskFolder());

    // With Replace set, the request still must fail without harming the old set. The result
    // reports Failed with a non-empty Failure text.
    const TImportResult result = ImportCards(request);
    EXPECT_EQ(result.Outcome, TImportResult::TOutcome::Failed);
    EXPECT_FALSE(result.Failure.isEmpty());
    EXPECT_EQ(Contents(FullDiskFolder()), before);
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest runs first and removes its own flags from argc and argv. The QCoreApplication
    // gets what is left and lives until every test has run.
    const QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
