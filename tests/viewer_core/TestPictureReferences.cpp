/*
 * Tests how picture paths are taken from page text. PictureReferencePath turns one attribute value
 * into a relative path, or empty when it names nothing of the page's own. PictureReferences scans
 * img src and background attributes, keeping each path once in order of first mention and ignoring
 * text that is not a tag.
 */
#include "viewer/core/PictureReferences.h"

#include "tests/viewer_core/Fakes.h"

#include <gtest/gtest.h>

// Values are trimmed, "." and doubled slashes folded, backslashes turned to slashes, percent and
// &amp; decoded, and query or fragment dropped; a leading ".." stays. A colon in the first segment
// reads as a scheme, so "pic:ture/01.jpg" gives nothing while "len/le:no1/01.jpg" is kept.
// Decoding comes before the absolute-path check, so "%2Fetc%2Fpasswd" is refused.
TEST(PictureReferences, AValueNamesARelativePathOrNothing) {
    const struct {
        const char16_t* Value;
        const char16_t* Path; // empty: no picture of the page's own
    } cases[] = {
        {u"len/leno3/25.jpg", u"len/leno3/25.jpg"},
        {u"  tar/taro1/01.jpg ", u"tar/taro1/01.jpg"},
        {u"./len//leno1/./02.jpg", u"len/leno1/02.jpg"},
        {u"len\\leno1\\03.jpg", u"len/leno1/03.jpg"},
        {u"my%20deck/01.jpg", u"my deck/01.jpg"},
        {u"a&amp;b/01.jpg", u"a&b/01.jpg"},
        {u"len/leno1/04.jpg?v=2", u"len/leno1/04.jpg"},
        {u"len/leno1/05.jpg#top", u"len/leno1/05.jpg"},
        {u"len/x/../leno1/06.jpg", u"len/leno1/06.jpg"},
        {u"../pictures/01.jpg", u"../pictures/01.jpg"},
        {u"len/le:no1/01.jpg", u"len/le:no1/01.jpg"},
        {u"pic:ture/01.jpg", u""},
        {u"http://example.org/01.jpg", u""},
        {u"HTTPS://example.org/01.jpg", u""},
        {u"data:image/gif;base64,R0lGOD", u""},
        {u"file:///home/u/01.jpg", u""},
        {u"c:\\kaarten\\01.jpg", u""},
        {u"/home/u/len/leno1/01.jpg", u""},
        {u"//example.org/01.jpg", u""},
        {u"%2Fetc%2Fpasswd", u""},
        {u"%2F%2Fexample.org/01.jpg", u""},
        {u"#", u""},
        {u"", u""},
        {u".", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureReferencePath(QString::fromUtf16(c.Value)), QString::fromUtf16(c.Path))
            << QString::fromUtf16(c.Value).toStdString();
}

// Covers an uppercase, unquoted IMG SRC, single quotes, spaces around "=", a CR LF inside a tag,
// table and body background, a repeated 25.jpg (listed once), and an http source, a bare img and
// an empty src, which give nothing.
TEST(PictureReferences, EveryPictureOnceInTheOrderOfFirstMention) {
    const QString page = QStringLiteral(
        "<table background=\"tar/back.jpg\"><tr><td><IMG SRC=len/leno1/25.jpg></td>"
        "<td><img alt=\"x\" src='len/leno1/00.gif'></td><td><img src=\"len/leno1/25.jpg\"></td></tr></table>"
        "<img src=\"http://example.org/x.jpg\"><img><img src=\"\"><body background=\"spk/felt.png\">"
        "<img width=\"10\"\r\n src = \"spk/spka1/01.jpg\" >");
    EXPECT_EQ(PictureReferences(page), QStringList({"tar/back.jpg", "len/leno1/25.jpg", "len/leno1/00.gif",
                                                    "spk/felt.png", "spk/spka1/01.jpg"}));
}

// The first three mentions sit in a comment, a script and an attribute value, and the fourth in
// plain text after "<"; only the last img is a tag.
TEST(PictureReferences, WhatIsNoTagIsNoPicture) {
    const QString page =
        QStringLiteral("<!-- <img src=\"len/leno1/01.jpg\"> -->"
                       "<script>var s = '<img src=\"len/leno1/02.jpg\">';</script>"
                       "<p title=\"<img src=len/leno1/03.jpg>\">a < b, src=\"len/leno1/04.jpg\"</p>"
                       "<img src=\"len/leno1/05.jpg\">");
    EXPECT_EQ(PictureReferences(page), QStringList({"len/leno1/05.jpg"}));
}

// A tag cut at the end of the text still counts, with or without its closing quote.
TEST(PictureReferences, ACutTagStillNamesItsPicture) {
    EXPECT_EQ(PictureReferences(QStringLiteral("<br><img src=\"len/leno1/07.jpg\"")),
              QStringList({"len/leno1/07.jpg"}));
    EXPECT_EQ(PictureReferences(QStringLiteral("<img src=\"len/leno1/08.jpg")),
              QStringList({"len/leno1/08.jpg"}));
}

TEST(PictureReferences, AGeneratedSpreadNamesEachOfItsCards) {
    // A Grand Tableau of all 36 cards, as the generator writes it.
    QString spread = QStringLiteral("<br>Lenormand Grand Tableau / Legging: 2-1-2026 / 10:0:0<br>\r\n<br>\r\n"
                                    "<table style=\"text-align: center;\" border=\"1\">\r\n");
    QStringList expected;
    // Counts down so the expected order follows the text, not file-name order; arg pads to two
    // digits, so card 5 becomes "len/leno1/05.jpg".
    for (int card = 36; card >= 1; --card) {
        const QString path = QStringLiteral("len/leno1/%1.jpg").arg(card, 2, 10, QLatin1Char('0'));
        spread += QStringLiteral("<td><img src=\"%1\"></td>").arg(path);
        expected.append(path);
    }
    EXPECT_EQ(PictureReferences(spread), expected);
}
