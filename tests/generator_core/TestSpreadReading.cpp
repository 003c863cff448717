/*
 * Tests ReadSpreadReading with bytes in memory and with a device whose reads fail, and tests
 * ReadSpreadReadingFile with real files in a temporary folder. ReadBytes wraps each literal in a
 * QBuffer, so every case is a plain byte string. Grid lines fill cells in row order, twelve to a
 * row, and "." leaves a cell empty. For example, ". 5" on the second grid line puts "5" in cell
 * 13, which is 1 × 12 + 1. Each fault case first reads a good file, then checks that the failed
 * read left that reading's grid and kind as they were. Error texts are checked through
 * TSpreadFileError::At, which puts a file name before "line:column: message", in English by
 * default and in Dutch on request.
 */
#include "tests/generator_core/Helpers.h"

#include "editions/lenormand/LenormandEdition.h"
#include "editions/tarot/TarotEdition.h"
#include "editions/tarot/TwelveHouses.h"
#include "generator/core/CommonKinds.h"
#include "generator/core/SpreadReading.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {
// A device whose every read fails, as a disk that cannot be read.
class TFailingDevice : public QIODevice {
public:
    // Opening in the constructor hands the reader an open device, so the failure comes from
    // readData and not from a closed device.
    TFailingDevice() { open(QIODevice::ReadOnly); }

protected:
    // Returning -1 is how QIODevice reports a failed read. The error string set here is the one
    // the test later expects to find still on the device.
    qint64 readData(char*, qint64) override {
        setErrorString(QStringLiteral("Input/output error"));
        return -1;
    }
    // The device is only opened read-only, but writes are refused as well.
    qint64 writeData(const char*, qint64) override { return -1; }
};

TReadingResult ReadBytes(const QByteArray& bytes, const TEdition& edition, TSpreadReading& reading,
                         TSpreadFileError& error) {
    // The buffer lives only for this call, so ReadSpreadReading must do all its reading before it
    // returns. The results go into the caller's reading and error objects.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadSpreadReading(buffer, edition, reading, error);
}

// The reading from a device: grid, notes and the kind's item, or where the file is wrong.
TEST(SpreadReading, ReadsGridAndKind) {
    TSpreadReading reading;
    TSpreadFileError error;
    ASSERT_EQ(
        ReadBytes("# program: Miravox\n# kind: twelve-houses\n0 78\n. 5\n", TarotEdition(), reading, error),
        TReadingResult::Read);
    ASSERT_NE(reading.Item, nullptr);
    EXPECT_EQ(reading.Item->Kind, kTwelveHouses);
    EXPECT_EQ(reading.Notes.Program, "Miravox");
    EXPECT_EQ(reading.Notes.KindLine, 2);
    EXPECT_EQ(reading.Grid.Cells[0].Text, "0");
    EXPECT_EQ(reading.Grid.Cells[1].Text, "78");
    EXPECT_EQ(reading.Grid.Cells[13].Text, "5");

    TSpreadReading plain;
    // A file of grid lines only: it still reads, with a null Item.
    ASSERT_EQ(ReadBytes("1 2\n", LenormandEdition(), plain, error), TReadingResult::Read);
    EXPECT_EQ(plain.Item, nullptr) << "a file without a kind note names no kind";
    EXPECT_EQ(plain.Grid.Cells[1].Text, "2");
}

TEST(SpreadReading, AnUnknownKindKeepsTheGridAndPointsAtTheNote) {
    TSpreadReading reading;
    TSpreadFileError error;
    // Twelve houses is a kind of Miravox, not of Corbalin.
    ASSERT_EQ(ReadBytes("1 2\n\n# kind: twelve-houses\n", LenormandEdition(), reading, error),
              TReadingResult::UnknownKind);
    EXPECT_EQ(reading.Item, nullptr);
    EXPECT_EQ(reading.Grid.Cells[1].Text, "2");
    EXPECT_EQ(reading.Notes.Kind, "twelve-houses");
    // At puts the file name it is given in front of the position, here "f".
    EXPECT_EQ(error.At("f").toStdString(), "f:3:1: unknown kind 'twelve-houses'");
    EXPECT_EQ(error.At("f", TLanguage::Dutch).toStdString(), "f:3:1: onbekende soort code 'twelve-houses'");
}

