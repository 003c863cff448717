// A card laid reversed ("13r"): the grid keeps and colours it, every code kind turns its picture and
// says it in its name, spread files carry it, and the draw turns half of its cards over.

#include "tests/generator_core/Helpers.h"
#include "tests/shared/TestFiles.h"

#include "editions/lenormand/LenormandEdition.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"
#include "generator/core/CommandLine.h"
#include "generator/core/CommonKinds.h"
#include "generator/core/DeckTable.h"
#include "generator/core/Draw.h"
#include "generator/core/KeptGrid.h"
#include "generator/core/SpreadFile.h"
#include "generator/core/SpreadFileWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

namespace {

// This text replaces the closing '>' of an upright image tag to give the reversed picture, as the
// check on ReversedImages below shows.
const QString kTurned = QStringLiteral(" style=\"transform: rotate(180deg)\">");

// The exit status, plus everything one command-line run wrote to output and to error.
struct TReversedRun {
    int Status = 0;
    QByteArray Out, Err;
};

// Each stream is a fresh temporary file, and the input stream is empty, so the run reads nothing
// from the terminal.
TReversedRun RunReversed(const TEdition& edition, const QStringList& args) {
    FILE* out = tmpfile();
    FILE* err = tmpfile();
    FILE* in = tmpfile();
    TReversedRun run;
    run.Status = RunCommandLine(args, edition, out, err, in);
    fclose(in);
    run.Out = ReadStream(out);
    run.Err = ReadStream(err);
    return run;
}

} // namespace

TEST(ReversedCards, TheCellTextAndItsColour) {
    const struct {
        const char* Text;
        const char* After; // the text validation leaves
        TCellColour Colour;
    } cases[] = {
        {"13r", "13r", TCellColour::clWebOrange}, {"05r", "05r", TCellColour::clWebOrange},
        {"36r", "36r", TCellColour::clWebOrange}, {"37r", "", TCellColour::clWindow},
        {"0r", "", TCellColour::clWindow},        {"-3r", "", TCellColour::clWindow},
        {"13", "13", TCellColour::clYellow},      {"0", "0", TCellColour::clMoneyGreen},
    };
    // A reversed card keeps its text and turns orange. A reversed number above 36, a reversed card
    // back and a negative one are all cleared without an error. Upright numbers keep their usual
    // colours.
    for (const auto& c : cases) {
        TSpreadGrid grid = GridOf({{1, 1, c.Text}});
        EXPECT_FALSE(ValidateCells(grid, 36)) << c.Text;
        EXPECT_EQ(grid.Cells[0].Text, QString::fromLatin1(c.After)) << c.Text;
        EXPECT_EQ(grid.Cells[0].Colour, c.Colour) << c.Text;
    }
    // Anything else around the number is no card, as before.
    for (const char* text : {"r", "rr", "13rr", "r13", "13R", "1r3", "13 r"}) {
        // Any other place or case of 'r' is an error, and that error carries the cell's text.
        TSpreadGrid grid = GridOf({{1, 1, text}});
        const std::optional<TCellError> error = ValidateCells(grid, 36);
        ASSERT_TRUE(error) << text;
        EXPECT_EQ(error->Text, QString::fromLatin1(text));
    }
    // Validation skips an aqua marker cell, so even an out-of-range reversed number stays as
    // typed.
    TSpreadGrid marked = GridOf({{1, 1, "40r"}});
    marked.Cells[0].Colour = TCellColour::clAqua;
    EXPECT_FALSE(ValidateCells(marked, 36));
    EXPECT_EQ(marked.Cells[0].Text, QStringLiteral("40r")) << "a marker cell is left alone";
}

TEST(ReversedCards, TurningOverGoesBothWaysAndOnlyForACard) {
    const struct {
        const char* Text;
        const char* Turned;
    } cases[] = {{"13", "13r"}, {"13r", "13"}, {"05", "05r"}, {"36", "36r"}, {"0", ""},
                 {"", ""},      {"37", ""},    {"-2", ""},    {"x", ""}};
    // On a card from 1 to 36, TurnedOver adds or removes the trailing 'r' and keeps any leading
    // zero. For a card back, an empty cell or anything that is not a card, it returns empty text.
    for (const auto& c : cases)
        EXPECT_EQ(TurnedOver(QString::fromLatin1(c.Text), 36), QString::fromLatin1(c.Turned)) << c.Text;
}

