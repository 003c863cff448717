/*
 * Checks ParseSpreadFile and TSpreadReader, which read a text spread file into a TSpreadGrid
 * against a highest card number, and TSpreadFileError, which places a failure by 1-based line and
 * column and words it in English or Dutch. Lines are rows, and numbers or dots separated by
 * whitespace are cells; lines that start with # are notes. TSpreadReader takes the bytes through
 * Add in slices of any size and answers in Finish, and it must agree with ParseSpreadFile on every
 * input. The tests also fix the line and file limits, the escaping of control characters in
 * messages, and that a failed read leaves the grid unchanged.
 */
#include "tests/generator_core/Helpers.h"

#include "generator/core/SpreadFile.h"

#include <gtest/gtest.h>

namespace {
// A file's bytes and what a read of them says: where (1-based line and column) and why.
struct TWhereAndWhy {
    QByteArray text;
    int line, column;
    // says is text that the message must contain, or in LimitsOnTheFileAndOnALine must begin with.
    const char* says;
};
} // namespace

TEST(SpreadFile, ReadsRowsCellsAndDots) {
    TSpreadGrid grid;
    TSpreadFileError error;
    // Rows end in LF or CR LF, and spaces and tabs, even doubled, separate cells. A dot leaves a
    // cell empty. Cells get the colours that ValidateCells gives: yellow for a card and money
    // green for a back.
    ASSERT_TRUE(ParseSpreadFile("1 0 . 2\r\n\n\t. 05  00\n", 36, grid, error));
    EXPECT_EQ(grid.Cells[0], (TCell{QStringLiteral("1"), TCellColour::clYellow}));
    EXPECT_EQ(grid.Cells[1], (TCell{QStringLiteral("0"), TCellColour::clMoneyGreen}));
    EXPECT_EQ(grid.Cells[2], TCell{});
    EXPECT_EQ(grid.Cells[3].Text, QStringLiteral("2"));
    EXPECT_EQ(grid.Cells[12], TCell{}) << "an empty line is an empty row";
    EXPECT_EQ(grid.Cells[24], TCell{});
    EXPECT_EQ(grid.Cells[25].Text, QStringLiteral("05"));
    EXPECT_EQ(grid.Cells[26].Text, QStringLiteral("00"));
    for (int i = 27; i < kCellCount; ++i)
        EXPECT_EQ(grid.Cells[i], TCell{}) << i;
}

TEST(SpreadFile, FullGridAndByteOrderMark) {
    // A UTF-8 byte order mark before the first line is skipped.
    QByteArray text = "\xEF\xBB\xBF";
    for (int row = 0; row < 12; ++row) {
        for (int column = 0; column < 12; ++column)
            text += QByteArray::number((row * 12 + column) % 53) + (column < 11 ? " " : "");
        text += "\n";
    }
    text += "   \n"; // trailing blank lines are no rows
    TSpreadGrid grid;
    TSpreadFileError error;
    ASSERT_TRUE(ParseSpreadFile(text, 52, grid, error)) << error.Message.toStdString();
    EXPECT_EQ(grid.Cells[143].Text, QString::number(143 % 53));
    EXPECT_EQ(grid.Cells[0].Text, QStringLiteral("0"));
}

