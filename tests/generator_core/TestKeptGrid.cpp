/*
 * Tests writing a spread grid as spread-file text, and keeping one grid on disk from one session
 * to the next. SpreadFileBytes turns a grid into rows of card numbers, with '.' for an empty cell,
 * and ParseSpreadFile must read those bytes back to an equal grid. ReadingFileName builds a file
 * name from the program, the kind and the day. KeepGrid writes the grid under '#' header lines
 * into a folder, HasKeptGrid and ReadKeptGrid find and read it, and the command line reads the
 * same file through --grid. Each test works in its own QTemporaryDir, so kept files never carry
 * over from one test to another.
 */
#include "tests/generator_core/Helpers.h"
#include "tests/shared/FifoPeer.h"

#include "editions/lenormand/LenormandEdition.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"
#include "generator/core/CommandLine.h"
#include "generator/core/CommonKinds.h"
#include "generator/core/KeptGrid.h"
#include "generator/core/Presets.h"
#include "generator/core/SpreadFile.h"
#include "generator/core/SpreadFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {
// Runs ValidateCells on the copy, so the grid holds what validation leaves in each cell. A grid
// read back from a file is compared with this result, so both have to be in that form.
TSpreadGrid Checked(TSpreadGrid grid, int maxCard) {
    ValidateCells(grid, maxCard);
    return grid;
}

// Keeps the grid as a window of the program with the maxCard deck does, with the kind cards-table.
QString Keep(const QString& folder, const TSpreadGrid& grid, int maxCard) {
    // The program name depends only on the deck size: 36 cards picks one name, and any other size
    // picks the other. The name ends up in the '# program:' header line of the kept file.
    const QString program = maxCard == 36 ? QStringLiteral("Corbalin") : QStringLiteral("Ludaven");
    return KeepGrid(folder, grid, maxCard, program, QStringLiteral("cards-table"), ExampleTime());
}

// Returns an empty array when the file cannot be opened, so a missing file shows up as a mismatch
// in the comparison rather than as a crash.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST(SpreadFileWriter, WritesRowsUpToTheLastCard) {
    // Row 1 has cards in columns 1 and 3, so column 2 is written as '.'. Row 2 is empty and
    // becomes a blank line. Row 3 runs out to column 12. Text is written as typed, so '05' keeps
    // its leading zero.
    const TSpreadGrid grid = GridOf({{1, 1, "1"}, {1, 3, "05"}, {3, 2, "00"}, {3, 12, "36"}});
    EXPECT_EQ(SpreadFileBytes(grid, 36), QByteArray("1 . 05\n"
                                                    "\n"
                                                    ". 00 . . . . . . . . . 36\n"));
    // An empty grid writes no bytes at all, not even a newline.
    EXPECT_EQ(SpreadFileBytes(TSpreadGrid{}, 36), QByteArray());
}

TEST(SpreadFileWriter, LeavesOutWhatNoSpreadFileCanHold) {
    // Pasted text, a sign, and 99 kept by a marker cell.
    const TSpreadGrid grid = GridOf({{1, 1, "ab"}, {1, 2, "-3"}, {1, 3, "99"}, {2, 1, "7"}});
    // Nothing from row 1 is written, so only its newline is left before row 2's 7.
    EXPECT_EQ(SpreadFileBytes(grid, 52), QByteArray("\n7\n"));
}

TEST(SpreadFileWriter, ReadsBackAsTheSameGrid) {
    // Every cell, every text a user can type, in each deck.
    for (const TEdition* edition : {&PlayingEdition(), &TarotEdition(), &LenormandEdition()}) {
        const int maxCard = edition->MaxCardNumber();
        TSpreadGrid grid;
        for (int i = 0; i < kCellCount; ++i) {
            // With maxCard 36 the modulus is 38, so n runs from -1 to 36. For example, i = 1 gives
            // 6, written as '6'. i = 3 gives 20, written padded as '20' because every third cell
            // is zero-padded. i = 0 gives -1, an empty cell.
            const int n = (i * 7) % (maxCard + 2) - 1; // -1 stands for an empty cell
            grid.Cells[size_t(i)].Text = n < 0   ? QString()
                                         : i % 3 ? QString::number(n)
                                                 : QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
        }
        grid = Checked(grid, maxCard);
        TSpreadGrid read;
        TSpreadFileError error;
        // On failure, the message shows the parser's line, column and text.
        ASSERT_TRUE(ParseSpreadFile(SpreadFileBytes(grid, maxCard), maxCard, read, error))
            << error.Line << ":" << error.Column << " " << error.Message.toStdString();
        EXPECT_EQ(read, grid);
    }
}

