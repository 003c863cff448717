/*
 * Checks how text is made fit for a message. QuotedText and EscapedText write control, direction
 * and line-separator characters by their code. Text that is too long is cut and its full length
 * stated. ShownBytes shows bytes that are not valid UTF-8 by value and decodes the rest.
 */
#include "common/text/MessageText.h"

#include <gtest/gtest.h>

TEST(MessageText, ControlCharactersAreEscaped) {
    EXPECT_EQ(QuotedText(u"\x1b[31mIN\x07.htm"), QStringLiteral("'\\x1b[31mIN\\x07.htm'"));
    EXPECT_EQ(EscapedText(u"a\u202Eb\u0085c\u2028"), QStringLiteral("a\\u202eb\\u0085c\\u2028"));
    EXPECT_EQ(QuotedText(QString(30, u'x')),
              QStringLiteral("'xxxxxxxxxxxxxxxxxxxxxxxx...' (cut, 30 characters in all)"));
}

TEST(MessageText, BytesThatAreNoUtf8AreShownByValue) {
    EXPECT_EQ(ShownBytes("\xff.htm"), QStringLiteral("\\xff.htm"));
    EXPECT_EQ(ShownBytes("caf\xC3\xA9\x1b"), QStringLiteral("caf\u00E9\\x1b"));
    EXPECT_EQ(ShownBytes("\xC0\xAF"), QStringLiteral("\\xc0\\xaf")); // overlong
}
