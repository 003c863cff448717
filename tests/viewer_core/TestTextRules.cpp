/*
 * Checks the pure text rules the viewer runs over its HTML: replacing, removing and locating a
 * needle, switching card backs and table borders, setting the head and body line, taking colours
 * from a body tag, closing a document, turning card backs into spaces and appending. Each test
 * calls one rule on a short literal and compares the exact text that comes back, so the cases
 * double as worked examples of the rules. Expected texts are built from kHeadText and the scheme
 * table through Body, not copied by hand, so they follow any change to those tables.
 */
#include "viewer/core/ColourSchemes.h"
#include "viewer/core/TextRules.h"

#include "tests/viewer_core/Fakes.h"

#include <gtest/gtest.h>

namespace {

// The tail that ClosedDocumentText and AppendedText put on every text; the expectations add it by
// hand.
const QString kRulesClosing = QStringLiteral("<br><br></body></html>");

// Scheme n's body line, read from the same table the rules use.
QString Body(int scheme) {
    return ColourScheme(scheme).BodyLine;
}

} // namespace

// Worked cases: "aaaa" matches at 0 and 2 and gives "bb"; in "aaa" the last "a" is left over; "a"
// to "aa" grows "xaax" only once, because inserted text is not searched; "<br<br>>" keeps the
// "<br>" that the removal forms.
TEST(ReplaceEvery, ReplacesLeftToRightWithoutOverlapAndWithoutRescanning) {
    EXPECT_EQ(ReplaceEvery("aaaa", u"aa", u"b"), "bb");
    EXPECT_EQ(ReplaceEvery("aaa", u"aa", u"b"), "ba");
    EXPECT_EQ(ReplaceEvery("xaax", u"a", u"aa"), "xaaaax");
    EXPECT_EQ(ReplaceEvery("<br<br>>", u"<br>", u""), "<br>");
}

// Without a case argument the search is exact, so only the lower-case name changes; with
// Qt::CaseInsensitive every spelling of the tag goes.
TEST(ReplaceEvery, CountsLetterCaseUnlessToldOtherwise) {
    EXPECT_EQ(ReplaceEvery("00.JPG 00.jpg", u"00.jpg", u"00.gif"), "00.JPG 00.gif");
    EXPECT_EQ(ReplaceEvery("</BODY></Body></body>", u"</body>", u"!", Qt::CaseInsensitive), "!!!");
}

TEST(ReplaceEvery, LeavesATextWithoutMatchAsItIs) {
    const QString text = QString::fromLatin1("no match here");
    const QString result = ReplaceEvery(text, u"zz", u"y");
    EXPECT_EQ(result, text);
    // With no match the result shares the input's data, so no copy is made; an empty text or an
    // empty needle also comes back unchanged.
    EXPECT_TRUE(result.isSharedWith(text));
    EXPECT_EQ(ReplaceEvery("", u"a", u"b"), "");
    EXPECT_EQ(ReplaceEvery("abc", u"", u"b"), "abc");
}

TEST(ReplaceEvery, FindsMatchesAtBothEnds) {
    EXPECT_EQ(ReplaceEvery("abXab", u"ab", u"-"), "-X-");
    // A needle longer than the text never matches.
    EXPECT_EQ(ReplaceEvery("ab", u"abc", u"-"), "ab");
}

TEST(RemoveEvery, IgnoringCaseFoldsOnlyLetters) {
    // Folding changes letters only: the four-character CR LF CR LF run goes, while "\r\n\n" is a
    // different run and stays.
    EXPECT_EQ(RemoveEvery("a\r\n\r\nb\r\n\nc", u"\r\n\r\n", Qt::CaseInsensitive), "ab\r\n\nc");
    EXPECT_EQ(RemoveEvery("x<BR><bR>y<br>z", u"<br><br>", Qt::CaseInsensitive), "xy<br>z");
    EXPECT_EQ(RemoveEvery("DOCTYPE doctype", u"doctype", Qt::CaseInsensitive), " ");
}

TEST(RemoveEvery, WorksOnTextBeyondAscii) {
    // Letters beyond ASCII around the matches stay as they are, and the upper-case tag is still
    // found.
    EXPECT_EQ(RemoveEvery(QStringLiteral("é</BODY>ü€</body>"), u"</body>", Qt::CaseInsensitive),
              QStringLiteral("éü€"));
}

TEST(PositionOf, CountsFromOne) {
    EXPECT_EQ(PositionOf(u"<body>", u"<body"), 1);
    // The position is counted from one: "<body" starts at index 2, so 3; no match gives 0.
    EXPECT_EQ(PositionOf(u"ab<body", u"<body"), 3);
    EXPECT_EQ(PositionOf(u"ab", u"<body"), 0);
}