TEST(ReversedCards, TurningOverInTheModelIsOneStepOfUndo) {
    TGeneratorModel model(LenormandEdition());
    model.SetCellText(5, QStringLiteral("13"));
    // Ending the typing run first keeps the typing and the turn as separate undo steps, so a
    // single Undo takes back only the turn.
    model.EndTypingRun();
    ASSERT_TRUE(model.TurnOver(5));
    EXPECT_EQ(model.Grid.Cells[5].Text, QStringLiteral("13r"));
    EXPECT_EQ(model.Grid.Cells[5].Colour, TCellColour::clWebOrange);
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Grid.Cells[5].Text, QStringLiteral("13"));
    EXPECT_EQ(model.Grid.Cells[5].Colour, TCellColour::clYellow);
    ASSERT_TRUE(model.Redo());
    EXPECT_EQ(model.Grid.Cells[5].Text, QStringLiteral("13r"));
    EXPECT_TRUE(model.TurnOver(5));
    EXPECT_EQ(model.Grid.Cells[5].Text, QStringLiteral("13"));
    const TSpreadGrid before = model.Grid;
    // On an empty cell or a card back TurnOver returns false and changes nothing. So the one Undo
    // below takes back only the typing of '0'.
    EXPECT_FALSE(model.TurnOver(6)) << "an empty cell";
    model.SetCellText(6, QStringLiteral("0"));
    EXPECT_FALSE(model.TurnOver(6)) << "a card back";
    model.Undo();
    EXPECT_EQ(model.Grid, before);
}

// Every code kind of every edition, and both names outputs: the reversed card's code is the upright
// card's with its picture turned and " (omgekeerd)" after its name, and nothing else changed. The
// cells are those the circle and the astro kinds read as well.
TEST(ReversedCards, EveryCodeKindTurnsThePictureAndNamesTheCardReversed) {
    QTemporaryDir dir;
    for (const TEdition* edition : {&PlayingEdition(), &TarotEdition(), &LenormandEdition()}) {
        const QString program = edition->Profile().ApplicationTitle;
        SCOPED_TRACE(program.toStdString());
        // The two grids differ only in cell (1,2). The second card 13, at (2,2), stays upright in
        // both, so only the first occurrence of its picture and name may change.
        const TSpreadGrid upright = GridOf({{1, 1, "5"}, {1, 2, "13"}, {2, 1, "0"}, {2, 2, "13"}});
        const TSpreadGrid reversed = GridOf({{1, 1, "5"}, {1, 2, "13r"}, {2, 1, "0"}, {2, 2, "13"}});
        const QString image = edition->Deck().CardImages[13];
        const QString turnedImage = image.chopped(1) + kTurned;
        EXPECT_EQ(edition->Deck().ReversedImages[13], turnedImage);
        const QString name = edition->Deck().CardNames[13];
        // Replaces only the first match, and returns the code unchanged when there is no match.
        auto turnedFirst = [&](const QString& code, const QString& what, const QString& turned) {
            QString result = code;
            const qsizetype at = result.indexOf(what);
            return at < 0 ? result : result.replace(at, what.size(), turned);
        };
        // Writing the reversed grid to a spread file for each edition lets the command line be fed
        // the same cards.
        const QString spreadFile = dir.filePath(program + QStringLiteral(".txt"));
        QFile file(spreadFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SpreadFileBytes(reversed, edition->MaxCardNumber()));
        file.close();
        for (const TKindItem& item : edition->Profile().KindItems) {
            SCOPED_TRACE(item.Kind.CliName().toStdString());
            const QString code = SpreadCode(reversed, *edition, item.Kind, ExampleTime()).Text;
            ASSERT_TRUE(code.contains(turnedImage)) << code.toStdString();
            QString expected =
                turnedFirst(SpreadCode(upright, *edition, item.Kind, ExampleTime()).Text, image, turnedImage);
            // The expected code is the upright code with its first card-13 picture turned and "
            // (omgekeerd)" after its first card-13 name.
            expected = turnedFirst(expected, name, name + QStringLiteral(" (omgekeerd)"));
            EXPECT_EQ(code, expected);
            // The command line must print exactly what SpreadCode gave for the same kind and time.
            const TReversedRun run = RunReversed(*edition, {"--kind", item.Kind.CliName(), "--grid",
                                                            spreadFile, "--time", "2024-03-05T09:07:03"});
            EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
            EXPECT_EQ(run.Out, code.toUtf8());
        }
        for (TNamesForm form : {TNamesForm::Html, TNamesForm::Text}) {
            const QString names = SpreadNames(reversed, *edition, form, ExampleTime()).Text;
            EXPECT_TRUE(names.contains(Name(*edition, 5) + QStringLiteral(" - ") + name +
                                       QStringLiteral(" (omgekeerd)")))
                << names.toStdString();
            // Both names forms must differ from the upright output only in the marker after the
            // first card-13 name.
            EXPECT_EQ(names, turnedFirst(SpreadNames(upright, *edition, form, ExampleTime()).Text, name,
                                         name + QStringLiteral(" (omgekeerd)")));
        }
        EXPECT_TRUE(
            CardTitle(edition->Deck(), QStringLiteral("13r")).endsWith(QStringLiteral(" (omgekeerd)")));
    }
}

