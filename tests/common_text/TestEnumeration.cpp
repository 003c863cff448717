/*
 * Checks that Enumerated joins names into a sentence, with a comma between each pair except the
 * last, where LastJoin goes. An empty list gives an empty string and a single name stands alone.
 */
#include "common/text/Enumeration.h"

#include "tests/shared/QStringPrinting.h"

#include <gtest/gtest.h>

TEST(Enumeration, ListsAsASentenceNamesThem) {
    struct TCase {
        QStringList Items;
        QStringView LastJoin;
        QString Sentence;
    };
    // In the last case the empty middle name still takes its comma: "x, y" + ", " + "" + " en " +
    // "z" gives two blanks before "en".
    const TCase cases[] = {
        {{}, u" en ", QString()},
        {{QStringLiteral("Ludaven")}, u" en ", QStringLiteral("Ludaven")},
        {{QStringLiteral("Ludaven"), QStringLiteral("Miravox")},
         u" en ",
         QStringLiteral("Ludaven en Miravox")},
        {{QStringLiteral("Ludaven"), QStringLiteral("Miravox"), QStringLiteral("Corbalin")},
         u" en ",
         QStringLiteral("Ludaven, Miravox en Corbalin")},
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
         u" or ",
         QStringLiteral("a, b, c or d")},
        // Names keep what they hold, a comma or an empty name included.
        {{QStringLiteral("x, y"), QString(), QStringLiteral("z")}, u" en ", QStringLiteral("x, y,  en z")},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Enumerated(c.Items, c.LastJoin), c.Sentence) << c.Items.join(u'|').toStdString();
}