TEST(SpreadFile, ErrorsSayWhereAndWhy) {
    // Columns count characters from 1: in the thirteen-cell line, 9*2 + 3*3 = 27 characters come
    // before the 13, which stands at column 28. A sign, even +, and a comma both make a cell not a
    // card number.
    const TWhereAndWhy cases[] = {
        {"1 2 x\n", 1, 5, "'x' is not a card number"},
        {"1\n 3a\n", 2, 2, "'3a' is not a card number"},
        {"37\n", 1, 1, "above the highest card 36"},
        {". -5\n", 1, 3, "negative"},
        {"005\n", 1, 1, "more than two digits"},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13\n", 1, 28, "more than 12 cells"},
        {QByteArray("\n").repeated(12) + "1\n", 13, 1, "more than 12 lines"},
        {"1 2\n3 \xC3\x28\n", 2, 3, "invalid UTF-8"},
        {"\xFF", 1, 1, "invalid UTF-8"},
        {"1 +2\n", 1, 3, "not a card number"},
        {"1,2\n", 1, 1, "not a card number"},
    };
    for (const auto& c : cases) {
        // Cell 0 already holds 9, so a read that changed the grid before it failed would show
        // here.
        TSpreadGrid grid = GridOf({{1, 1, "9"}});
        const TSpreadGrid before = grid;
        TSpreadFileError error;
        EXPECT_FALSE(ParseSpreadFile(c.text, 36, grid, error)) << c.text.toStdString();
        EXPECT_EQ(error.Line, c.line) << c.text.toStdString();
        EXPECT_EQ(error.Column, c.column) << c.text.toStdString();
        EXPECT_TRUE(error.Message.contains(QLatin1String(c.says))) << error.Message.toStdString();
        EXPECT_EQ(grid, before) << "a failed read leaves the grid as it was";
    }
}

namespace {
struct TResult {
    bool Ok = false;
    TSpreadGrid Grid;
    TSpreadFileError Error;
};

// maxCard defaults to 36, the highest card that the messages below name.
TResult Parse(const QByteArray& bytes, int maxCard = 36) {
    TResult r;
    r.Ok = ParseSpreadFile(bytes, maxCard, r.Grid, r.Error);
    return r;
}

// Whether a message could steer a terminal: a control character or an invisible format character.
bool HoldsControl(const QString& message) {
    // C0 controls below 0x20, DEL and C1 from 0x7F to 0x9F, and Unicode format characters all
    // count.
    for (QChar c : message)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F) ||
            c.category() == QChar::Other_Format)
            return true;
    return false;
}
} // namespace

// The reader takes a file in pieces of any size; the pieces must decide nothing.
TEST(SpreadFile, AnErrorIsSaidAtItsFileLineAndColumn) {
    EXPECT_EQ(
        (TSpreadFileError{2, 7, QStringLiteral("'x' is not a card number")}.At(QStringLiteral("a.txt"))),
        QStringLiteral("a.txt:2:7: 'x' is not a card number"));
    // A file's name is shown as it is, even where it looks like a place of the pattern.
    EXPECT_EQ((TSpreadFileError{3, 1, QStringLiteral("card %1")}.At(QStringLiteral("50%2 %1.txt"))),
              QStringLiteral("50%2 %1.txt:3:1: card %1"));
}

TEST(SpreadFile, PiecesOfAnySizeGiveTheSameAnswer) {
    // Each input has a boundary that a slice can split: a CR LF, a byte order mark at the start or
    // inside a later line, valid and invalid UTF-8 sequences, a line exactly at the limit, or a
    // run of NUL bytes.
    const QByteArray inputs[] = {
        "1 0 . 2\r\n\n\t. 05  00\n",
        "\xEF\xBB\xBF"
        "1 2\n",
        "\xEF\xBB\xBF",
        "1\n\xEF\xBB\xBF"
        "2 \xFF\n",
        "1 x\n\xC3\x28\n",
        "1 2\r",
        QByteArray(kMaxSpreadLineBytes, ' ') + "\r\n1",
        QByteArray(kMaxSpreadLineBytes, ' ') + "\r1",
        QByteArray(5000, '\0'),
    };
    for (const QByteArray& input : inputs) {
        const TResult whole = Parse(input);
        for (qsizetype piece : {1, 2, 3, 7, 4096}) {
            // A fresh reader is made for each slicing; Add takes the slices in order, and then
            // Finish gives the answer.
            TSpreadReader reader(36);
            for (qsizetype at = 0; at < input.size(); at += piece)
                reader.Add(QByteArrayView(input).sliced(at, qMin(piece, input.size() - at)));
            TResult r;
            r.Ok = reader.Finish(r.Grid, r.Error);
            EXPECT_EQ(r.Ok, whole.Ok) << piece;
            EXPECT_EQ(r.Grid, whole.Grid) << piece;
            EXPECT_EQ(r.Error.Line, whole.Error.Line) << piece;
            EXPECT_EQ(r.Error.Column, whole.Error.Column) << piece;
            EXPECT_EQ(r.Error.Message, whole.Error.Message) << piece;
        }
    }
}

