/*
 * Tests the command-line mode of the card-spread generator by calling RunCommandLine in-process,
 * with temporary files standing in for standard output, error and input. RunMode passes Qt string
 * arguments, and RunBytes builds a raw argv so that file names and arguments can carry any bytes.
 * Each test checks the exit status (0 success, 1 unwritable standard output, 2 bad input or
 * arguments), the exact bytes on both streams and any file left on disk. The expected output is
 * usually rebuilt with SpreadCode from the same grid, so the command line is held to the core
 * generator's output. The help text is also checked against the README and against its own
 * example.
 */
#include "tests/generator_core/Helpers.h"
#include "tests/shared/BuildPaths.h"
#include "tests/shared/FifoPeer.h"
#include "tests/shared/TestFiles.h"

#include "cmake/KaartleggingVersion.h"
#include "decks/DeckRegistry.h"
#include "editions/lenormand/LenormandEdition.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"
#include "editions/tarot/TwelveHouses.h"
#include "generator/core/CommandLine.h"
#include "generator/core/CommonKinds.h"
#include "generator/core/Draw.h"
#include "generator/core/SpreadFile.h"
#include "generator/core/SpreadFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {
// Result of one in-process run: the exit status and everything written to standard output and
// standard error.
struct TRun {
    int Status = 0;
    QByteArray Out, Err;
};

// Runs the command line without a program name in args. The input bytes are written to a temporary
// file and rewound, so RunCommandLine reads them from the start as standard input. Output and
// error are read back only after the call returns.
TRun RunMode(const TEdition& edition, const QStringList& args, const QByteArray& input = {}) {
    FILE* out = tmpfile();
    FILE* err = tmpfile();
    FILE* in = tmpfile();
    fwrite(input.constData(), 1, size_t(input.size()), in);
    rewind(in);
    TRun run;
    run.Status = RunCommandLine(args, edition, out, err, in);
    fclose(in);
    run.Out = ReadStream(out);
    run.Err = ReadStream(err);
    return run;
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Must give the same moment as ExampleTime(), since outputs of runs given this time are compared
// with codes made from ExampleTime().
const QString kTime = QStringLiteral("2024-03-05T09:07:03");
} // namespace

TEST(CommandLine, PrintsTheCodeOfAKindAsUtf8) {
    QTemporaryDir dir;
    // Cells become (row, column, text): row 1 gives (1,1,"1"), (1,2,"0"), (1,4,"2"), with the dot
    // leaving column 3 empty. The lone dot leaves row 2 empty, and row 3 gives (3,2,"3").
    const QString grid = WriteFile(dir, "s.txt", "1 0 . 2\n.\n. 3\n");
    const TRun run = RunMode(TarotEdition(), {"--kind", "cards-names", "--grid", grid, "--time", kTime});
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Err.isEmpty());
    const QString expected = SpreadCode(GridOf({{1, 1, "1"}, {1, 2, "0"}, {1, 4, "2"}, {3, 2, "3"}}),
                                        TarotEdition(), kCardsNames, ExampleTime())
                                 .Text;
    // On standard output the code is UTF-8, unlike the file written by -o, which the save test
    // expects in Windows-1252.
    EXPECT_EQ(run.Out, expected.toUtf8());
    EXPECT_TRUE(run.Out.contains("I De Magi\xC3\xAB"
                                 "r"));
}

TEST(CommandLine, ReadsTheSpreadFromStandardInputAndNamesOutputs) {
    // "-" as the grid reads standard input. The header shows the time without zero padding, and
    // each line ends in "<br>" and CRLF.
    const TRun html =
        RunMode(LenormandEdition(), {"--names-html", "--grid", "-", "--time", kTime}, "12 30\n. . . . 5\n");
    EXPECT_EQ(html.Status, 0);
    EXPECT_EQ(html.Out,
              QByteArray("Lenormand legging: 5-3-2024 / 9:7:3<br>\r\n 12) Vogels - 30) Lelie<br>\r\n"
                         " 5) Boom<br>\r\n MagicCard = 11) Roede<br>\r\n"));
    // The "--time=value" form is accepted as well. With no grid, only the header and a MagicCard
    // of 0 are printed.
    const TRun text = RunMode(LenormandEdition(), {"--names-text", "--time=" + kTime});
    EXPECT_EQ(text.Out, QByteArray("Lenormand Legging: 5-3-2024 / 9:7:3\r\n MagicCard = 0\r\n"));
}