TEST(ZeroCardText, FollowsTheChoiceInEveryDeck) {
    const QString text =
        QStringLiteral("<img src=\"tar/taro1/00.jpg\"><img src=\"len/leno3/00.gif\">x00.jpg");
    EXPECT_EQ(ZeroCardText(text, true),
              "<img src=\"tar/taro1/00.gif\"><img src=\"len/leno3/00.gif\">x00.gif");
    EXPECT_EQ(ZeroCardText(text, false),
              "<img src=\"tar/taro1/00.jpg\"><img src=\"len/leno3/00.jpg\">x00.jpg");
    // Applying the gif choice twice gives the same text as applying it once.
    EXPECT_EQ(ZeroCardText(ZeroCardText(text, true), true), ZeroCardText(text, true));
}

TEST(TableBordersText, FollowsTheChoice) {
    const QString text = QStringLiteral("<table border=\"1\"><table border=\"0\"><table border=1>");
    // Only the quoted border="0"/"1" forms switch; the unquoted border=1 is left.
    EXPECT_EQ(TableBordersText(text, true), "<table border=\"0\"><table border=\"0\"><table border=1>");
    EXPECT_EQ(TableBordersText(text, false), "<table border=\"1\"><table border=\"1\"><table border=1>");
}

TEST(BodyLineText, WrapsAFragmentInTheHeadAndTheBodyLine) {
    const TBodyLineResult result = BodyLineText("<br>spread", kHeadText, Body(2));
    EXPECT_EQ(result.Text, kHeadText + Body(2) + "<br>spread");
    // A text without a head gets the head and body line in front, and no rgb check is made.
    EXPECT_FALSE(result.RgbFound);
}

TEST(BodyLineText, ASecondColourReplacesExactlyTheBodyLine) {
    const QString once = BodyLineText("<br>spread", kHeadText, Body(2)).Text;
    const QString twice = BodyLineText(once, kHeadText, Body(8)).Text;
    // The second call finds the head and replaces only the body line, so one DOCTYPE and one body
    // tag remain.
    EXPECT_EQ(twice, kHeadText + Body(8) + "<br>spread");
    EXPECT_EQ(twice.count("<!DOCTYPE"), 1);
    EXPECT_EQ(twice.count("<body"), 1);
}

TEST(BodyLineText, ALowerCaseDoctypeCountsAsNoHead) {
    const QString text = QStringLiteral("<!doctype html><html><body>x</body></html>");
    // The head is looked for in upper case only, so this text is wrapped again, which gives a
    // second doctype.
    EXPECT_EQ(BodyLineText(text, kHeadText, Body(1)).Text, kHeadText + Body(1) + text);
}

TEST(BodyLineText, RgbStopsAColourChangeOnlyInADocumentAndOnlyInLowerCase) {
    const QString document = kHeadText + Body(1) + "<p style=\"color: rgb(1,2,3)\">";
    const TBodyLineResult stopped = BodyLineText(document, kHeadText, Body(5));
    // In a text with a head, a lower-case "rgb(" stops the change: the text comes back as it was,
    // with RgbFound set.
    EXPECT_TRUE(stopped.RgbFound);
    EXPECT_EQ(stopped.Text, document);

    const QString upper = kHeadText + Body(1) + "RGB(1,2,3)";
    EXPECT_EQ(BodyLineText(upper, kHeadText, Body(5)).Text, kHeadText + Body(5) + "RGB(1,2,3)");

    const TBodyLineResult fragment = BodyLineText("rgb(1,2,3)", kHeadText, Body(5));
    EXPECT_FALSE(fragment.RgbFound);
    EXPECT_EQ(fragment.Text, kHeadText + Body(5) + "rgb(1,2,3)");
}

TEST(BodyLineText, ADocumentWithoutBodyGetsTheLineInFront) {
    const QString text = QStringLiteral("<!DOCTYPE html><p>x");
    // With a head but no body tag, the body line goes in front of the whole text, head included.
    EXPECT_EQ(BodyLineText(text, kHeadText, Body(3)).Text, Body(3) + text);
}

TEST(BodyLineText, ABodyTagOfAnotherLengthIsReplacedWhole) {
    EXPECT_EQ(BodyLineText("<!DOCTYPE html><body>x", kHeadText, Body(4)).Text,
              "<!DOCTYPE html>" + Body(4) + "x");
    // The tag is replaced from "<body" up to its own ">", whatever its length.
    EXPECT_EQ(
        BodyLineText("<!DOCTYPE html><body class=\"a\" style=\"color:#000000\">x", kHeadText, Body(4)).Text,
        "<!DOCTYPE html>" + Body(4) + "x");
    // A tag that never closes loses at most the length of a body line.
    EXPECT_EQ(BodyLineText("<!DOCTYPE><body", kHeadText, Body(4)).Text, "<!DOCTYPE>" + Body(4));
}