TEST(SpreadFile, LimitsOnTheFileAndOnALine) {
    // A line may hold 4096 bytes. Its CR LF end is not counted, but a lone CR is, so 4096 spaces
    // and a CR fail at column 4097. If the byte past the limit is the second byte of a two-byte
    // character, the column is that character's, here 4096.
    const QByteArray longNumber(4000, '1');
    // Line 0: the file is read.
    const TWhereAndWhy cases[] = {
        {QByteArray(kMaxSpreadLineBytes - 1, ' ') + "1\n", 0, 0, ""},
        {QByteArray(kMaxSpreadLineBytes - 1, ' ') + "1\r\n", 0, 0,
         "a CR LF line break is no part of the line"},
        {QByteArray(kMaxSpreadLineBytes, ' ') + "1", 1, kMaxSpreadLineBytes + 1,
         "the line is longer than 4096 bytes"},
        {QByteArray(kMaxSpreadLineBytes, ' ') + "\r1", 1, kMaxSpreadLineBytes + 1, "the line is longer"},
        {"1\n" + QByteArray(6000, '\0'), 2, kMaxSpreadLineBytes + 1, "the line is longer"},
        // The byte past the limit is the second of "é": the column is that of the "é".
        {QByteArray(kMaxSpreadLineBytes - 1, ' ') + "\xC3\xA9", 1, kMaxSpreadLineBytes, "the line is longer"},
        {"1" + QByteArray(kMaxSpreadFileBytes - 1, '\n'), 0, 0, ""},
        {"1" + QByteArray(kMaxSpreadFileBytes, '\n'), kMaxSpreadFileBytes, 1,
         "the file is longer than 1048576 bytes"},
        // A crossed limit comes before every fault of the content.
        {"x \xFF\n" + QByteArray(5000, 'y'), 2, kMaxSpreadLineBytes + 1, "the line is longer"},
        // A number, however long, is quoted in a short piece.
        {longNumber, 1, 1,
         "'111111111111111111111111...' (cut, 4000 characters in all) has more than two digits"},
    };
    for (const auto& c : cases) {
        const TResult r = Parse(c.text);
        EXPECT_EQ(r.Ok, c.line == 0) << c.says << r.Error.Message.toStdString();
        EXPECT_EQ(r.Error.Line, c.line) << c.says;
        EXPECT_EQ(r.Error.Column, c.column) << c.says;
        // Only failures have a message to check, and it must start with the given text.
        if (c.line) {
            EXPECT_TRUE(r.Error.Message.startsWith(QString::fromUtf8(c.says)))
                << r.Error.Message.toStdString();
        }
    }
    EXPECT_EQ(Parse(QByteArray(kMaxSpreadLineBytes - 1, ' ') + "1\n").Grid.Cells[0].Text,
              QStringLiteral("1"));
}

