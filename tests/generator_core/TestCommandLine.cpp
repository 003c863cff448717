#include "Helpers.h"

#include "CommandLine.h"
#include "KaartleggingVersion.h"
#include "LenormandEdition.h"
#include "PlayingEdition.h"
#include "TarotEdition.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
struct TRun {
    int Status = 0;
    QByteArray Out, Err;
};

QByteArray ReadBack(FILE* f) {
    QByteArray bytes;
    rewind(f);
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, qsizetype(n));
    fclose(f);
    return bytes;
}

TRun RunMode(const TEdition& edition, const QStringList& args, const QByteArray& input = {}) {
    FILE* out = tmpfile();
    FILE* err = tmpfile();
    FILE* in = tmpfile();
    fwrite(input.constData(), 1, size_t(input.size()), in);
    rewind(in);
    TRun run;
    run.Status = RunCommandLine(args, edition, out, err, in);
    fclose(in);
    run.Out = ReadBack(out);
    run.Err = ReadBack(err);
    return run;
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

const QString kTime = QStringLiteral("2024-03-05T09:07:03");
} // namespace

TEST(CommandLine, PrintsTheCodeOfAKindAsUtf8) {
    QTemporaryDir dir;
    const QString grid = WriteFile(dir, "s.txt", "1 0 . 2\n.\n. 3\n");
    const TRun run = RunMode(TarotEdition(), {"--kind", "cards-names", "--grid", grid, "--time", kTime});
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Err.isEmpty());
    const QString expected = SpreadCode(GridOf({{1, 1, "1"}, {1, 2, "0"}, {1, 4, "2"}, {3, 2, "3"}}),
                                        TarotEdition(), TCodeKind::ckCardsNames, ExampleTime())
                                 .Text;
    EXPECT_EQ(run.Out, expected.toUtf8());
    EXPECT_TRUE(run.Out.contains("I De Magi\xC3\xAB"
                                 "r"));
}

TEST(CommandLine, ReadsTheSpreadFromStandardInputAndNamesOutputs) {
    const TRun html =
        RunMode(LenormandEdition(), {"--names-html", "--grid", "-", "--time", kTime}, "12 30\n. . . . 5\n");
    EXPECT_EQ(html.Status, 0);
    EXPECT_EQ(html.Out,
              QByteArray("Lenormand legging: 5-3-2024 / 9:7:3<br>\r\n 12) Vogels - 30) Lelie<br>\r\n"
                         " 5) Boom<br>\r\n MagicCard = 11) Roede<br>\r\n"));
    const TRun text = RunMode(LenormandEdition(), {"--names-text", "--time=" + kTime});
    EXPECT_EQ(text.Out, QByteArray("Lenormand Legging: 5-3-2024 / 9:7:3\r\n MagicCard = 0\r\n"));
}

TEST(CommandLine, WritesTheFileAsTheSaveButtonDoes) {
    QTemporaryDir dir;
    const QString grid = WriteFile(dir, "s.txt", "1 2\n3\n");
    const QString out = dir.filePath("code.htm");
    const TRun run =
        RunMode(TarotEdition(), {"--kind", "twelve-houses", "--grid", grid, "--time", kTime, "-o", out});
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Out.isEmpty());
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString code = SpreadCode(GridOf({{1, 1, "1"}, {1, 2, "2"}, {2, 1, "3"}}), TarotEdition(),
                                    TCodeKind::ckTwelveHouses, ExampleTime())
                             .Text;
    QStringEncoder cp1252("windows-1252");
    EXPECT_EQ(bytes, cp1252.encode(code + "\r\n"));
    EXPECT_TRUE(bytes.endsWith("</table><br><br>\r\n\r\n"));
    EXPECT_TRUE(bytes.contains("<td>Carri\xE8re</td>")) << "Windows-1252, not UTF-8";
}