TEST(SpreadReading, AFaultLeavesTheReadingAsItWas) {
    TSpreadReading reading;
    TSpreadFileError error;
    // A good read first, kept in `before`, as the baseline that every failed read below must leave
    // in place.
    ASSERT_EQ(ReadBytes("# kind: cards-table\n5\n", LenormandEdition(), reading, error),
              TReadingResult::Read);
    const TSpreadReading before = reading;
    struct TCase {
        QByteArray Bytes;
        TReadingResult Result;
        const char* At;
    };
    // Columns are 1-based byte positions. In "1 37" the bad number starts at column 3. The long
    // line has one byte more than kMaxSpreadLineBytes, and the fault points at byte 4097. In the
    // second case a bad card number is reported as Wrong even though the kind is also unknown to
    // this edition.
    const std::vector<TCase> cases = {
        {"1 37\n", TReadingResult::Wrong, "f:1:3: card 37 is above the highest card 36"},
        {"# kind: twelve-houses\n1 x\n", TReadingResult::Wrong, "f:2:3: 'x' is not a card number"},
        {QByteArray(kMaxSpreadLineBytes + 1, '1'), TReadingResult::Wrong,
         "f:1:4097: the line is longer than 4096 bytes"},
    };
    for (const TCase& c : cases) {
        // The same error object is used again for every case, so At must show the latest call's
        // fault.
        EXPECT_EQ(ReadBytes(c.Bytes, LenormandEdition(), reading, error), c.Result) << c.At;
        EXPECT_EQ(error.At("f").toStdString(), c.At);
        // Both the grid and the item must be unchanged, so a failed read writes nothing into the
        // reading.
        EXPECT_TRUE(reading.Grid == before.Grid);
        EXPECT_EQ(reading.Item, before.Item);
    }
    TFailingDevice failing;
    // A failing device gives Unreadable rather than Wrong, and the device keeps its own error
    // string.
    EXPECT_EQ(ReadSpreadReading(failing, LenormandEdition(), reading, error), TReadingResult::Unreadable);
    EXPECT_EQ(failing.errorString(), "Input/output error");
    EXPECT_TRUE(reading.Grid == before.Grid);
}

// The window's door: the same reading by a file's name, each fault in Dutch with the file's name.
TEST(SpreadReading, TheWindowReadsAFileByName) {
    // The temporary folder and the file in it are removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath("legging.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# kind: cards-table\n7 0\n");
    file.close();
    TSpreadReading reading;
    QString error;
    // The file-name form returns a bool and puts a finished message into a QString instead of
    // returning a result code.
    ASSERT_TRUE(ReadSpreadReadingFile(path, LenormandEdition(), reading, error)) << error.toStdString();
    ASSERT_NE(reading.Item, nullptr);
    EXPECT_EQ(reading.Item->Kind, kCardsTable);
    EXPECT_EQ(reading.Grid.Cells[0].Text, "7");

    // Truncate drops the earlier contents before the new file is written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("3\n# kind: year-overview\n");
    file.close();
    const TSpreadReading before = reading;
    EXPECT_FALSE(ReadSpreadReadingFile(path, TarotEdition(), reading, error));
    EXPECT_EQ(error, QDir::toNativeSeparators(path) + ":2:1: onbekende soort code 'year-overview'");
    EXPECT_TRUE(reading.Grid == before.Grid);
    EXPECT_EQ(reading.Item, before.Item);

    // For a missing file only the prefix of the message is fixed: the path, then ": ". The
    // system's reason that follows is not checked.
    EXPECT_FALSE(ReadSpreadReadingFile(dir.filePath("missing.txt"), TarotEdition(), reading, error));
    EXPECT_TRUE(error.startsWith(QDir::toNativeSeparators(dir.filePath("missing.txt")) + ": "))
        << error.toStdString();
}
} // namespace