TEST(SpreadFileWriter, AReadingIsNamedAfterProgramKindAndDay) {
    const struct {
        const char* program;
        const char* kind;
        QDate day;
        const char* name;
    } cases[] = {
        {"Corbalin", "grand-tableau", QDate(2026, 12, 17), "corbalin-grand-tableau-2026-12-17.txt"},
        {"Ludaven", "cards-names", QDate(2024, 3, 5), "ludaven-cards-names-2024-03-05.txt"},
        {"Miravox", "twelve-houses", QDate(987, 1, 9), "miravox-twelve-houses-0987-01-09.txt"},
    };
    // Program and kind are lower-cased. The year is padded to four digits and the month and day to
    // two, all joined by hyphens and ending in .txt.
    for (const auto& c : cases)
        EXPECT_EQ(ReadingFileName(QString::fromUtf8(c.program), QString::fromUtf8(c.kind), c.day),
                  QString::fromUtf8(c.name));
}

TEST(KeptGrid, KeptAndReadBackInTheNextSession) {
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("data/Corbalin")); // made when missing
    const TSpreadGrid grid = Checked(GridOf({{1, 1, "25"}, {2, 4, "0"}, {4, 9, "36"}}), 36);
    EXPECT_FALSE(HasKeptGrid(folder));
    EXPECT_EQ(Keep(folder, grid, 36), QString());
    EXPECT_TRUE(HasKeptGrid(folder));
    // Three '#' header lines give the program, the kind and the time. The rows follow as
    // SpreadFileBytes writes them: empty row 3 becomes a blank line before row 4.
    EXPECT_EQ(ReadAll(KeptGridPath(folder)),
              "# program: Corbalin\n# kind: cards-table\n# time: 2024-03-05T09:07:03\n"
              "25\n. . . 0\n\n. . . . . . . . 36\n");
    TSpreadGrid read;
    TSpreadFileNotes notes;
    QString error;
    // Returns true once a kept grid was found and read, and fills both the grid and the header
    // notes.
    ASSERT_TRUE(ReadKeptGrid(folder, 36, read, notes, error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(read, grid);
    // The kind comes back with the grid.
    EXPECT_EQ(notes.Kind, QStringLiteral("cards-table"));
    EXPECT_EQ(notes.Program, QStringLiteral("Corbalin"));
}

TEST(KeptGrid, AnEmptyGridDoesNotWipeOutTheLastSpread) {
    QTemporaryDir home;
    const TSpreadGrid grid = Checked(GridOf({{1, 1, "3"}}), 52);
    ASSERT_EQ(Keep(home.path(), grid, 52), QString());
    // Keeping an empty grid still returns an empty error string, yet the earlier file stays in
    // place, as the read below shows.
    EXPECT_EQ(Keep(home.path(), TSpreadGrid{}, 52), QString());
    TSpreadGrid read;
    TSpreadFileNotes notes;
    QString error;
    ASSERT_TRUE(ReadKeptGrid(home.path(), 52, read, notes, error));
    EXPECT_EQ(read, grid);
}

TEST(KeptGrid, NothingKeptIsNoError) {
    QTemporaryDir home;
    TSpreadGrid read = GridOf({{1, 1, "3"}});
    const TSpreadGrid before = read;
    TSpreadFileNotes notes;
    QString error;
    // With no kept file the call returns false, sets no error and leaves the target grid as it
    // was. The empty error is what tells "nothing kept" apart from a fault.
    EXPECT_FALSE(ReadKeptGrid(home.path(), 52, read, notes, error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(read, before);
    // An empty folder path counts as having nothing kept.
    EXPECT_FALSE(HasKeptGrid(QString()));
}

// The kept grid is read for the window, which says its faults in Dutch.
TEST(KeptGrid, AFaultyFileIsReportedWithItsPlace) {
    QTemporaryDir home;
    QFile file(KeptGridPath(home.path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1 2\n3 x7\n");
    file.close();
    TSpreadGrid read;
    TSpreadFileNotes notes;
    QString error;
    EXPECT_FALSE(ReadKeptGrid(home.path(), 52, read, notes, error));
    EXPECT_EQ(error, QDir::toNativeSeparators(KeptGridPath(home.path())) +
                         QStringLiteral(":2:3: 'x7' is geen kaartnummer"));
}

// A kept grid that is no regular file is refused before it is opened: a FIFO would keep the
// window waiting for a writer for good.
TEST(KeptGrid, AKeptGridThatIsNoRegularFileIsNotOpened) {
    QTemporaryDir home;
    const TFifoPeer fifo(KeptGridPath(home.path()));
    ASSERT_TRUE(fifo.Made);
    TSpreadGrid read = GridOf({{1, 1, "3"}});
    const TSpreadGrid before = read;
    TSpreadFileNotes notes;
    QString error;
    // HasKeptGrid still reports the FIFO as present. The refusal comes from ReadKeptGrid, which
    // leaves the target grid as it was.
    EXPECT_TRUE(HasKeptGrid(home.path()));
    EXPECT_FALSE(ReadKeptGrid(home.path(), 52, read, notes, error));
    EXPECT_EQ(error,
              QDir::toNativeSeparators(KeptGridPath(home.path())) + QStringLiteral(": Dit is geen bestand."));
    EXPECT_EQ(read, before);
}

TEST(KeptGrid, AFolderThatCannotBeMadeIsReported) {
    QTemporaryDir home;
    QFile plain(home.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A "folder" below a file: not even root can make it.
    const QString folder = home.filePath(QStringLiteral("plain/Ludaven"));
    // A non-empty return value is the error text, and no file is kept.
    EXPECT_NE(Keep(folder, Checked(GridOf({{1, 1, "4"}}), 52), 52), QString());
    EXPECT_FALSE(HasKeptGrid(folder));
    // An empty folder path fails as well.
    EXPECT_NE(Keep(QString(), Checked(GridOf({{1, 1, "4"}}), 52), 52), QString());
}

TEST(KeptGrid, TheCommandLineReadsTheKeptGrid) {
    QTemporaryDir home;
    const TSpreadGrid grid = Checked(GridOf({{1, 1, "25"}, {1, 2, "1"}}), 36);
    ASSERT_EQ(Keep(home.path(), grid, 36), QString());
    // Temporary streams take the printed output and the error text so that both can be read back
    // afterwards.
    FILE* out = tmpfile();
    FILE* err = tmpfile();
    // --kind asks for cards-names while the kept file's header says cards-table. The check below
    // expects cards-names output, so the option decides the kind.
    const int status = RunCommandLine({QStringLiteral("--kind"), QStringLiteral("cards-names"),
                                       QStringLiteral("--grid"), KeptGridPath(home.path()),
                                       QStringLiteral("--time"), QStringLiteral("2024-03-05T09:07:03")},
                                      LenormandEdition(), out, err, stdin);
    // The stream is rewound first because its position is at the end of what was written.
    rewind(out);
    QByteArray printed;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;)
        printed.append(buffer, qsizetype(n));
    fclose(out);
    fclose(err);
    EXPECT_EQ(status, 0);
    // The output must match the generator's own code for the same grid, kind and fixed time.
    EXPECT_EQ(QString::fromUtf8(printed),
              SpreadCode(grid, LenormandEdition(), kCardsNames, ExampleTime()).Text);
}
