/*
 * Tests ExportFileName. The name is the opened file's base name, with only the last suffix dropped
 * and characters some desktops refuse removed. For a pasted page it is at most four words of the
 * shown heading that contain a letter, and "legging" when nothing is left. A hyphen, the given day
 * as YYYY-MM-DD and the suffix follow.
 */
#include "viewer/core/ExportName.h"

#include "viewer/core/ColourSchemes.h"
#include "viewer/core/TextRules.h"

#include "tests/shared/QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

// A fixed day, so every expected name ends in 2026-12-17.
const QDate kDay(2026, 12, 17);

// A generator's fragment in the head and body line that the viewer shows it in.
QString Shown(const QString& fragment) {
    return BodyLineText(fragment, kHeadText, ColourScheme(1).BodyLine).Text;
}

// One export case: an empty DocumentFileName stands for a pasted page, which is named from
// PageText.
struct TExportNameCase {
    const char* What;
    QString DocumentFileName;
    QString PageText;
    QString Suffix;
    QString Expected;
};

} // namespace

TEST(ExportName, NamesThePageAfterItsFileOrItsHeadingWithTheDay) {
    // The tarot heading "Tarotkaarten / Legging: 5-3-2024 / 9:7:3" gives the words Tarotkaarten
    // and Legging. The dates and times have no letter and are dropped.
    const QString tarot =
        Shown(QStringLiteral("<br>Tarotkaarten / Legging: 5-3-2024 / 9:7:3<br>\r\n<br>\r\n&nbsp<img "
                             "src=\"tar/taro1/01.jpg\"><br>\r\n"));
    // "Één kaart: Lenormand Grand Tableau + numrs." keeps its first four words, accents included.
    // A file name made only of refused characters falls back to "legging", even when the page has
    // a heading.
    const TExportNameCase cases[] = {
        {"an opened page: its own name", QStringLiteral("/home/u/leggingen/grand-tableau.htm"), tarot,
         QStringLiteral("pdf"), QStringLiteral("grand-tableau-2026-12-17.pdf")},
        {"only the last suffix goes", QStringLiteral("/home/u/week.1.html"), tarot, QStringLiteral("png"),
         QStringLiteral("week.1-2026-12-17.png")},
        {"a pasted page: the heading's words with a letter",
         {},
         tarot,
         QStringLiteral("pdf"),
         QStringLiteral("Tarotkaarten-Legging-2026-12-17.pdf")},
        {"at most four words, letters of any language",
         {},
         Shown(QStringLiteral("<p>Één kaart: Lenormand Grand Tableau + numrs.</p>")),
         QStringLiteral("png"),
         QStringLiteral("Één-kaart-Lenormand-Grand-2026-12-17.png")},
        {"a page without text",
         {},
         Shown(QStringLiteral("<img src=\"len/leno1/01.jpg\">")),
         QStringLiteral("pdf"),
         QStringLiteral("legging-2026-12-17.pdf")},
        {"a heading of numbers only",
         {},
         QStringLiteral("<p>5-3-2024 9:7:3</p>"),
         QStringLiteral("pdf"),
         QStringLiteral("legging-2026-12-17.pdf")},
        {"an empty page", {}, {}, QStringLiteral("png"), QStringLiteral("legging-2026-12-17.png")},
        {"a file name with characters other desktops refuse",
         QStringLiteral("/tmp/a:b*c?\"d<e>f|g\x01.htm"),
         {},
         QStringLiteral("pdf"),
         QStringLiteral("abcdefg-2026-12-17.pdf")},
        {"a file name of such characters only", QStringLiteral("/tmp/::.htm"), tarot, QStringLiteral("pdf"),
         QStringLiteral("legging-2026-12-17.pdf")},
    };
    for (const TExportNameCase& c : cases)
        EXPECT_EQ(ExportFileName(c.DocumentFileName, c.PageText, kDay, c.Suffix), c.Expected) << c.What;
}

TEST(ExportName, TheDayIsTheDayGiven) {
    // Month and day are zero-padded to two digits, so 5 March 2024 gives 2024-03-05.
    EXPECT_EQ(ExportFileName(QStringLiteral("/x/a.htm"), {}, QDate(2024, 3, 5), QStringLiteral("pdf")),
              QStringLiteral("a-2024-03-05.pdf"));
}