// Every character that could steer a terminal is written out, not passed on.
TEST(SpreadFile, MessagesEscapeControlCharacters) {
    const struct {
        QByteArray text;
        const char* says;
    } cases[] = {
        {"\x1B]0;owned\x07\x1B[2J", "'\\x1b]0;owned\\x07\\x1b[2J' is not a card number"},
        {"1\r2", "'1\\x0d2' is not a card number"},
        {QByteArray("1\0002", 3), "'1\\x002' is not a card number"},
        {"\x7F\xC2\x9B", "'\\x7f\\u009b' is not a card number"},
        {"\xE2\x80\xAE"
         "12",
         "'\\u202e12' is not a card number"},
        {"9\xE2\x80\xA8", "'9\\u2028' is not a card number"},
        {"-\x1B" + QByteArray(40, '5'),
         "'-\\x1b5555555555555555555555...' (cut, 42 characters in all) is not a card number"},
    };
    for (const auto& c : cases) {
        const TResult r = Parse(c.text);
        ASSERT_FALSE(r.Ok) << c.says;
        EXPECT_EQ(r.Error.Message, QString::fromUtf8(c.says));
        EXPECT_FALSE(HoldsControl(r.Error.Message)) << c.says;
    }
}

// A column counts the characters that the user sees; a mark inside the file is one of them.
TEST(SpreadFile, ColumnsCountCharactersAsSeen) {
    // At the start of the file a byte order mark takes no column. At the start of a later line it
    // is a character: it moves the bad byte to column 4, and inside a cell it makes the cell not a
    // number. A letter with a combining mark, a four-byte character and a tab each take one
    // column, so after é, tab, é, space, 1 and space the bad byte is seventh.
    const TWhereAndWhy cases[] = {
        {"1\n\xEF\xBB\xBF"
         "2 \xFF\n",
         2, 4, "invalid UTF-8"},
        {"\xEF\xBB\xBF"
         "2 \xFF\n",
         1, 3, "invalid UTF-8"},
        {"1\n\xEF\xBB\xBF"
         "2\n",
         2, 1, "'\\ufeff2' is not a card number"},
        {"e\xCC\x81 \xFF", 1, 3, "invalid UTF-8"},
        {"\xF0\x9F\x82\xA1 \xC0", 1, 3, "invalid UTF-8"},
        {"\xC3\xA9\t\xC3\xA9 1 \xFF", 1, 7, "invalid UTF-8"},
        {"\xF0\x9F\x82\xA1", 1, 1, "'\xF0\x9F\x82\xA1' is not a card number"},
    };
    for (const auto& c : cases) {
        const TResult r = Parse(c.text);
        ASSERT_FALSE(r.Ok) << c.says;
        EXPECT_EQ(r.Error.Line, c.line) << c.says;
        EXPECT_EQ(r.Error.Column, c.column) << c.says;
        // A printable four-byte character is quoted without escaping.
        EXPECT_EQ(r.Error.Message, QString::fromUtf8(c.says));
    }
}

TEST(SpreadFile, CommentLinesAreNoRowsAndKeepTheirLineNumbers) {
    TSpreadGrid grid;
    TSpreadFileError error;
    TSpreadFileNotes notes;
    // Lines that start with #, after optional spaces, are notes and not rows, so "1 2" and ". 3"
    // become rows 1 and 2. Notes are read as key: value with the spaces trimmed. Other keys are
    // ignored, and a later kind does not replace the first.
    ASSERT_TRUE(
        ParseSpreadFile("# program: Miravox\n  # kind: twelve-houses\n1 2\n#  time:2024-03-05T09:07:03\n"
                        "# kind: cards-table\n# a word of the reader: 0 0 0\n. 3\n",
                        78, grid, error, &notes));
    // ValidateCells colours the expected cells, so the comparison covers colours as well as text.
    EXPECT_EQ(grid, [] {
        TSpreadGrid expected = GridOf({{1, 1, "1"}, {1, 2, "2"}, {2, 2, "3"}});
        ValidateCells(expected, 78);
        return expected;
    }());
    EXPECT_EQ(notes.Program, QStringLiteral("Miravox"));
    EXPECT_EQ(notes.Kind, QStringLiteral("twelve-houses")) << "the first kind counts";
    // This is the file line of the kept kind note, counting comment lines.
    EXPECT_EQ(notes.KindLine, 2);
    EXPECT_EQ(notes.Time, QStringLiteral("2024-03-05T09:07:03"));

    // A wrong cell below comments is told at its line in the file.
    ASSERT_FALSE(ParseSpreadFile("# kind: cards-table\n\n1 x\n", 78, grid, error));
    EXPECT_EQ(error.Line, 3);
    EXPECT_EQ(error.Column, 3);
    // Twelve rows fill the grid whatever comments stand between them; a thirteenth is refused.
    QByteArray twelve;
    for (int row = 0; row < 12; ++row)
        twelve += "# row\n1\n";
    EXPECT_TRUE(ParseSpreadFile(twelve, 78, grid, error));
    ASSERT_FALSE(ParseSpreadFile(twelve + "2\n", 78, grid, error));
    EXPECT_EQ(error.Line, 25);
    // A "#" after a cell is no comment.
    ASSERT_FALSE(ParseSpreadFile("1 #2\n", 78, grid, error));
    // The # belongs to the cell "#2", which starts at column 3.
    EXPECT_EQ(error.Column, 3);
}