TEST(BodyLineFrom, TakesTheColoursOfTheDocument) {
    const QString text = kHeadText + Body(9) + "x";
    // A document's own body line wins; with no body tag the current line comes back.
    EXPECT_EQ(BodyLineFrom(text, Body(1)), Body(9));
    EXPECT_EQ(BodyLineFrom("no body here", Body(6)), Body(6));
}

TEST(BodyLineFrom, KeepsAColourTheDocumentLacks) {
    const QString current = Body(1);
    EXPECT_EQ(BodyLineFrom("<body>", current), current);
    // Each colour the tag lacks is filled in from the current line, here Body(1)'s two colours;
    // the last case shows that named colours are not taken, so the current line comes back.
    EXPECT_EQ(BodyLineFrom("<body style=\"background-color:#123456;\">", current),
              "<body style=\"color:#B08000; background-color:#123456;\">");
    EXPECT_EQ(BodyLineFrom("<body style=\"color:#ABCDEF\">", current),
              "<body style=\"color:#ABCDEF; background-color:#FFFBF0;\">");
    EXPECT_EQ(BodyLineFrom("<body style=\"color:red; background-color:blue\">", current), current);
}

TEST(ClosedDocumentText, RemovesEveryClosingBreakPairAndBlankLine) {
    // An empty text closes to the closing alone; break pairs, blank lines and closing tags go in
    // any letter case.
    EXPECT_EQ(ClosedDocumentText(""), kRulesClosing);
    EXPECT_EQ(ClosedDocumentText("a<BR><br>b\r\n\r\nc</BODY></Html>"), "abc" + kRulesClosing);
    // A break just before and one just after the closing tag disappear with it.
    EXPECT_EQ(ClosedDocumentText("x<br></body><br>"), "x" + kRulesClosing);
    // Closing twice gives the same text as closing once.
    EXPECT_EQ(ClosedDocumentText(ClosedDocumentText("x")), "x" + kRulesClosing);
}

TEST(BacksToSpacesText, ReplacesTheTwentyCardBackTags) {
    QString text;
    for (const char* folder : {"tar/taro1/", "tar/taro2/", "tar/taro3/", "tar/taro4/", "len/leno1/",
                               "len/leno2/", "len/leno3/", "len/leno4/", "spk/spka1/", "spk/spka2/"})
        for (const char* back : {"00.jpg", "00.gif"})
            text += QStringLiteral("<img src=\"%1%2\">|").arg(folder, back);
    // Ten folders times two file types give the twenty tags, each turned into five non-breaking
    // spaces.
    EXPECT_EQ(BacksToSpacesText(text), QString("&nbsp&nbsp&nbsp&nbsp&nbsp|").repeated(20));
}

TEST(BacksToSpacesText, LeavesEveryOtherTag) {
    const QString text = QStringLiteral("<img src='tar/taro1/00.jpg'><img  src=\"tar/taro1/00.jpg\">"
                                        "<img src=\"tar/taro5/00.jpg\"><IMG src=\"tar/taro1/00.jpg\">"
                                        "<img src=\"tar/taro1/01.jpg\">");
    // Only the exact double-quoted form with one space, a lower-case img, a listed folder and card
    // 00 is replaced.
    EXPECT_EQ(BacksToSpacesText(text), text);
}

TEST(AppendedText, ToAnEmptyDisplay) {
    // An empty display gets the added text, a break and CR LF, then the closing.
    EXPECT_EQ(AppendedText("", "added"), "added<br>\r\n" + kRulesClosing);
}

TEST(AppendedText, TwoAppendsKeepOneClosing) {
    const QString once = AppendedText("<br>first<br><br>\r\n\r\n" + kRulesClosing, "second\r\n\r\n");
    // The old closing, its break pairs and blank lines go first, so "first" and "second" meet; the
    // added text's blank line goes as well.
    EXPECT_EQ(once, "<br>firstsecond<br>\r\n" + kRulesClosing);
    const QString twice = AppendedText(once, "third");
    EXPECT_EQ(twice, "<br>firstsecond<br>\r\nthird<br>\r\n" + kRulesClosing);
    EXPECT_EQ(twice.count("</body>"), 1);
    EXPECT_TRUE(twice.endsWith("\r\n" + kRulesClosing));
}