TEST(CommandLine, WritesTheFileAsTheSaveButtonDoes) {
    QTemporaryDir dir;
    // Gives the cells (1,1,"1"), (1,2,"2") and (2,1,"3").
    const QString grid = WriteFile(dir, "s.txt", "1 2\n3\n");
    const QString out = dir.filePath("code.htm");
    const TRun run =
        RunMode(TarotEdition(), {"--kind", "twelve-houses", "--grid", grid, "--time", kTime, "-o", out});
    EXPECT_EQ(run.Status, 0);
    // With -o nothing goes to standard output, and the file holds the code plus one more CRLF.
    EXPECT_TRUE(run.Out.isEmpty());
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString code = SpreadCode(GridOf({{1, 1, "1"}, {1, 2, "2"}, {2, 1, "3"}}), TarotEdition(),
                                    kTwelveHouses, ExampleTime())
                             .Text;
    QStringEncoder cp1252("windows-1252");
    EXPECT_EQ(bytes, cp1252.encode(code + "\r\n"));
    EXPECT_TRUE(bytes.endsWith("</table><br><br>\r\n\r\n"));
    EXPECT_TRUE(bytes.contains("<td>Carri\xE8re</td>")) << "Windows-1252, not UTF-8";
}

TEST(CommandLine, BadSpreadFilesFailWithoutOutput) {
    QTemporaryDir dir;
    // This file is the -o target of every bad case below, and it must keep its content, so output
    // is written only after the whole grid has been read without error.
    const QString existing = WriteFile(dir, "old.htm", "keep me");
    const struct {
        QByteArray text;
        const char* where;
    } cases[] = {
        {"1 x\n", ":1:3: "},  {"53\n", ":1:1: "},
        {"-1\n", ":1:1: "},   {"1 2 3 4 5 6 7 8 9 10 11 12 1\n", ":1:28: "},
        {"\xE9\n", ":1:1: "}, {"123\n", ":1:1: "},
    };
    // The error position is file:line:column. In the 13-number line, "1 2 3 4 5 6 7 8 9 " takes 18
    // columns and "10 ", "11 ", "12 " take 3 each, so the final "1" stands at column 28.
    for (const auto& c : cases) {
        const QString grid = WriteFile(dir, "bad.txt", c.text);
        const TRun run = RunMode(PlayingEdition(), {"--kind", "cards-table", "--grid", grid, "-o", existing});
        EXPECT_EQ(run.Status, 2) << c.text.toStdString();
        EXPECT_TRUE(run.Out.isEmpty());
        EXPECT_TRUE(run.Err.startsWith((grid + QLatin1String(c.where)).toUtf8())) << run.Err.toStdString();
        // Exactly one line of error per bad file.
        EXPECT_EQ(run.Err.count('\n'), 1);
        QFile file(existing);
        file.open(QIODevice::ReadOnly);
        EXPECT_EQ(file.readAll(), QByteArray("keep me"));
    }
    const TRun missing =
        RunMode(PlayingEdition(), {"--kind", "cards-table", "--grid", dir.filePath("nope.txt")});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_TRUE(missing.Err.startsWith(dir.filePath("nope.txt").toUtf8() + ": "));
    EXPECT_TRUE(missing.Out.isEmpty());
    // A grid that fails must not leave any other output file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("bad.htm")));
}