TEST(ReversedCards, SpreadFilesReadAndWriteThem) {
    TSpreadGrid grid;
    TSpreadFileError error;
    // Row 2 starts at cell 12 because rows are 12 cells wide, so '36r' after '.' lands in cell 13.
    ASSERT_TRUE(ParseSpreadFile("13r 0 05r\n. 36r\n", 36, grid, error)) << error.Message.toStdString();
    EXPECT_EQ(grid.Cells[0].Text, QStringLiteral("13r"));
    EXPECT_EQ(grid.Cells[0].Colour, TCellColour::clWebOrange);
    EXPECT_EQ(grid.Cells[2].Text, QStringLiteral("05r"));
    EXPECT_EQ(grid.Cells[13].Text, QStringLiteral("36r"));
    // Writing gives back the same bytes, with the reversed markers and leading zeros still in
    // place.
    EXPECT_EQ(SpreadFileBytes(grid, 36), QByteArray("13r 0 05r\n. 36r\n"));
    const struct {
        const char* Text;
        int Column;
        const char* Says;
    } bad[] = {
        {"1 0r\n", 3, "card back '0r' cannot lie reversed"}, {"37r\n", 1, "above the highest card 36"},
        {"13rr\n", 1, "'13rr' is not a card number"},        {"r\n", 1, "'r' is not a card number"},
        {"13R\n", 1, "'13R' is not a card number"},          {"005r\n", 1, "more than two digits"},
        {"-5r\n", 1, "'-5r' is not a card number"},
    };
    // Each bad token is refused with the column where it starts; in '1 0r' that is column 3.
    for (const auto& c : bad) {
        TSpreadGrid none;
        EXPECT_FALSE(ParseSpreadFile(c.Text, 36, none, error)) << c.Text;
        EXPECT_EQ(error.Column, c.Column) << c.Text;
        EXPECT_TRUE(error.Message.contains(QLatin1String(c.Says))) << error.Message.toStdString();
    }
}

TEST(ReversedCards, TheKeptGridKeepsThem) {
    QTemporaryDir folder;
    TSpreadGrid grid = GridOf({{1, 1, "13r"}, {1, 2, "0"}, {2, 3, "78r"}});
    // Validating with a 78-card deck lets '78r' stand, so the kept file has to carry a reversed
    // card at the top of that deck.
    ValidateCells(grid, 78);
    ASSERT_TRUE(KeepGrid(folder.path(), grid, 78, QStringLiteral("Miravox"), QStringLiteral("cards-table"),
                         ExampleTime())
                    .isEmpty());
    TSpreadGrid kept;
    TSpreadFileNotes notes;
    QString error;
    ASSERT_TRUE(ReadKeptGrid(folder.path(), 78, kept, notes, error)) << error.toStdString();
    EXPECT_EQ(kept, grid);
}

TEST(ReversedCards, TheDrawTurnsCardsOverRepeatablyAndKeepsTheCardsItDrew) {
    TSpreadGrid shaped;
    // Zeros over 4 rows of 9 give 36 places, one for every card of a 36-card deck.
    FillZeros(shaped, 4, 9);
    auto drawn = [&](std::uint64_t seed, bool reversed) {
        TSpreadGrid grid = shaped;
        std::mt19937_64 generator(seed);
        EXPECT_EQ(DrawCards(grid, 36, generator, reversed), 0);
        return grid;
    };
    // The same seed gives the same grid, turns included.
    EXPECT_EQ(drawn(7, true), drawn(7, true));
    // The loop compares card numbers place by place. So for the same seed, turning cards over must
    // not change which card each place gets.
    const TSpreadGrid upright = drawn(7, false);
    const TSpreadGrid turned = drawn(7, true);
    int reversedCount = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const std::optional<TCellCard> card = CellCard(turned.Cells[size_t(cell)].Text);
        if (!card)
            continue;
        EXPECT_EQ(card->Number, CellNumber(upright.Cells[size_t(cell)].Text).value_or(-1)) << cell;
        EXPECT_EQ(turned.Cells[size_t(cell)].Colour,
                  card->Reversed ? TCellColour::clWebOrange : TCellColour::clYellow);
        reversedCount += card->Reversed;
    }
    // Some of the 36 cards are reversed, but not all of them.
    EXPECT_GT(reversedCount, 0);
    EXPECT_LT(reversedCount, 36);
    // A reversed card laid beforehand is in the grid: it is not drawn again.
    TSpreadGrid laid = GridOf({{1, 1, "13r"}});
    // The other 35 places are card backs to be drawn, so drawing 13 again would duplicate the laid
    // card.
    for (int cell = 1; cell < 36; ++cell)
        laid.Cells[size_t(cell)].Text = QStringLiteral("0");
    std::mt19937_64 generator(3);
    EXPECT_EQ(DrawCards(laid, 36, generator, true), 0);
    for (int cell = 1; cell < 36; ++cell)
        EXPECT_NE(CellCard(laid.Cells[size_t(cell)].Text)->Number, 13) << cell;
}

