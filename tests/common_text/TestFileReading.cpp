/*
 * Tests the rules for reading a file a user names. ReadFileBytes reads up to a byte limit; on
 * refusal it returns a reason and leaves the caller's buffer as it was. RefusedSource accepts only
 * a regular file or a link to one, and RefusedSize applies the size limit alone. Utf8Size counts
 * UTF-8 bytes without encoding. An empty returned string means the read or the source is accepted.
 */
#include "tests/shared/QStringPrinting.h"
#include "tests/shared/TestFiles.h"

#include "common/text/FileReading.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

namespace {
// The assertion sits in a void helper because gtest's ASSERT macros may only return from a void
// function; a failed write ends this helper, not the calling test.
void WriteFileOrFail(const QString& name, const QByteArray& bytes) {
    ASSERT_TRUE(WriteBytes(name, bytes));
}
} // namespace

TEST(ReadFileBytes, ReadsAFileUpToTheLimit) {
    QTemporaryDir dir;
    const QString name = dir.filePath("a.htm");
    WriteFileOrFail(name, "12345");
    QByteArray bytes;
    // A file of exactly the limit's size is read, so the limit is inclusive.
    EXPECT_EQ(ReadFileBytes(name, bytes, 5), "");
    EXPECT_EQ(bytes, "12345");
}

TEST(ReadFileBytes, RefusesWhatItCannotReadAndLeavesTheBytes) {
    QTemporaryDir dir;
    const QString large = dir.filePath("large.htm");
    // The file is 3 MiB, so limits of 2 MiB and of 3 MiB minus one byte both refuse it, while the
    // exact 3 MiB below reads it.
    WriteFileOrFail(large, QByteArray(3 * 1024 * 1024, 'x'));
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
    // Both size refusals expect "2 MB". A limit of 3 MiB minus one byte is named as 2 MB, so the
    // message gives whole megabytes rounded down.
    const struct {
        QString Name;
        qint64 Limit;
        QString Reason;
    } cases[] = {
        {dir.filePath("missing"), kMaxTextFileBytes, ReadTexts::Missing()},
        {dir.path(), kMaxTextFileBytes, ReadTexts::NotAFile()},
        // A FIFO would keep the reader waiting for a writer.
        {fifo, kMaxTextFileBytes, ReadTexts::NotAFile()},
        {large, 2 * 1024 * 1024, QStringLiteral("Het bestand is groter dan 2 MB.")},
        {large, 3 * 1024 * 1024 - 1, QStringLiteral("Het bestand is groter dan 2 MB.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        // The buffer is filled beforehand so that each refusal can be seen to leave it untouched.
        QByteArray bytes = "kept";
        EXPECT_EQ(ReadFileBytes(c.Name, bytes, c.Limit), c.Reason);
        EXPECT_EQ(bytes, "kept");
    }
    QByteArray bytes;
    EXPECT_EQ(ReadFileBytes(large, bytes, 3 * 1024 * 1024), "");
    EXPECT_EQ(bytes.size(), 3 * 1024 * 1024);
}

TEST(ReadFileBytes, TheLimitOfTextFilesIs256MB) {
    EXPECT_EQ(ReadTexts::TooLarge(kMaxTextFileBytes), "Het bestand is groter dan 256 MB.");
}

// Only a regular file, or a link to one, is opened: the rule of every file a user names.
TEST(RefusedSource, OnlyARegularFileIsOpened) {
    QTemporaryDir dir;
    // Names are built as bytes from the encoded folder path, so that names which are not valid
    // UTF-8 can be made and judged.
    const QByteArray base = QFile::encodeName(dir.path());
    WriteFileOrFail(dir.filePath("plain.txt"), "1 2\n");
    ASSERT_EQ(mkfifo((base + "/fifo").constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("plain.txt"), dir.filePath("link-to-plain")));
    ASSERT_TRUE(QFile::link(dir.filePath("fifo"), dir.filePath("link-to-fifo")));
    // loop-a and loop-b link to each other, so resolving either never reaches a file. Like the
    // dangling link, it counts as missing.
    ASSERT_TRUE(QFile::link(dir.filePath("loop-a"), dir.filePath("loop-b")));
    ASSERT_TRUE(QFile::link(dir.filePath("loop-b"), dir.filePath("loop-a")));
    ASSERT_TRUE(QFile::link(dir.filePath("missing"), dir.filePath("dangling")));
    // A name that is not UTF-8 is judged by its bytes.
    ASSERT_EQ(mkfifo((base + "/\xFF.pipe").constData(), 0644), 0);
    {
        // The file is made under a plain name, then renamed with std::rename on raw bytes. This
        // gives a regular file whose name is not UTF-8.
        QFile odd(QFile::decodeName(base + "/x"));
        ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(std::rename((base + "/x").constData(), (base + "/\xFE.txt").constData()), 0);
    const struct {
        QByteArray Name;
        QString Refusal;
    } cases[] = {
        {base + "/plain.txt", ""},
        {base + "/link-to-plain", ""},
        {base + "/\xFE.txt", ""},
        {base + "/missing", ReadTexts::Missing()},
        {base + "/dangling", ReadTexts::Missing()},
        {base + "/loop-a", ReadTexts::Missing()},
        {"", ReadTexts::Missing()},
        {base, ReadTexts::NotAFile()},
        {base + "/fifo", ReadTexts::NotAFile()},
        {base + "/link-to-fifo", ReadTexts::NotAFile()},
        {base + "/\xFF.pipe", ReadTexts::NotAFile()},
        {"/dev/zero", ReadTexts::NotAFile()},
        {"/dev/null", ReadTexts::NotAFile()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        EXPECT_EQ(RefusedSource(c.Name), c.Refusal);
    }
    // By text as by bytes.
    EXPECT_EQ(RefusedSource(dir.filePath("fifo")), ReadTexts::NotAFile());
    // RefusedSource also takes a QString name and gives the same answers as for the byte names.
    EXPECT_EQ(RefusedSource(dir.filePath("plain.txt")), QString());
}

TEST(Utf8Size, CountsTheBytesTheTextHasInUtf8) {
    const QString cases[] = {
        QString(),
        QStringLiteral("plain <br>"),
        QStringLiteral("Crème brûlée"),
        QStringLiteral("€ ω ☉ 星"),
        QStringLiteral("𝄞 and 🂡"),
        QString(u'\u007F') + QChar(0x0080) + QChar(0x07FF) + QChar(0x0800) + QChar(0xFFFF),
        // Surrogates without their partner, at the end, in the middle, in the wrong order.
        QString(QChar(0xD834)),
        QString(QChar(0xDD1E)) + u'a',
        QString(QChar(0xDD1E)) + QChar(0xD834) + u'b',
    };
    for (const QString& text : cases) {
        SCOPED_TRACE(text.toStdString());
        // Each case is compared with QString::toUtf8, so unpaired surrogates must count exactly as
        // many bytes as toUtf8 writes for them.
        EXPECT_EQ(Utf8Size(text), text.toUtf8().size());
    }
}

TEST(RefusedSize, IsTheRuleOfTheFileLimit) {
    // Exactly kMaxTextFileBytes passes and one byte more is refused. The optional second argument
    // sets another limit with the same inclusive rule.
    EXPECT_EQ(RefusedSize(kMaxTextFileBytes), "");
    EXPECT_EQ(RefusedSize(kMaxTextFileBytes + 1), "Het bestand is groter dan 256 MB.");
    EXPECT_EQ(RefusedSize(5, 5), "");
    EXPECT_EQ(RefusedSize(6, 5), ReadTexts::TooLarge(5));
}
