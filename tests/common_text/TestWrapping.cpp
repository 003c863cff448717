#include "common/text/Wrapping.h"

#include "tests/shared/QStringPrinting.h"

#include <gtest/gtest.h>

TEST(Wrapping, BreaksAtTheLastBlankThatFits) {
    struct TCase {
        QString Text;
        qsizetype Width;
        qsizetype Indent;
        QString Lines;
    };
    const TCase cases[] = {
        {QString(), 20, 2, QString()},
        {QStringLiteral("   "), 20, 2, QString()},
        {QStringLiteral("een"), 20, 2, QStringLiteral("  een\n")},
        // A line of exactly the width stays whole; one character more goes to the next line.
        {QStringLiteral("aaaa bbbb cccc"), 16, 2, QStringLiteral("  aaaa bbbb cccc\n")},
        {QStringLiteral("aaaa bbbb cccc"), 15, 2, QStringLiteral("  aaaa bbbb\n  cccc\n")},
        // Runs of blanks count as one; the indent counts in the width.
        {QStringLiteral("aa   bb  cc dd"), 9, 4, QStringLiteral("    aa bb\n    cc dd\n")},
        // A word longer than a line is not cut.
        {QStringLiteral("a abcdefghij b"), 6, 2, QStringLiteral("  a\n  abcdefghij\n  b\n")},
        {QStringLiteral("geen inspringing"), 8, 0, QStringLiteral("geen\ninspringing\n")},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Wrapped(c.Text, c.Width, c.Indent), c.Lines) << c.Text.toStdString() << " " << c.Width;
}
