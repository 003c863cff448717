/*
 * Tests for the functions that turn the text the viewer shows into a page to publish on a website.
 * The small pieces are checked first: the page's file name, its heading, the names of card
 * pictures, alt texts, the title and the character set. The last tests check WebsitePageText as a
 * whole. It is given the shown text and five options, which these tests pass in order: file name,
 * the user's title, background colour, picture sizes and site address.
 */
#include "viewer/core/WebsitePage.h"

#include "viewer/core/ColourSchemes.h"
#include "viewer/core/TextRules.h"

#include "tests/viewer_core/Fakes.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A generator's fragment as Save Html writes it: the head and body line in front, CR LF behind.
QString Saved(const QString& fragment) {
    // The text starts from kHeadText and the body line of colour scheme 1, so a test gets what a
    // saved file holds rather than a bare fragment.
    return BodyLineText(fragment, kHeadText, ColourScheme(1).BodyLine).Text + QStringLiteral("\r\n");
}

// Holds a heading line, a table with border="0" and two pictures, one of them a card back as a
// gif. The published-page tests look for each of these being changed.
const QString kWebsiteFragment = QStringLiteral(
    "<br>Lenormand Grand Tableau + numrs. / Legging: 2-1-2026 / 10:0:0<br>\r\n<br>\r\n"
    "<table style=\"text-align: center;\" border=\"0\">\r\n"
    "<tr><td><img src=\"len/leno1/25.jpg\"></td><td><img src=\"len/leno1/00.gif\"></td></tr>\r\n"
    "</table><br><br></body></html>");

// Counts case-sensitive, non-overlapping matches, which is enough to prove a tag appears exactly
// once.
int Count(const QString& text, const QString& what) {
    return int(text.count(what));
}

} // namespace

TEST(WebsitePage, APastedDocumentIsIndexHtml) {
    // No file name gives index.html. A path keeps only its last part, with its extension and any
    // spaces left as they are.
    EXPECT_EQ(WebsitePageName(QString()), QStringLiteral("index.html"));
    EXPECT_EQ(WebsitePageName(QStringLiteral("/home/u/spreads/grand-tableau.htm")),
              QStringLiteral("grand-tableau.htm"));
    EXPECT_EQ(WebsitePageName(QStringLiteral("week 3.html")), QStringLiteral("week 3.html"));
}

TEST(WebsitePage, TheHeadingIsTheFirstTextThePageShows) {
    // The heading skips tags, comments, and the content of head, title, style and script. It
    // decodes &nbsp;, &amp; and &#32;, joins whitespace into single spaces and trims the ends. A
    // page with only pictures, or an empty page, has an empty heading.
    const struct {
        const char16_t* Page;
        const char16_t* Heading;
    } cases[] = {
        {u"<br>Tarotkaarten / Legging: 5-3-2024 / 9:7:3<br>\r\n<img src=\"tar/taro1/01.jpg\">",
         u"Tarotkaarten / Legging: 5-3-2024 / 9:7:3"},
        {u"<html><head><title>Vivevovuzedera in HTML</title><style>p{}</style></head><body>\r\n"
         u"<b>Mijn</b> <font color=red>legging</font>&nbsp;&amp;&nbsp;meer<p>second</p>",
         u"Mijn legging & meer"},
        {u"<!-- made by hand --><script>var a = 'no';</script>\r\n  Week&#32;3 <i>van</i>\r\n 2026<table>x",
         u"Week 3 van 2026"},
        {u"<table><tr><td></td><td>\r\n</td></tr></table><br>&nbsp;&nbsp;<h1> Twaalf huizen </h1>x",
         u"Twaalf huizen"},
        {u"plain text only", u"plain text only"},
        {u"<img src=\"len/leno1/01.jpg\"><br><br></body></html>", u""},
        {u"", u""},
    };
    // The page is streamed on failure, so the case that failed can be seen.
    for (const auto& c : cases)
        EXPECT_EQ(PageHeading(QString::fromUtf16(c.Page)), QString::fromUtf16(c.Heading))
            << QString::fromUtf16(c.Page).toStdString();
}