TEST(CommandLine, UnknownKindListsTheEditionsKinds) {
    // grand-tableau is not a kind of the playing-card edition, so the error lists that edition's
    // kinds instead.
    const TRun run = RunMode(PlayingEdition(), {"--kind", "grand-tableau"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_TRUE(run.Err.contains("grand-tableau"));
    EXPECT_TRUE(run.Err.contains("house-chart-32"));
    EXPECT_TRUE(run.Err.contains("astro-horoscope"));
    // --list-kinds prints one kind per line, in the edition's order.
    const TRun list = RunMode(LenormandEdition(), {"--list-kinds"});
    EXPECT_EQ(list.Out,
              QByteArray("cards-names\npyramid-names\ncards-table\ngrand-tableau\ngrand-tableau-houses\n"
                         "horoscope-circle\nastro-horoscope\nyear-overview\n"));
}

TEST(CommandLine, OutputIntoAMissingOrReadOnlyFolderFails) {
    QTemporaryDir dir;
    const TRun missing =
        RunMode(PlayingEdition(), {"--kind", "cards-names", "-o", dir.filePath("no/such/x.htm")});
    EXPECT_EQ(missing.Status, 2);
    EXPECT_TRUE(missing.Err.startsWith(dir.filePath("no/such/x.htm").toUtf8() + ": "));
    // The message must go on past "path: ", so it gives the system's reason.
    EXPECT_GT(missing.Err.size(), dir.filePath("no/such/x.htm").size() + 3) << "the reason is given";

    if (geteuid() != 0) { // root writes anywhere
        const QString locked = dir.filePath("locked");
        QDir().mkdir(locked);
        // The locked folder's own file stays writable. Still, the run is expected to fail once the
        // folder is read-only, so replacing the output needs write access to the folder, not only
        // to the file.
        const QString old = WriteFile(dir, "locked/old.htm", "old");
        chmod(locked.toLocal8Bit().constData(), 0555);
        const TRun run = RunMode(PlayingEdition(), {"--kind", "cards-names", "-o", old});
        // The mode is restored before the checks so the temporary folder can still be removed.
        chmod(locked.toLocal8Bit().constData(), 0755);
        EXPECT_EQ(run.Status, 2);
        QFile file(old);
        file.open(QIODevice::ReadOnly);
        EXPECT_EQ(file.readAll(), QByteArray("old"));
    }
}

// Among the rejected cases are two modes given at once, a grid or -o without a kind, times not
// zero-padded or out of range, a repeated kind and an empty one.
TEST(CommandLine, BadArgumentsAndInformation) {
    const struct {
        QStringList args;
        int status;
    } cases[] = {
        {{"--bogus"}, 2},
        {{"--kind"}, 2},
        {{"--kind", "cards-names", "--names-html"}, 2},
        {{"--grid", "x"}, 2},
        {{"--names-text", "-o", "x"}, 2},
        {{"--kind", "cards-names", "--time", "2024-3-5T9:7:3"}, 2},
        {{"--kind", "cards-names", "--time", "2024-02-30T09:07:03"}, 2},
        {{"--kind", "cards-names", "--time", "2024-03-05T24:00:00"}, 2},
        {{"--kind", "cards-names", "--kind", "cards-table"}, 2},
        {{"--kind", ""}, 2},
        {{"--help"}, 0},
        {{"--version"}, 0},
    };
    for (const auto& c : cases) {
        const TRun run = RunMode(TarotEdition(), c.args);
        EXPECT_EQ(run.Status, c.status) << c.args.join(' ').toStdString();
        // Success prints to standard output and leaves standard error empty, and failure does the
        // reverse.
        EXPECT_EQ(run.Out.isEmpty(), c.status != 0);
        EXPECT_EQ(run.Err.isEmpty(), c.status == 0);
    }
    EXPECT_EQ(RunMode(TarotEdition(), {"--version"}).Out,
              QByteArray("Miravox 5.0\nKaartlegging " KAARTLEGGING_VERSION "\n"));
    EXPECT_TRUE(RunMode(TarotEdition(), {"--help"}).Out.contains("twelve-houses"));
}

// Where the viewer finds the pictures: the card folder holds every deck of the registry, named in
// its order, in the help's lines of at most 83 characters.
TEST(CommandLine, TheHelpNamesEveryDecksFolder) {
    QStringList folders;
    for (const TDeck& deck : Decks())
        folders << deck.Folder + u'/';
    const QString help = CommandLineUsage(LenormandEdition());
    const qsizetype pictures = help.indexOf(QStringLiteral("\nCard pictures:\n"));
    ASSERT_GT(pictures, 0);
    // Starts at the heading line itself, which the loop below skips with mid(1). simplified()
    // joins the wrapped lines so the sentence naming the folders can be found across line breaks.
    const QString part = help.mid(pictures + 1);
    EXPECT_TRUE(part.simplified().contains(QStringLiteral("a folder holding the sets of every deck (") +
                                           folders.join(QStringLiteral(", ")) + QStringLiteral(") that is")))
        << part.toStdString();
    for (const QString& line : part.split(u'\n', Qt::SkipEmptyParts).mid(1)) {
        EXPECT_LE(line.size(), 83) << line.toStdString();
        // Body lines are indented by exactly two spaces.
        EXPECT_TRUE(line.startsWith(QStringLiteral("  ")) && !line.startsWith(QStringLiteral("   ")))
            << line.toStdString();
    }
}

namespace {
TRun RunBytes(const TEdition& edition, std::vector<QByteArray> args, FILE* out = nullptr,
              FILE* in = nullptr) {
    // Builds a real argv: "Miravox" as argv[0], the arguments' own buffers, then a null terminator
    // that argc leaves out. args is taken by value so those buffers outlive the call. A
    // caller-supplied out is not read back, so Out stays empty and the caller closes it.
    std::vector<char*> argv{const_cast<char*>("Miravox")};
    for (QByteArray& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    FILE* ownOut = out ? nullptr : tmpfile();
    FILE* err = tmpfile();
    FILE* ownIn = in ? nullptr : tmpfile();
    TRun run;
    run.Status =
        RunCommandLine(int(argv.size() - 1), argv.data(), edition, out ? out : ownOut, err, in ? in : ownIn);
    if (ownIn)
        fclose(ownIn);
    if (ownOut)
        run.Out = ReadStream(ownOut);
    run.Err = ReadStream(err);
    return run;
}

// Collects Qt's own warnings, which would reach the terminal besides the program's message.
QStringList g_qtMessages;
// Stored instead of printed, so a test can assert that Qt emitted nothing.
void CollectQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    g_qtMessages.append(message);
}
} // namespace

// A full standard output is an error, told on standard error, with its own exit status.
TEST(CommandLine, AFullStandardOutputIsReported) {
    // Every mode that writes to standard output must report a failed write, whether the failure
    // comes from the write or from the final flush.
    const std::vector<std::vector<QByteArray>> cases = {
        {"--kind", "cards-names"},     // a few hundred bytes: the write fails at the flush
        {"--kind", "astro-horoscope"}, // kilobytes: the write itself fails
        {"--names-text"},
        {"--help"},
        {"--version"},
        {"--list-kinds"},
    };
    for (const auto& args : cases) {
        // Writes to /dev/full fail with ENOSPC, which gives the "No space left on device" text
        // expected below.
        FILE* full = fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        const TRun run = RunBytes(TarotEdition(), args, full);
        fclose(full);
        // Status 1 keeps a failed write apart from status 2, which marks bad arguments or input.
        EXPECT_EQ(run.Status, 1) << args[0].toStdString();
        EXPECT_EQ(run.Err, QByteArray("Miravox: cannot write to standard output: No space left on device\n"))
            << args[0].toStdString();
    }
    // The help documents exit status 1.
    EXPECT_TRUE(RunMode(TarotEdition(), {"--help"}).Out.contains("1 standard output could not be written"));
}

// However long the input, reading stops at the limit: an endless stream is refused, not read.
TEST(CommandLine, EndlessAndOverlongInputIsRefusedAtItsPlace) {
    FILE* zeros = fopen("/dev/zero", "r");
    ASSERT_NE(zeros, nullptr);
    const TRun fromStdin = RunBytes(TarotEdition(), {"--kind", "cards-names", "--grid", "-"}, nullptr, zeros);
    fclose(zeros);
    EXPECT_EQ(fromStdin.Status, 2);
    // The line limit is 4096 bytes, so the first byte beyond it, at column 4097, is where the
    // error points. This shows reading stopped there and did not go on into the endless stream.
    EXPECT_EQ(fromStdin.Err, QByteArray("<stdin>:1:4097: the line is longer than 4096 bytes\n"));
    EXPECT_TRUE(fromStdin.Out.isEmpty());

    QTemporaryDir dir;
    // Three times the size limit in line breaks makes sure the file goes past the limit.
    const QString lines = WriteFile(dir, "lines.txt", "1 2\n" + QByteArray(3 * kMaxSpreadFileBytes, '\n'));
    const TRun run = RunMode(TarotEdition(), {"--kind", "cards-names", "--grid", lines});
    EXPECT_EQ(run.Status, 2);
    // Byte 1048577 is the line break that would end line 1048574 ("1 2\n" is 4 bytes).
    EXPECT_EQ(run.Err, (lines + ":1048574:1: the file is longer than 1048576 bytes\n").toUtf8());

    // The number starts at column 3, after ". ". In the message, a long token is cut short and its
    // full length is given.
    const QString number = WriteFile(dir, "number.txt", ". " + QByteArray(4000, '7') + "\n");
    EXPECT_EQ(RunMode(TarotEdition(), {"--kind", "cards-names", "--grid", number}).Err,
              (number + ":1:3: '777777777777777777777777...' (cut, 4000 characters in all) has more than two "
                        "digits\n")
                  .toUtf8());
}

// Nothing of a file or an argument reaches the terminal as a control character.
TEST(CommandLine, MessagesCarryNoControlCharacters) {
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    // The spread holds ESC, BEL and CR bytes. In messages each control byte must show as a \xNN
    // escape.
    const QString grid = WriteFile(dir, "title.txt", "1 \x1B]0;owned\x07\r\n");
    const struct {
        std::vector<QByteArray> args;
        QByteArray err;
    } cases[] = {
        {{"--kind", "cards-names", "--grid", QFile::encodeName(grid)},
         QFile::encodeName(grid) + ":1:3: '\\x1b]0;owned\\x07' is not a card number\n"},
        {{"--kind", "cards-names", "--grid", base + "/\x1B[2J.txt"},
         base + "/\\x1b[2J.txt: No such file or directory\n"},
        {{"--kind", "\x1B[2J"}, "Miravox: unknown kind '\\x1b[2J'; the kinds of Miravox are:\n"},
        {{"--bogus\r"}, "Miravox: unknown argument '--bogus\\x0d'\nTry 'Miravox --help'.\n"},
        {{"--kind", "cards-names", "--time", "2024-03-05T09:07:0\x9B"},
         "Miravox: --time '2024-03-05T09:07:0\\x9b' is not of the form YYYY-MM-DDTHH:MM:SS\n"
         "Try 'Miravox --help'.\n"},
    };
    for (const auto& c : cases) {
        const TRun run = RunBytes(TarotEdition(), c.args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_TRUE(run.Err.startsWith(c.err)) << run.Err.toStdString();
        for (char b : run.Err)
            EXPECT_TRUE(uchar(b) >= 0x20 || b == '\n' || b == '\t') << run.Err.toStdString();
    }
}

// A file name is used by its bytes, as the program received it, whether or not it is UTF-8.
TEST(CommandLine, FileNamesThatAreNotUtf8) {
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    // A byte that is not valid UTF-8, so the name can only be passed as raw bytes.
    const QByteArray name = base + "/\xFF.txt";
    {
        FILE* f = fopen(name.constData(), "w");
        ASSERT_NE(f, nullptr);
        fputs("1 2\n", f);
        fclose(f);
    }
    const TRun run =
        RunBytes(TarotEdition(), {"--kind", "cards-names", "--grid", name, "--time", kTime.toUtf8()});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    // The name given as raw bytes opens the real file, and the code matches the one made for the
    // grid (1,1,"1"), (1,2,"2").
    EXPECT_EQ(run.Out,
              SpreadCode(GridOf({{1, 1, "1"}, {1, 2, "2"}}), TarotEdition(), kCardsNames, ExampleTime())
                  .Text.toUtf8());

    const TRun missing =
        RunBytes(TarotEdition(), {"--kind", "cards-names", "--grid", base + "/\xFE\xC3.txt"});
    EXPECT_EQ(missing.Status, 2);
    // The name in the error is escaped byte by byte, in lower-case hex.
    EXPECT_EQ(missing.Err, base + "/\\xfe\\xc3.txt: No such file or directory\n");

    // The code file is written by a name in text, which this name cannot be: no other file is made.
    const TRun output = RunBytes(TarotEdition(), {"--kind", "cards-names", "-o", base + "/\xFF.htm"});
    EXPECT_EQ(output.Status, 2);
    EXPECT_EQ(output.Err, base + "/\\xff.htm: cannot write a file whose name is not UTF-8\n");
    // Qt lists no such name either, so the folder is read and emptied by the system's calls.
    int files = 0;
    DIR* folder = opendir(base.constData());
    ASSERT_NE(folder, nullptr);
    while (const dirent* entry = readdir(folder))
        files += entry->d_name[0] != '.';
    closedir(folder);
    EXPECT_EQ(files, 1);
    unlink(name.constData());
}

// Wrong file arguments get the program's own message, and Qt adds nothing to the terminal.
TEST(CommandLine, EmptyAndWrongFileNamesGiveOnlyTheProgramsMessage) {
    QTemporaryDir dir;
    const struct {
        std::vector<QByteArray> args;
        QByteArray err;
    } cases[] = {
        {{"--kind", "cards-names", "--grid="}, "Miravox: --grid needs a file name\nTry 'Miravox --help'.\n"},
        {{"--kind", "cards-names", "--grid", ""},
         "Miravox: --grid needs a file name\nTry 'Miravox --help'.\n"},
        {{"--kind", "cards-names", "-o", ""}, "Miravox: -o needs a file name\nTry 'Miravox --help'.\n"},
        {{"--kind", "cards-names", "--output="},
         "Miravox: --output needs a file name\nTry 'Miravox --help'.\n"},
        {{"--kind", "cards-names", "--grid", QFile::encodeName(dir.path())},
         QFile::encodeName(dir.path()) + ": Is a directory\n"},
        // A device is no regular file: refused before it is read, however endless.
        {{"--kind", "cards-names", "--grid", "/dev/zero"}, "/dev/zero: not a regular file\n"},
        {{"--grid", "/dev/null"}, "/dev/null: not a regular file\n"},
    };
    // Qt's messages are captured only around these runs, and the previous handler is put back
    // afterwards.
    g_qtMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectQtMessage);
    for (const auto& c : cases) {
        const TRun run = RunBytes(TarotEdition(), c.args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Err, c.err);
        EXPECT_TRUE(run.Out.isEmpty());
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_qtMessages.isEmpty()) << g_qtMessages.join(u'\n').toStdString();
}

// A FIFO given as the spread file is refused before it is opened, which would wait for a writer for
// good; so is a link to one, and one whose name is not UTF-8.
TEST(CommandLine, AFifoIsRefusedBeforeItIsOpened) {
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    // Three FIFOs. The link made below points at the second one, and the third has a name that is
    // not UTF-8.
    const TFifoPeer fifo(base + "/fifo");
    const TFifoPeer linked(base + "/linked");
    const TFifoPeer oddName(base + "/\xFF.fifo");
    ASSERT_TRUE(fifo.Made && linked.Made && oddName.Made);
    // QFile::link makes a symbolic link "link" pointing at "linked", so the check must follow
    // links to the file they reach.
    ASSERT_TRUE(QFile::link(dir.filePath("linked"), dir.filePath("link")));
    const struct {
        QByteArray Grid;
        QByteArray Err;
    } cases[] = {
        {base + "/fifo", base + "/fifo: not a regular file\n"},
        {base + "/link", base + "/link: not a regular file\n"},
        {base + "/\xFF.fifo", base + "/\\xff.fifo: not a regular file\n"},
    };
    for (const auto& c : cases) {
        const TRun run = RunBytes(TarotEdition(), {"--kind", "cards-names", "--grid", c.Grid});
        EXPECT_EQ(run.Status, 2) << c.Grid.toStdString();
        EXPECT_EQ(run.Err, c.Err);
        EXPECT_TRUE(run.Out.isEmpty()) << c.Grid.toStdString();
    }
}

// -o onto a link loop, which resolves to no file, is refused as any target that is no regular
// file, and the loop stays as it was.
TEST(CommandLine, OutputOntoALinkLoopIsRefused) {
    QTemporaryDir dir;
    // a and b point at each other, so resolving either never reaches a file.
    ASSERT_TRUE(QFile::link(dir.filePath("b"), dir.filePath("a")));
    ASSERT_TRUE(QFile::link(dir.filePath("a"), dir.filePath("b")));
    const TRun run = RunMode(TarotEdition(), {"--kind", "cards-names", "-o", dir.filePath("a")});
    EXPECT_EQ(run.Status, 2);
    // The message is compared byte for byte, with its own wording.
    EXPECT_EQ(run.Err, (dir.filePath("a") + ": Dit is geen gewoon bestand.\n").toUtf8());
    EXPECT_TRUE(run.Out.isEmpty());
    // The refused run must leave both links in place and make no new entry in the folder.
    EXPECT_TRUE(QFileInfo(dir.filePath("a")).isSymLink());
    EXPECT_EQ(QFile::symLinkTarget(dir.filePath("a")), dir.filePath("b"));
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{"a", "b"}));
}