// Every fault of a spread file is said in English for the command line and in Dutch for the
// windows, at the same place, with the same quote of the offending text.
TEST(SpreadFile, EveryFaultIsSaidInBothLanguages) {
    const struct {
        QByteArray text;
        const char* english;
        const char* dutch;
    } cases[] = {
        {"1 2\n3 37\n", "a.txt:2:3: card 37 is above the highest card 36",
         "a.txt:2:3: kaart 37 is hoger dan de hoogste kaart 36"},
        {"1 x\n", "a.txt:1:3: 'x' is not a card number", "a.txt:1:3: 'x' is geen kaartnummer"},
        {"-5\n", "a.txt:1:1: negative card number '-5'", "a.txt:1:1: negatief kaartnummer '-5'"},
        {"123\n", "a.txt:1:1: '123' has more than two digits",
         "a.txt:1:1: '123' heeft meer dan twee cijfers"},
        {QByteArray(30, '7'),
         "a.txt:1:1: '777777777777777777777777...' (cut, 30 characters in all) has more than two digits",
         "a.txt:1:1: '777777777777777777777777...' (afgekapt, 30 tekens in totaal) heeft meer dan twee "
         "cijfers"},
        {"1 \xFF\n", "a.txt:1:3: invalid UTF-8", "a.txt:1:3: ongeldige UTF-8"},
        {QByteArray(13, '\n').replace("\n", "1\n"), "a.txt:13:1: more than 12 lines",
         "a.txt:13:1: meer dan 12 regels"},
        {"1 1 1 1 1 1 1 1 1 1 1 1 1\n", "a.txt:1:25: more than 12 cells on a line",
         "a.txt:1:25: meer dan 12 cellen op een regel"},
        {QByteArray(kMaxSpreadLineBytes + 1, ' '), "a.txt:1:4097: the line is longer than 4096 bytes",
         "a.txt:1:4097: de regel is langer dan 4096 bytes"},
        {"1" + QByteArray(kMaxSpreadFileBytes, '\n'),
         "a.txt:1048576:1: the file is longer than 1048576 bytes",
         "a.txt:1048576:1: het bestand is langer dan 1048576 bytes"},
    };
    // At with no language gives English. The cut quote is the same in both languages: 24 of the 30
    // sevens. With thirteen ones, the last one stands at column 12*2 + 1 = 25.
    for (const auto& c : cases) {
        TSpreadGrid grid;
        TSpreadFileError error;
        ASSERT_FALSE(ParseSpreadFile(c.text, 36, grid, error)) << c.english;
        EXPECT_EQ(error.At(QStringLiteral("a.txt")), QString::fromUtf8(c.english));
        EXPECT_EQ(error.At(QStringLiteral("a.txt"), TLanguage::English), QString::fromUtf8(c.english));
        EXPECT_EQ(error.At(QStringLiteral("a.txt"), TLanguage::Dutch), QString::fromUtf8(c.dutch));
    }
}
