/*
 * Tests how text files are read and written. DecodeText picks the encoding by byte order mark,
 * then valid UTF-8, then Windows-1252, and IsBinary flags a zero byte unless a UTF-16 mark
 * accounts for it. The two Windows-1252 encoders differ only for characters outside the code page,
 * and LinesText ends every line with CR LF.
 */
#include "tests/shared/QStringPrinting.h"

#include "common/text/LineEnds.h"
#include "common/text/TextDecoding.h"
#include "common/text/Windows1252.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

TEST(DecodeText, AByteOrderMarkDecidesAndIsDropped) {
    EXPECT_EQ(DecodeText(QByteArray("\xEF\xBB\xBF"
                                    "caf\xC3\xA9")),
              QStringLiteral("café"));
    // Lengths are given because UTF-16 bytes hold zeros, which would end a plain C string.
    EXPECT_EQ(DecodeText(QByteArray("\xFF\xFE"
                                    "a\0\xE9\0",
                                    6)),
              QStringLiteral("aé"));
    EXPECT_EQ(DecodeText(QByteArray("\xFE\xFF\0a\0\xE9", 6)), QStringLiteral("aé"));
}

TEST(DecodeText, ValidUtf8IsUtf8) {
    EXPECT_EQ(DecodeText(QByteArray("caf\xC3\xA9 \xE2\x82\xAC")), QStringLiteral("café €"));
    EXPECT_EQ(DecodeText(QByteArray()), QString());
}

TEST(DecodeText, AnythingElseIsWindows1252) {
    EXPECT_EQ(DecodeText(QByteArray("caf\xE9 \x80 \x93x\x94")), QStringLiteral("café € “x”"));
    // A UTF-8 sequence cut off at the end is no valid UTF-8.
    EXPECT_EQ(DecodeText(QByteArray("ab\xC3")), QStringLiteral("abÃ"));
    // An overlong form is no valid UTF-8 either.
    EXPECT_EQ(DecodeText(QByteArray("\xC0\xAF")), QStringLiteral("À¯"));
}

TEST(IsBinary, AZeroByteWithoutWideByteOrderMark) {
    EXPECT_TRUE(IsBinary(QByteArray("ab\0cd", 5)));
    // A UTF-8 mark does not excuse a zero byte; only the UTF-16 marks do.
    EXPECT_TRUE(IsBinary(QByteArray("\xEF\xBB\xBF"
                                    "a\0",
                                    5)));
    EXPECT_FALSE(IsBinary(QByteArray("\xFF\xFE"
                                     "a\0",
                                     4)));
    EXPECT_FALSE(IsBinary(QByteArray("plain text\r\n")));
}

TEST(EncodeWindows1252WithReferences, WritesTheCodePage) {
    EXPECT_EQ(EncodeWindows1252WithReferences(u"<p>café € “x” ß</p>\r\n"),
              QByteArray("<p>caf\xE9 \x80 \x93x\x94 \xDF</p>\r\n"));
}

TEST(EncodeWindows1252WithReferences, WritesAMissingCharacterAsANumericReference) {
    EXPECT_EQ(EncodeWindows1252WithReferences(u"Ω=1"), QByteArray("&#937;=1"));
    // A character beyond the basic plane becomes one reference to its code point, 128512, not one
    // reference per UTF-16 half.
    EXPECT_EQ(EncodeWindows1252WithReferences(QStringLiteral("a\U0001F600b")), QByteArray("a&#128512;b"));
    EXPECT_EQ(EncodeWindows1252WithReferences(u"ĀāĀ€"), QByteArray("&#256;&#257;&#256;\x80"));
}

TEST(EncodeWindows1252WithReferences, RoundTripsThroughDecoding) {
    const QString text = QStringLiteral("Ünïcödé € ‰ ™ œ Ÿ");
    // Every character here lies in the code page, so no references are written and decoding gives
    // the same text back.
    EXPECT_EQ(DecodeText(EncodeWindows1252WithReferences(text)), text);
}

// The generators' files: the code page as the converter writes it, one byte a character, no references.
TEST(EncodeWindows1252, WritesTheCodePageAsTheConverterDoes) {
    EXPECT_EQ(EncodeWindows1252(u"<p>café € “x” ß I De Magiër</p>\r\n"),
              QByteArray("<p>caf\xE9 \x80 \x93x\x94 \xDF I De Magi\xEBr</p>\r\n"));
    const QString missing = QStringLiteral("aΩb");
    // Qt's own windows-1252 encoder is the reference. It writes a missing character as a single
    // byte, not a reference, so three characters give three bytes.
    QStringEncoder converter("windows-1252");
    const QByteArray converted = converter.encode(missing);
    EXPECT_EQ(EncodeWindows1252(missing), converted);
    EXPECT_EQ(converted.size(), 3);
    EXPECT_FALSE(converted.contains("&#"));
}

TEST(LinesText, EndsEveryLineWithCrLf) {
    EXPECT_EQ(LinesText(u""), "");
    EXPECT_EQ(LinesText(u"a"), "a\r\n");
    EXPECT_EQ(LinesText(u"a\nb\n"), "a\r\nb\r\n");
    EXPECT_EQ(LinesText(u"a\r\n\r\nb"), "a\r\n\r\nb\r\n");
    // A lone CR, an LF and a CR LF each end one line, and a last line without an end still gets CR
    // LF.
    EXPECT_EQ(LinesText(u"a\rb\n\nc"), "a\r\nb\r\n\r\nc\r\n");
}