// --help, and the manual page made from it, lists every key of the README's key table of the
// windows, each with a line of its own.
TEST(CommandLine, HelpListsTheKeysOfTheWindows) {
    QFile readme(BuildPaths::SourceFolder() + QStringLiteral("/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(u'\n');
    // The table starts at this header row. The first key row is two lines below it, past the
    // separator row, and the table ends at the first line that does not start with "|".
    const qsizetype header = lines.indexOf(QStringLiteral("| key | menu entry | what it does |"));
    ASSERT_GE(header, 0);
    QStringList keys;
    for (qsizetype i = header + 2; i < lines.size() && lines[i].startsWith(u'|'); ++i)
        keys += lines[i].section(u'|', 1, 1).trimmed().split(QStringLiteral(", "));
    EXPECT_EQ(keys, (QStringList{"Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Ctrl+Shift+R", "Ctrl+R", "Ctrl+Alt+R",
                                 "Ctrl+T", "Ctrl+S", "Ctrl+O", "Ctrl+Enter", "Ctrl+Tab", "Ctrl+Shift+Tab"}));
    for (const TEdition* edition : {&PlayingEdition(), &TarotEdition(), &LenormandEdition()}) {
        const QString help = QString::fromUtf8(RunMode(*edition, {"--help"}).Out);
        // The section runs from its heading to the first blank line.
        const QString section = help.section(QStringLiteral("\nKeys of the window, beyond its buttons:\n"), 1)
                                    .section(QStringLiteral("\n\n"), 0, 0);
        ASSERT_FALSE(section.isEmpty()) << edition->Profile().ApplicationTitle.toStdString();
        QStringList listed;
        // Lines indented by three spaces continue the text of the line before. On the other lines
        // the keys come before the first double space.
        for (const QString& line : section.split(u'\n'))
            if (!line.startsWith(QStringLiteral("   ")))
                listed += line.trimmed().section(QStringLiteral("  "), 0, 0).split(QStringLiteral(", "));
        EXPECT_EQ(listed, keys) << help.toStdString();
    }
}

// The manual pages are made from --help, so its example must work as printed: the printf line
// writes the spread file that the next line passes to the program.
TEST(CommandLine, HelpExampleWorksAsPrinted) {
    for (const TEdition* edition : {&PlayingEdition(), &TarotEdition(), &LenormandEdition()}) {
        const QString name = edition->Profile().ApplicationTitle;
        const QString help = QString::fromUtf8(RunMode(*edition, {"--help"}).Out);
        EXPECT_TRUE(help.contains(QStringLiteral("card number from 1 to %1").arg(edition->MaxCardNumber())))
            << name.toStdString();
        const QStringList example = help.section(QStringLiteral("\nExamples:\n"), 1).split(u'\n');
        ASSERT_GE(example.size(), 2) << name.toStdString();
        // Drops the first two characters of the trimmed line before the command. The second line
        // below is handled the same way.
        const QString printf = example[0].trimmed().mid(2);
        ASSERT_TRUE(printf.startsWith(QStringLiteral("printf '")) &&
                    printf.endsWith(QStringLiteral("' > spread.txt")))
            << printf.toStdString();
        // Only "\n" escapes in the printf text are turned into line breaks.
        const QString content =
            printf.section(u'\'', 1, 1).replace(QStringLiteral("\\n"), QStringLiteral("\n"));

        QStringList args = example[1].trimmed().mid(2).split(u' ');
        ASSERT_EQ(args.takeFirst(), name);
        QTemporaryDir dir;
        const QString spread = WriteFile(dir, QStringLiteral("spread.txt"), content.toUtf8());
        // The file names of the example are swapped for paths in the temporary folder, so the
        // printed command runs unchanged otherwise.
        args.replace(args.indexOf(QStringLiteral("spread.txt")), spread);
        args.replace(args.indexOf(QStringLiteral("spread.htm")), dir.filePath(QStringLiteral("spread.htm")));
        const TRun run = RunMode(*edition, args);
        EXPECT_EQ(run.Status, 0) << name.toStdString() << ": " << run.Err.toStdString();
        QFile written(dir.filePath(QStringLiteral("spread.htm")));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << name.toStdString();
        // Cards 1 to 4 and a card back, as the example's spread has them.
        const QByteArray code = written.readAll();
        // The pictures 01 to 04 are for cards 1 to 4, and 00 is for the card back.
        for (const char* picture : {"/01.jpg", "/02.jpg", "/03.jpg", "/04.jpg", "/00.jpg"})
            EXPECT_TRUE(code.contains(picture)) << name.toStdString() << " " << picture;
    }
}

TEST(CommandLine, AKeptReadingNamesItsKind) {
    QTemporaryDir dir;
    const TSpreadGrid grid = GridOf({{1, 1, "1"}, {1, 2, "0"}, {2, 3, "12"}});
    // The saved reading starts with "# program", "# kind" and "# time" lines, followed by the grid
    // with a dot for each empty cell before a card.
    const QByteArray reading = SpreadReadingBytes(grid, 78, QStringLiteral("Miravox"),
                                                  QStringLiteral("twelve-houses"), ExampleTime());
    EXPECT_EQ(reading, QByteArray("# program: Miravox\n# kind: twelve-houses\n# time: 2024-03-05T09:07:03\n"
                                  "1 0\n. . 12\n"));
    const QString file = WriteFile(dir, "reading.txt", reading);
    const QByteArray expected = SpreadCode(grid, TarotEdition(), kTwelveHouses, ExampleTime()).Text.toUtf8();
    // With no --kind, the kind named in the file is used, whether the reading comes from a named
    // file or from standard input.
    const TRun named = RunMode(TarotEdition(), {"--grid", file, "--time", kTime});
    EXPECT_EQ(named.Status, 0) << named.Err.toStdString();
    EXPECT_EQ(named.Out, expected);
    const TRun fromStdin = RunMode(TarotEdition(), {"--grid", "-", "--time", kTime}, reading);
    EXPECT_EQ(fromStdin.Out, expected);
    // A --kind given wins over the file's.
    const TRun explicitKind =
        RunMode(TarotEdition(), {"--grid", file, "--kind", "cards-names", "--time", kTime});
    EXPECT_EQ(explicitKind.Out, SpreadCode(grid, TarotEdition(), kCardsNames, ExampleTime()).Text.toUtf8());
    // -o takes the file's kind as well.
    const QString out = dir.filePath("code.htm");
    EXPECT_EQ(RunMode(TarotEdition(), {"--grid", file, "--time", kTime, "-o", out}).Status, 0);
    EXPECT_TRUE(QFile::exists(out));

    const QString unnamed = WriteFile(dir, "plain.txt", "1 2\n");
    const TRun none = RunMode(TarotEdition(), {"--grid", unnamed});
    EXPECT_EQ(none.Status, 2);
    EXPECT_TRUE(none.Out.isEmpty());
    EXPECT_TRUE(none.Err.contains("names no kind")) << none.Err.toStdString();
    const QString wrong = WriteFile(dir, "wrong.txt", "1 2\n# kind: no-such-kind\n");
    const TRun unknown = RunMode(TarotEdition(), {"--grid", wrong});
    EXPECT_EQ(unknown.Status, 2);
    EXPECT_TRUE(unknown.Out.isEmpty());
    EXPECT_TRUE(unknown.Err.startsWith((wrong + ":2:1: unknown kind").toUtf8())) << unknown.Err.toStdString();
}

TEST(CommandLine, DrawFillsTheCardBacksRepeatablyWithASeed) {
    QTemporaryDir dir;
    // Zeros are card backs to fill in, and the 7 stays as given.
    const QString file = WriteFile(dir, "s.txt", "# kind: cards-table\n0 0 0\n7 0\n");
    const QStringList args = {"--grid", file, "--draw", "--seed", "12345", "--time", kTime};
    const TRun first = RunMode(LenormandEdition(), args);
    EXPECT_EQ(first.Status, 0) << first.Err.toStdString();
    EXPECT_TRUE(first.Err.isEmpty());
    EXPECT_EQ(RunMode(LenormandEdition(), args).Out, first.Out);
    // The code is that of the grid the core draw gives with the same seed.
    TSpreadGrid grid = GridOf({{1, 1, "0"}, {1, 2, "0"}, {1, 3, "0"}, {2, 1, "7"}, {2, 2, "0"}});
    // Rebuilds the core draw: the same cells checked with ValidateCells, then DrawCards with an
    // mt19937_64 seeded with the same 12345. A return of 0 means every back was filled.
    ValidateCells(grid, 36);
    std::mt19937_64 generator(12345);
    ASSERT_EQ(DrawCards(grid, 36, generator), 0);
    EXPECT_EQ(first.Out, SpreadCode(grid, LenormandEdition(), kCardsTable, ExampleTime()).Text.toUtf8());
    // A different seed must give a different output.
    EXPECT_NE(RunMode(LenormandEdition(), {"--grid", file, "--draw", "--seed", "12346", "--time", kTime}).Out,
              first.Out);

    // More card backs than cards: exit 0, the count on standard error.
    const QString big = WriteFile(dir, "big.txt", QByteArray("0 0 0 0 0 0 0 0 0 0\n").repeated(4));
    const TRun over = RunMode(LenormandEdition(), {"--kind", "cards-table", "--grid", big, "--draw"});
    EXPECT_EQ(over.Status, 0);
    EXPECT_TRUE(over.Err.contains("4 cards could not be drawn")) << over.Err.toStdString();

    // Rejected seeds: --seed without --draw, a negative value, trailing characters, and
    // 18446744073709551616, which is 2^64 and does not fit in 64 bits.
    for (const QStringList& bad :
         {QStringList{"--kind", "cards-table", "--seed", "1"},
          QStringList{"--kind", "cards-table", "--draw", "--seed", "-1"},
          QStringList{"--kind", "cards-table", "--draw", "--seed", "1x"},
          QStringList{"--kind", "cards-table", "--draw", "--seed", "18446744073709551616"}}) {
        const TRun run = RunMode(LenormandEdition(), bad);
        EXPECT_EQ(run.Status, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(run.Out.isEmpty());
    }
}

// A spread that opens but cannot be read: standard input is said as such, a named file with the
// system's reason, and nothing is printed.
TEST(CommandLine, ASpreadThatCannotBeReadIsTold) {
    // A folder opened as a stream fails at its first read.
    QTemporaryDir dir;
    // O_DIRECTORY lets open succeed on the folder, and fdopen wraps the descriptor as a stream.
    // The first read then fails, which is the case under test.
    FILE* in = fdopen(open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY), "r");
    ASSERT_NE(in, nullptr);
    const TRun fromStdin =
        RunBytes(LenormandEdition(), {"--kind", "cards-table", "--grid", "-"}, nullptr, in);
    fclose(in);
    EXPECT_EQ(fromStdin.Status, 2);
    EXPECT_TRUE(fromStdin.Out.isEmpty());
    EXPECT_EQ(fromStdin.Err, QByteArray("<stdin>: cannot read standard input\n"));

    // The memory of a process is a regular file whose first page is no memory: its read fails.
    if (!QFileInfo(QStringLiteral("/proc/self/mem")).isFile())
        GTEST_SKIP() << "no /proc/self/mem";
    const TRun fromFile = RunBytes(LenormandEdition(), {"--kind", "cards-table", "--grid", "/proc/self/mem"});
    EXPECT_EQ(fromFile.Status, 2);
    EXPECT_TRUE(fromFile.Out.isEmpty());
    // The reason is the system's text for EIO, the error the failed read is expected to give.
    EXPECT_EQ(fromFile.Err, QByteArray("/proc/self/mem: ") + std::strerror(EIO) + "\n");
}