TEST(CommandLine, BadSpreadFilesFailWithoutOutput) {
    QTemporaryDir dir;
    const QString existing = WriteFile(dir, "old.htm", "keep me");
    const struct {
        QByteArray text;
        const char* where;
    } cases[] = {
        {"1 x\n", ":1:3: "},  {"53\n", ":1:1: "},
        {"-1\n", ":1:1: "},   {"1 2 3 4 5 6 7 8 9 10 11 12 1\n", ":1:28: "},
        {"\xE9\n", ":1:1: "}, {"123\n", ":1:1: "},
    };
    for (const auto& c : cases) {
        const QString grid = WriteFile(dir, "bad.txt", c.text);
        const TRun run = RunMode(PlayingEdition(), {"--kind", "cards-table", "--grid", grid, "-o", existing});
        EXPECT_EQ(run.Status, 2) << c.text.toStdString();
        EXPECT_TRUE(run.Out.isEmpty());
        EXPECT_TRUE(run.Err.startsWith((grid + QLatin1String(c.where)).toUtf8())) << run.Err.toStdString();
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
    EXPECT_FALSE(QFile::exists(dir.filePath("bad.htm")));
}

TEST(CommandLine, UnknownKindListsTheEditionsKinds) {
    const TRun run = RunMode(PlayingEdition(), {"--kind", "grand-tableau"});
    EXPECT_EQ(run.Status, 2);
    EXPECT_TRUE(run.Out.isEmpty());
    EXPECT_TRUE(run.Err.contains("grand-tableau"));
    EXPECT_TRUE(run.Err.contains("house-chart-32"));
    EXPECT_TRUE(run.Err.contains("astro-horoscope"));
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
    EXPECT_GT(missing.Err.size(), dir.filePath("no/such/x.htm").size() + 3) << "the reason is given";

    if (geteuid() != 0) { // root writes anywhere
        const QString locked = dir.filePath("locked");
        QDir().mkdir(locked);
        const QString old = WriteFile(dir, "locked/old.htm", "old");
        chmod(locked.toLocal8Bit().constData(), 0555);
        const TRun run = RunMode(PlayingEdition(), {"--kind", "cards-names", "-o", old});
        chmod(locked.toLocal8Bit().constData(), 0755);
        EXPECT_EQ(run.Status, 2);
        QFile file(old);
        file.open(QIODevice::ReadOnly);
        EXPECT_EQ(file.readAll(), QByteArray("old"));
    }
}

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
        EXPECT_EQ(run.Out.isEmpty(), c.status != 0);
        EXPECT_EQ(run.Err.isEmpty(), c.status == 0);
    }
    EXPECT_EQ(RunMode(TarotEdition(), {"--version"}).Out,
              QByteArray("Miravox 5.0\nKaartlegging " KAARTLEGGING_VERSION "\n"));
    EXPECT_TRUE(RunMode(TarotEdition(), {"--help"}).Out.contains("twelve-houses"));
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
        const QString printf = example[0].trimmed().mid(2);
        ASSERT_TRUE(printf.startsWith(QStringLiteral("printf '")) &&
                    printf.endsWith(QStringLiteral("' > spread.txt")))
            << printf.toStdString();
        const QString content =
            printf.section(u'\'', 1, 1).replace(QStringLiteral("\\n"), QStringLiteral("\n"));

        QStringList args = example[1].trimmed().mid(2).split(u' ');
        ASSERT_EQ(args.takeFirst(), name);
        QTemporaryDir dir;
        const QString spread = WriteFile(dir, QStringLiteral("spread.txt"), content.toUtf8());
        args.replace(args.indexOf(QStringLiteral("spread.txt")), spread);
        args.replace(args.indexOf(QStringLiteral("spread.htm")), dir.filePath(QStringLiteral("spread.htm")));
        const TRun run = RunMode(*edition, args);
        EXPECT_EQ(run.Status, 0) << name.toStdString() << ": " << run.Err.toStdString();
        QFile written(dir.filePath(QStringLiteral("spread.htm")));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << name.toStdString();
        // Cards 1 to 4 and a card back, as the example's spread has them.
        const QByteArray code = written.readAll();
        for (const char* picture : {"/01.jpg", "/02.jpg", "/03.jpg", "/04.jpg", "/00.jpg"})
            EXPECT_TRUE(code.contains(picture)) << name.toStdString() << " " << picture;
    }
}