// Over 20,000 draws of a three-card spread, each with a seed of its own, each place lies reversed
// about half the time: the counts of upright and reversed pass a chi-square goodness-of-fit test at
// the significance level 0.001 (one degree of freedom, critical value 10.828 from the table), and so
// do the four ways that two neighbouring places lie (three degrees of freedom, 16.266), which a
// turn that follows its neighbour fails.
TEST(ReversedCards, EachCardDrawnLiesReversedWithAChanceOfOneHalf) {
    constexpr int kDraws = 20000;
    TSpreadGrid shaped;
    FillZeros(shaped, 1, 3);
    std::array<int, 3> reversedAt{};
    std::array<int, 4> pairs{};
    for (int seed = 0; seed < kDraws; ++seed) {
        TSpreadGrid grid = shaped;
        // Multiplying by a prime spreads the seeds, so each draw starts from a generator state of
        // its own.
        std::mt19937_64 generator(std::uint64_t(seed) * 7919 + 11);
        ASSERT_EQ(DrawCards(grid, 78, generator, true), 0);
        std::array<bool, 3> turned{};
        for (size_t place = 0; place < 3; ++place) {
            const std::optional<TCellCard> card = CellCard(grid.Cells[place].Text);
            ASSERT_TRUE(card && card->Number >= 1 && card->Number <= 78);
            turned[place] = card->Reversed;
            reversedAt[place] += card->Reversed;
        }
        // The index 2 * first + second counts the four upright and reversed combinations of places
        // 1 and 2.
        ++pairs[size_t(turned[0]) * 2 + size_t(turned[1])];
    }
    for (size_t place = 0; place < 3; ++place) {
        const double expected = kDraws / 2.0;
        // These are the deviations from the expected 10,000 for each outcome. For example, 10,100
        // reversed gives deviations of -100 and 100, so the statistic is 20,000 / 10,000 = 2, well
        // under the limit.
        const double up = kDraws - reversedAt[place] - expected;
        const double down = reversedAt[place] - expected;
        EXPECT_LT((up * up + down * down) / expected, 10.828) << "place " << place + 1;
    }
    double chiSquare = 0;
    for (int count : pairs) {
        // Each of the four combinations expects 5,000 draws.
        const double d = count - kDraws / 4.0;
        chiSquare += d * d / (kDraws / 4.0);
    }
    EXPECT_LT(chiSquare, 16.266);
}

TEST(ReversedCards, TheCommandLineDrawTurnsCardsOverWithReversed) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The header names the kind, so the arguments give no --kind. The ten card backs in the single
    // row are the places to draw.
    file.write("# kind: cards-names\n0 0 0 0 0 0 0 0 0 0\n");
    file.close();
    const QStringList args = {"--grid", path, "--draw", "--reversed",
                              "--seed", "99", "--time", "2024-03-05T09:07:03"};
    const TReversedRun first = RunReversed(TarotEdition(), args);
    ASSERT_EQ(first.Status, 0) << first.Err.toStdString();
    // A second run with the same arguments must print the same bytes.
    EXPECT_EQ(RunReversed(TarotEdition(), args).Out, first.Out);
    TSpreadGrid grid;
    FillZeros(grid, 1, 10);
    std::mt19937_64 generator(99);
    // Drawing the same ten places with the same seed here must give exactly what the command line
    // printed.
    DrawCards(grid, 78, generator, true);
    EXPECT_EQ(first.Out, SpreadCode(grid, TarotEdition(), kCardsNames, ExampleTime()).Text.toUtf8());
    EXPECT_TRUE(first.Out.contains(kTurned.toUtf8())) << first.Out.toStdString();
    // Without --reversed the same seed draws the same cards, all upright.
    const TReversedRun plain = RunReversed(TarotEdition(), {"--grid", path, "--draw", "--seed", "99"});
    // Without --reversed, no picture is turned.
    EXPECT_FALSE(plain.Out.contains("rotate(180deg)"));

    const TReversedRun alone = RunReversed(TarotEdition(), {"--kind", "cards-names", "--reversed"});
    // --reversed without --draw is a usage error with status 2, and nothing is printed to the
    // output.
    EXPECT_EQ(alone.Status, 2);
    EXPECT_TRUE(alone.Out.isEmpty());
    EXPECT_TRUE(alone.Err.contains("--reversed turns the cards drawn over; use it with --draw"))
        << alone.Err.toStdString();
}