TEST(WebsitePage, CardPicturesHaveTheirNamesFromTheRegistry) {
    // A name is found only for a lowercase path that starts at a known deck folder and ends in a
    // two-digit number with .jpg. Number 00 is the card back and may also be a .gif. Other
    // numbers, other extensions, unknown folders, an extra leading folder, a single digit or no
    // file all give an empty name.
    const struct {
        const char* Path;
        const char16_t* Name;
    } cases[] = {
        {"len/leno1/25.jpg", u"25) Ring"},
        {"len/leno3/01.jpg", u"1) Ruiter"},
        {"len/leno2/36.jpg", u"36) Kruis"},
        {"tar/taro4/01.jpg", u"I De Magiër"},
        {"tar/taro1/22.jpg", u"0 De Dwaas"},
        {"spk/spka2/01.jpg", u"Harten 1"},
        {"len/leno1/00.jpg", u"Kaartachterkant"},
        {"tar/taro2/00.gif", u"Kaartachterkant"},
        {"len/leno1/37.jpg", u""},
        {"len/leno1/25.gif", u""},
        {"len/leno5/25.jpg", u""},
        {"len/25.jpg", u""},
        {"LEN/LENO1/25.jpg", u""},
        {"x/len/leno1/25.jpg", u""},
        {"len/leno1/5.jpg", u""},
        {"len/leno1/", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardPictureName(QString::fromLatin1(c.Path)), QString::fromUtf16(c.Name)) << c.Path;
}

TEST(WebsitePage, EveryCardPictureGetsAnAltAndNothingElseChanges) {
    const QString page =
        QStringLiteral("<img src=\"len/leno1/25.jpg\"><IMG SRC='len/leno1/00.gif' width=10/>"
                       "<img alt=\"mijn ring\" src=\"len/leno1/25.jpg\"><img alt src=\"len/leno1/24.jpg\">"
                       "<img src=\"logo.png\"><img src=\"http://example.org/len/leno1/25.jpg\">"
                       "<!-- <img src=\"len/leno1/01.jpg\"> --><img src=\"len/leno2/24.jpg\">");
    // The alt goes right after the tag name, and the tag's own case and src quoting are kept. A
    // picture that already has an alt, even an empty one, keeps it. Non-card sources, full web
    // addresses and pictures inside comments are left as they are.
    EXPECT_EQ(WithCardAlts(page),
              QStringLiteral(
                  "<img alt=\"25) Ring\" src=\"len/leno1/25.jpg\"><IMG alt=\"Kaartachterkant\" "
                  "SRC='len/leno1/00.gif' width=10/>"
                  "<img alt=\"mijn ring\" src=\"len/leno1/25.jpg\"><img alt src=\"len/leno1/24.jpg\">"
                  "<img src=\"logo.png\"><img src=\"http://example.org/len/leno1/25.jpg\">"
                  "<!-- <img src=\"len/leno1/01.jpg\"> --><img alt=\"24) Hart\" src=\"len/leno2/24.jpg\">"));
    const QString none = QStringLiteral("<p>no cards</p>");
    // A page with no card pictures comes back unchanged.
    EXPECT_EQ(WithCardAlts(none), none);
}

TEST(WebsitePage, TheTitleIsReplacedOrPutInTheHead) {
    // The title is escaped for &, <, > and the double quote. The single quote is left alone.
    EXPECT_EQ(WithTitle(QStringLiteral("<html><head><title>Vivevovuzedera in HTML</title></head><body>x"),
                        QStringLiteral("A & B <3> \"Week\" 'drie'")),
              QStringLiteral(
                  "<html><head><title>A &amp; B &lt;3&gt; &quot;Week&quot; 'drie'</title></head><body>x"));
    // With a head but no title, the title goes right after the head's opening tag, and the head's
    // attributes stay.
    EXPECT_EQ(WithTitle(QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head lang=nl>\r\n</head><p>x"),
                        QStringLiteral("T")),
              QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head lang=nl><title>T</title>\r\n</head><p>x"));
    // With no head, one is made after the doctype. Without a doctype it goes after <html> or,
    // failing that, at the very start.
    EXPECT_EQ(WithTitle(QStringLiteral("<!DOCTYPE html><p>x"), QStringLiteral("T")),
              QStringLiteral("<!DOCTYPE html><head><title>T</title></head><p>x"));
    EXPECT_EQ(WithTitle(QStringLiteral("<html><body>x"), QStringLiteral("T")),
              QStringLiteral("<html><head><title>T</title></head><body>x"));
    EXPECT_EQ(WithTitle(QStringLiteral("<br>x"), QStringLiteral("T")),
              QStringLiteral("<head><title>T</title></head><br>x"));
    // Only the first title, and a <title> inside a script is none.
    EXPECT_EQ(
        WithTitle(QStringLiteral("<head><script>'<title>'</script><title>a</title></head><title>b</title>"),
                  QStringLiteral("T")),
        QStringLiteral("<head><script>'<title>'</script><title>T</title></head><title>b</title>"));
}

TEST(WebsitePage, EveryCharsetDeclarationMakesWayForUtf8) {
    // Every charset declaration is removed, whether written as http-equiv Content-Type or as a
    // charset attribute, in any case. Other meta tags stay. The utf-8 meta becomes the head's
    // first child.
    EXPECT_EQ(WithUtf8Charset(QStringLiteral(
                  "<html><head><title>t</title>"
                  "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
                  "<META CHARSET=iso-8859-1><meta name=\"author\" content=\"ik\">"
                  "<meta http-equiv=\"refresh\" content=\"0\"></head><body>é")),
              QStringLiteral("<html><head><meta charset=\"utf-8\"><title>t</title>"
                             "<meta name=\"author\" content=\"ik\">"
                             "<meta http-equiv=\"refresh\" content=\"0\"></head><body>é"));
    // A page with no head gets one in front.
    EXPECT_EQ(WithUtf8Charset(QStringLiteral("<br>x")),
              QStringLiteral("<head><meta charset=\"utf-8\"></head><br>x"));
    // A <head> written inside the body's text is no head of the page.
    EXPECT_EQ(WithUtf8Charset(QStringLiteral("<p>x</p><head>")),
              QStringLiteral("<head><meta charset=\"utf-8\"></head><p>x</p><head>"));
}

// The page of today's web: doctype, language, viewport and character set in front, the title, the
// shared style rules and the script that fits the page to the screen in the head, the page's own text after.
TEST(WebsitePage, ThePublishedPageIsTheShownOneMadeForTodaysWeb) {
    // Built the way the viewer shows a page, with a CR LF at the end.
    const QString shown = kHeadText + kWebsiteFragment + QStringLiteral("\r\n");
    // Sizes are looked up by the src path. Only 25.jpg is listed, so only it gets width and height
    // (compare the two picture checks below).
    const QHash<QString, QSize> sizes = {{QStringLiteral("len/leno1/25.jpg"), QSize(80, 124)}};
    const QString page = WebsitePageText(
        shown, {QStringLiteral("index.html"), QString(), QStringLiteral("#FFFBF0"), sizes, QString()});
    // The head starts in this order: doctype, html lang="nl", charset, viewport, then the title
    // taken from the heading, then the style.
    EXPECT_TRUE(page.startsWith(QStringLiteral(
        "<!DOCTYPE html>\r\n<html lang=\"nl\">\r\n<head><meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
        "<title>Lenormand Grand Tableau + numrs. / Legging: 2-1-2026 / 10:0:0</title>\r\n<style>")))
        << page.toStdString();
    // Whatever head the shown text brings, the page has exactly one title, style and doctype.
    EXPECT_EQ(Count(page, QStringLiteral("<title>")), 1);
    EXPECT_EQ(Count(page, QStringLiteral("<style>")), 1);
    EXPECT_EQ(Count(page, QStringLiteral("<!DOCTYPE")), 1);
    EXPECT_TRUE(page.contains(QStringLiteral("body{background-color:#FFFBF0}")));
    EXPECT_TRUE(page.contains(QStringLiteral("img{max-width:100%;height:auto}")));
    // The table's border="0" is dropped (no border= remains anywhere), and its other attributes
    // stay.
    EXPECT_TRUE(page.contains(QStringLiteral("<table style=\"text-align: center;\">")));
    // Each card picture gets class "alleen" before its alt.
    EXPECT_TRUE(page.contains(
        QStringLiteral("<img class=\"alleen\" alt=\"25) Ring\" src=\"len/leno1/25.jpg\" width=\"80\" "
                       "height=\"124\">")));
    EXPECT_TRUE(page.contains(
        QStringLiteral("<img class=\"alleen\" alt=\"Kaartachterkant\" src=\"len/leno1/00.gif\">")));
    // The script closes the head, and the fragment follows right after one CR LF, with nothing
    // from the shown head in between.
    EXPECT_TRUE(page.contains(QStringLiteral("</script></head>\r\n<br>Lenormand Grand Tableau")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</table><br><br></body></html>\r\n")));
    // With no site address, no Open Graph tags are written.
    EXPECT_FALSE(page.contains(QStringLiteral("og:")));
    EXPECT_FALSE(page.contains(QStringLiteral("border=")));
}

// The user's title and a site's address: the Open Graph tags name the page and its picture by their
// addresses on the site.
TEST(WebsitePage, ASiteAddressGivesOpenGraphTags) {
    // The site address is given with spaces around it. The og:url below shows they are trimmed.
    const QString page =
        WebsitePageText(kHeadText + kWebsiteFragment, {QStringLiteral("week 3.html"),
                                                       QStringLiteral("Mijn legging"),
                                                       QString(),
                                                       {},
                                                       QStringLiteral(" https://example.org/kaarten ")});
    // The user's title is used instead of the heading.
    EXPECT_TRUE(page.contains(QStringLiteral("<title>Mijn legging</title>")));
    // og:url joins the address, a slash and the page name, with the space encoded as %20. og:image
    // names voorbeeld.png at the same address.
    EXPECT_TRUE(page.contains(QStringLiteral("<meta property=\"og:title\" content=\"Mijn legging\">"
                                             "<meta property=\"og:type\" content=\"article\">"
                                             "<meta property=\"og:url\" "
                                             "content=\"https://example.org/kaarten/week%203.html\">"
                                             "<meta property=\"og:image\" "
                                             "content=\"https://example.org/kaarten/voorbeeld.png\">")))
        << page.toStdString();
    // An empty background colour writes no background rule.
    EXPECT_FALSE(page.contains(QStringLiteral("background-color")));
    // An address that already ends in a slash does not get a second one.
    EXPECT_EQ(SiteAddress(QStringLiteral("https://example.org/a/"), QStringLiteral("index.html")),
              QStringLiteral("https://example.org/a/index.html"));
}

// A row of a grid whose first cell is empty is whole in the published page, with its empty cell.
TEST(WebsitePage, AGridWithGapsKeepsItsColumns) {
    // The second row in the shown text has no opening <tr><td> and starts with </td><td>. The
    // published page must rebuild it as <tr><td></td><td>.
    const QString shown =
        kHeadText + QStringLiteral("<table border=\"0\">\r\n<tr><td><img src=\"len/leno1/01.jpg\"></td><td>"
                                   "<img src=\"len/leno1/02.jpg\"></td></tr>\r\n</td><td><img "
                                   "src=\"len/leno1/03.jpg\"></td></tr>\r\n</table>");
    const QString page = WebsitePageText(shown, {QStringLiteral("index.html"), {}, {}, {}, {}});
    EXPECT_TRUE(
        page.contains(QStringLiteral("</tr>\r\n<tr><td></td><td><img class=\"alleen\" alt=\"3) Schip\"")))
        << page.toStdString();
}

TEST(WebsitePage, APageWithoutTextIsTitledByItsName) {
    // The page holds only a picture, so its heading is empty. The title then comes from the file
    // name with .htm removed and the space kept.
    const QString page = WebsitePageText(Saved(QStringLiteral("<img src=\"len/leno1/01.jpg\">")),
                                         {QStringLiteral("week 3.htm"), {}, {}, {}, {}});
    EXPECT_TRUE(page.contains(QStringLiteral("<title>week 3</title>"))) << page.toStdString();
}
