/*
 * Tests the steps of Html5Page that rewrite an older page as HTML5. Each step takes the page text
 * and returns the changed text. They cover the doctype, the language, a viewport, references
 * closed with a semicolon, whole table rows and even row widths, style rules gathered in the head,
 * presentational attributes turned into CSS, picture sizes, fitting the screen, the background,
 * Open Graph tags, the look of pictures alone on a line and the check for quirks mode. Most tests
 * run a table of input and expected output through ExpectCases.
 */
#include "viewer/core/Html5Page.h"

#include <gtest/gtest.h>

namespace {

// An input page and the expected result, as UTF-16 literals so characters such as è can be written
// directly.
struct TCase {
    const char16_t* Page;
    const char16_t* Expected;
};

QString PageText(const char16_t* text) {
    return QString::fromUtf16(text);
}

// Taking the array by reference lets the template know its size. step can be a function or a
// lambda, and a failure prints the input page.
template <std::size_t N, class TStep> void ExpectCases(const TCase (&cases)[N], TStep step) {
    for (const TCase& c : cases)
        EXPECT_EQ(step(PageText(c.Page)), PageText(c.Expected)) << PageText(c.Page).toStdString();
}

} // namespace

TEST(Html5Page, TheDoctypeOfHtml5GoesFirst) {
    // An old doctype is replaced by the HTML5 one, keeping what follows it. Leading blanks stay
    // and the doctype is uppercased. A page without one gets it in front with CR LF. Later
    // doctypes go, but one inside a comment stays. A doctype after text moves to the front.
    const TCase cases[] = {
        {u"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>",
         u"<!DOCTYPE html>\r\n<html>\r\n<head>"},
        {u"  <!doctype html>x", u"  <!DOCTYPE html>x"},
        {u"<br>Tarot<br>", u"<!DOCTYPE html>\r\n<br>Tarot<br>"},
        // A doctype that came with an appended page, and one in a comment.
        {u"<!DOCTYPE html>a<!DOCTYPE HTML PUBLIC \"x\">b<!-- <!DOCTYPE x> -->",
         u"<!DOCTYPE html>ab<!-- <!DOCTYPE x> -->"},
        {u"text<!DOCTYPE html>", u"<!DOCTYPE html>\r\ntext"},
    };
    ExpectCases(cases, WithHtml5Doctype);
}

TEST(Html5Page, ThePageIsInDutchUnlessItSaysOtherwise) {
    // lang="nl" becomes the html element's first attribute unless the page sets lang itself. A
    // page without an html element gets one after its doctype, or at the very front.
    const TCase cases[] = {
        {u"<!DOCTYPE html>\r\n<html>\r\n<head>", u"<!DOCTYPE html>\r\n<html lang=\"nl\">\r\n<head>"},
        {u"<HTML class=x>", u"<HTML lang=\"nl\" class=x>"},
        {u"<html lang=\"en\">", u"<html lang=\"en\">"},
        {u"<!DOCTYPE html><br>x", u"<!DOCTYPE html><html lang=\"nl\"><br>x"},
        {u"<br>x", u"<html lang=\"nl\"><br>x"},
    };
    ExpectCases(cases, [](const QString& page) { return WithLanguage(page, QStringLiteral("nl")); });
}

TEST(Html5Page, OneViewportGoesFirstInTheHead) {
    const QString viewport =
        QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    // The viewport goes first in the head, before the title.
    EXPECT_EQ(WithViewport(QStringLiteral("<html><head><title>t</title></head><body>x")),
              "<html><head>" + viewport + "<title>t</title></head><body>x");
    // An existing viewport, whatever the case of its name, is replaced, so there is only ever one.
    EXPECT_EQ(WithViewport(QStringLiteral("<head><meta name=Viewport content=\"width=980\"></head>x")),
              "<head>" + viewport + "</head>x");
    // A page without a head gets one in front, holding the viewport.
    EXPECT_EQ(WithViewport(QStringLiteral("<br>x")), "<head>" + viewport + "</head><br>x");
}

TEST(Html5Page, CharacterReferencesGetTheirSemicolon) {
    // A known reference followed by a character that cannot continue its name gets a semicolon:
    // "&nbspx" becomes "&nbsp;x" and "&amplifier" becomes "&amp;lifier". Numeric references are
    // closed too. A longer name such as &ltimes;, an unknown name and a bare ampersand stay. Text
    // in a title is changed, but script, style, comments and attributes are not.
    const TCase cases[] = {
        {u"<td>&nbsp</td><td>&nbsp;</td>", u"<td>&nbsp;</td><td>&nbsp;</td>"},
        {u"&nbsp<img src=\"a.jpg\">&nbsp", u"&nbsp;<img src=\"a.jpg\">&nbsp;"},
        // Read by a browser as "&nbsp;x" and "&amp;lifier".
        {u"&nbspx &amplifier", u"&nbsp;x &amp;lifier"},
        {u"&lt &gt &quot &#65 &#x41 &#x41;", u"&lt; &gt; &quot; &#65; &#x41; &#x41;"},
        // A longer reference, a bare ampersand and names that are no reference stay.
        {u"&ltimes; & &nbs &copy; a&b", u"&ltimes; & &nbs &copy; a&b"},
        // Not in a script, a style, a comment or an attribute.
        {u"<script>a&nbsp</script><style>b&nbsp</style><!-- &nbsp --><img alt=\"&nbsp\">&nbsp",
         u"<script>a&nbsp</script><style>b&nbsp</style><!-- &nbsp --><img alt=\"&nbsp\">&nbsp;"},
        {u"<title>A&amp B</title>", u"<title>A&amp; B</title>"},
        {u"", u""},
    };
    ExpectCases(cases, WithReferencesClosed);
}

TEST(Html5Page, TableRowsAreWhole) {
    const TCase cases[] = {
        // A grid row whose first cell is empty, as the generators write it.
        {u"<table>\r\n<tr><td>a</td><td>b</td></tr>\r\n</td><td>c</td></tr>\r\n</table>",
         u"<table>\r\n<tr><td>a</td><td>b</td></tr>\r\n<tr><td></td><td>c</td></tr>\r\n</table>"},
        {u"<table>\r\n</td><td>c</td></tr>\r\n<tr><td>a</td></tr></table>",
         u"<table>\r\n<tr><td></td><td>c</td></tr>\r\n<tr><td>a</td></tr></table>"},
        // Rows left open are closed before the next row and at the table's end.
        {u"<table><tr><td>a<tr><td>b</table>", u"<table><tr><td>a</tr><tr><td>b</tr></table>"},
        {u"<table><tbody><tr><td>a</tbody></table>", u"<table><tbody><tr><td>a</tr></tbody></table>"},
        // A cell outside a row gets its row.
        {u"<table><td>a</td></tr></table>", u"<table><tr><td>a</td></tr></table>"},
        // A table in a cell keeps its own rows; the outer row goes on after it.
        {u"<table><tr><td><table><tr><td>x</table></td><td>y</td></tr></table>",
         u"<table><tr><td><table><tr><td>x</tr></table></td><td>y</td></tr></table>"},
        // Whole tables and cells outside any table stay as they are.
        {u"<table><tr><td>a</td></tr></table></td><td>", u"<table><tr><td>a</td></tr></table></td><td>"},
    };
    ExpectCases(cases, WithWholeTables);
    // Each expected page goes through the step again unchanged, so running the step twice changes
    // nothing more.
    for (const TCase& c : cases)
        EXPECT_EQ(WithWholeTables(PageText(c.Expected)), PageText(c.Expected));
}

TEST(Html5Page, StyleRulesGoInOneStyleInTheHead) {
    // "R" stands for the rules. They go into a plain style element of the page, or into a new one
    // after a style that has a media attribute. A page without a head gets one in front.
    const TCase cases[] = {
        {u"<html><head><title>t</title></head><body>",
         u"<html><head><title>t</title><style>R</style></head><body>"},
        {u"<head><style>p{}</style></head>", u"<head><style>p{}R</style></head>"},
        // A style of the page's own that says what it is for is left to it.
        {u"<head><style media=print>p{}</style></head>",
         u"<head><style media=print>p{}</style><style>R</style></head>"},
        {u"<br>x", u"<head><style>R</style></head><br>x"},
    };
    ExpectCases(cases, [](const QString& page) { return WithStyleRules(page, QStringLiteral("R")); });
}

TEST(Html5Page, PresentationalAttributesBecomeCss) {
    // border=1 gives the class rand-1 with its border rules, and border=0 gives none.
    // cellpadding=2 gives vulling-2 with 2px of padding. cellspacing=0 puts border-spacing:0px in
    // front of the existing style. Hex colours without # get it, bare numbers get px, font size +1
    // becomes large and 2 becomes small, and center becomes a div of class midden.
    const TCase cases[] = {
        // The generators' tables: the cells' padding and borders by the table's classes.
        {u"<head></head><table style=\"text-align: center;\" border=\"1\" cellpadding=\"2\" "
         u"cellspacing=\"0\">",
         u"<head><style>table.rand-1{border:1px solid;border-color:gray #2c2c2c #2c2c2c gray}"
         u"table.rand-1>*>tr>*{border:1px solid;border-color:#2c2c2c gray gray #2c2c2c}"
         u"table.vulling-2>*>tr>*{padding:2px}</style></head>"
         u"<table style=\"border-spacing:0px;text-align: center;\" class=\"rand-1 vulling-2\">"},
        {u"<head></head><table border=\"0\" cellpadding=\"10\" class=\"mijn\">",
         u"<head><style>table.vulling-10>*>tr>*{padding:10px}</style></head>"
         u"<table class=\"mijn vulling-10\">"},
        {u"<table align=center bgcolor=FFEEDD width=\"80%\">",
         u"<table style=\"margin-left:auto;margin-right:auto;width:80%;background-color:#FFEEDD;\">"},
        {u"<tr align=\"right\" valign=top><td valign=\"bottom\" nowrap bgcolor=red width=40>",
         u"<tr style=\"text-align:right;vertical-align:top;\">"
         u"<td style=\"vertical-align:bottom;white-space:nowrap;width:40px;background-color:red;\">"},
        {u"<body bgcolor=\"#000000\" text=\"#FFFFFF\" style=\"margin:0\">",
         u"<body style=\"background-color:#000000;color:#FFFFFF;margin:0\">"},
        {u"<p align=center>a</p><h2 align=\"right\">b</h2>",
         u"<p style=\"text-align:center;\">a</p><h2 style=\"text-align:right;\">b</h2>"},
        {u"<img src=\"a.jpg\" border=\"0\" align=\"middle\"/>",
         u"<img src=\"a.jpg\" style=\"vertical-align:middle;\"/>"},
        {u"<head></head><center>x</center>",
         u"<head><style>.midden{text-align:center}.midden table{margin-left:auto;margin-right:auto}</style>"
         u"</head><div class=\"midden\">x</div>"},
        {u"<font color=\"red\" size=\"+1\" face=\"Times New Roman, serif\">x</font><font size=2>y</FONT>",
         u"<span style=\"color:red;font-size:large;font-family:'Times New Roman',serif;\">x</span>"
         u"<span style=\"font-size:small;\">y</span>"},
        // What would end the style is left out of it.
        {u"<td bgcolor='red;\" onclick=x'>", u"<td style=\"background-color:red onclickx;\">"},
        // Elements without such attributes are not touched.
        {u"<table class=x><TD Style=a>", u"<table class=x><TD Style=a>"},
    };
    ExpectCases(cases, WithPresentationAsCss);
}

TEST(Html5Page, PicturesGetTheSizesOfTheirFiles) {
    // Sizes are keyed by the path as given. The "./" prefix and the %20 in a source still find the
    // same entry.
    const QHash<QString, QSize> sizes = {{QStringLiteral("len/leno1/25.jpg"), QSize(100, 155)},
                                         {QStringLiteral("mijn foto.png"), QSize(640, 480)}};
    // Width and height go at the end of the tag, before a closing slash. A page that already gives
    // a width, a picture with no measured size and an img without a source are left alone.
    const TCase cases[] = {
        {u"<img alt=\"25) Ring\" src=\"len/leno1/25.jpg\">",
         u"<img alt=\"25) Ring\" src=\"len/leno1/25.jpg\" width=\"100\" height=\"155\">"},
        {u"<IMG SRC='./len/leno1/25.jpg'/>", u"<IMG SRC='./len/leno1/25.jpg' width=\"100\" height=\"155\"/>"},
        {u"<img src=\"mijn%20foto.png\">", u"<img src=\"mijn%20foto.png\" width=\"640\" height=\"480\">"},
        // A size the page gives, a picture that was not measured and one without source stay.
        {u"<img src=\"len/leno1/25.jpg\" width=\"50\">", u"<img src=\"len/leno1/25.jpg\" width=\"50\">"},
        {u"<img src=\"len/leno1/26.jpg\"><img>", u"<img src=\"len/leno1/26.jpg\"><img>"},
    };
    ExpectCases(cases, [&sizes](const QString& page) { return WithPictureSizes(page, sizes); });
}

TEST(Html5Page, PicturesAndTablesFitTheScreen) {
    // Fitting the screen puts a style limiting pictures to the page width, then a script that sets
    // a table's zoom, at the end of the head.
    const QString page = WithFitToScreen(QStringLiteral("<html><head><title>t</title></head><body>x"));
    EXPECT_TRUE(page.contains(QStringLiteral("<style>img{max-width:100%;height:auto}")));
    EXPECT_TRUE(page.contains(QStringLiteral("</style><script>")));
    EXPECT_TRUE(page.contains(QStringLiteral("tabel.style.zoom")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</script></head><body>x")));
}

TEST(Html5Page, TheBackgroundIsTheDisplays) {
    EXPECT_EQ(WithBackground(QStringLiteral("<head></head>x"), QStringLiteral("#FFFBF0")),
              QStringLiteral("<head><style>body{background-color:#FFFBF0}</style></head>x"));
}

TEST(Html5Page, OpenGraphTagsNameThePageAndItsPicture) {
    // The title is escaped for the attribute, so quotes become &quot;. The four meta tags follow
    // the existing title in the order title, type, url, image.
    EXPECT_EQ(
        WithOpenGraph(QStringLiteral("<head><title>t</title></head>x"), QStringLiteral("Week \"3\""),
                      QStringLiteral("https://example.org/l/index.html"),
                      QStringLiteral("https://example.org/l/voorbeeld.png")),
        QStringLiteral("<head><title>t</title><meta property=\"og:title\" content=\"Week &quot;3&quot;\">"
                       "<meta property=\"og:type\" content=\"article\">"
                       "<meta property=\"og:url\" content=\"https://example.org/l/index.html\">"
                       "<meta property=\"og:image\" content=\"https://example.org/l/voorbeeld.png\">"
                       "</head>x"));
}

TEST(Html5Page, EveryRowIsAsWideAsTheWidest) {
    const QString empty = QStringLiteral("<td class=\"leeg\"></td>");
    // Shorter rows are padded with empty cells up to the widest row. Spans count in every row they
    // cover: "a" has rowspan 2, so the second row is c plus a, 2 wide. "d" has colspan 2, also 2
    // wide. Only the last row, with just e, gets one empty cell. A nested table is evened on its
    // own.
    const TCase cases[] = {
        // A first row shorter than the rest, and one longer.
        {u"<table><tr><td>1</td></tr><tr><td>2</td><td>3</td><td>4</td></tr></table>",
         u"<table><tr><td>1</td>E E </tr><tr><td>2</td><td>3</td><td>4</td></tr></table>"},
        {u"<table><tr><td>1</td><td>2</td></tr><tr><td>3</td></tr></table>",
         u"<table><tr><td>1</td><td>2</td></tr><tr><td>3</td>E </tr></table>"},
        // Cells that span rows and columns take their places in the rows they span.
        {u"<table><tr><td rowspan=\"2\">a</td><td>b</td></tr><tr><td>c</td></tr>"
         u"<tr><td colspan=2>d</td></tr><tr><td>e</td></tr></table>",
         u"<table><tr><td rowspan=\"2\">a</td><td>b</td></tr><tr><td>c</td></tr>"
         u"<tr><td colspan=2>d</td></tr><tr><td>e</td>E </tr></table>"},
        // A table in a cell is a table of its own.
        {u"<table><tr><td><table><tr><td>x</td></tr><tr><td>y</td><td>z</td></tr></table></td></tr></table>",
         u"<table><tr><td><table><tr><td>x</td>E "
         u"</tr><tr><td>y</td><td>z</td></tr></table></td></tr></table>"},
        {u"<table><tr><td>1</td></tr></table>", u"<table><tr><td>1</td></tr></table>"},
    };
    for (const TCase& c : cases) {
        // Each "E " in the expected text stands for one empty cell of class leeg.
        QString expected = PageText(c.Expected).replace(QStringLiteral("E "), empty);
        // Only a page that was padded gets, in a new head in front, the rule that removes padding
        // and borders from the empty cells.
        if (expected != PageText(c.Page))
            expected = QStringLiteral("<head><style>table>*>tr>td.leeg{padding:0;border:0}</style></head>") +
                       expected;
        EXPECT_EQ(WithEvenRows(PageText(c.Page)), expected) << PageText(c.Page).toStdString();
    }
}

TEST(Html5Page, PicturesOnALineWithoutTextSitOnItsBottom) {
    const QString rule = QStringLiteral("<head><style>img.alleen{vertical-align:bottom}</style></head>");
    // A picture on a line without text gets the class alleen, where a line is bounded by a cell or
    // a br. This holds for a picture inside a link too. A no-break space or a digit counts as
    // text, and a picture with a class of its own keeps it.
    const TCase cases[] = {
        {u"<td><img src=a></td>", u"R<td><img class=\"alleen\" src=a></td>"},
        {u"<td rowspan=2><img src=a><br>Identiteit</td><td>Carri\u00e8re<br><a><img src=b></a> </td>",
         u"R<td rowspan=2><img class=\"alleen\" src=a><br>Identiteit</td><td>Carri\u00e8re<br><a><img "
         u"class=\"alleen\" src=b></a> </td>"},
        {u"<br><img src=a><img src=b>", u"R<br><img class=\"alleen\" src=a><img class=\"alleen\" src=b>"},
        // A line with text, a no-break space too, keeps its gap; so does a picture with a class of its own.
        {u"<td>&nbsp<img src=a>&nbsp<img src=b><br></td>", u"<td>&nbsp<img src=a>&nbsp<img src=b><br></td>"},
        {u"<td><img src=a> 1</td><td><img class=x src=b></td>",
         u"<td><img src=a> 1</td><td><img class=x src=b></td>"},
        {u"<br>x<img src=a>", u"<br>x<img src=a>"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(WithQuirksLook(PageText(c.Page)), PageText(c.Expected).replace(QStringLiteral("R"), rule))
            << PageText(c.Page).toStdString();
}

TEST(Html5Page, QuirksModeIsTheOldDoctypesOrNone) {
    // Quirks mode holds with no doctype, with an HTML 3.2 doctype, and with a 4.01 Transitional
    // doctype that has no system identifier. The same Transitional doctype with a system
    // identifier, and the HTML5 doctype, give standards mode.
    const struct {
        const char* Page;
        bool Quirks;
    } cases[] = {
        {"<br>x", true},
        {"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>", true},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
         "\"http://www.w3.org/TR/html4/loose.dtd\">",
         false},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">", true},
        {"<!doctype html>", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownInQuirksMode(QString::fromLatin1(c.Page)), c.Quirks) << c.Page;
}
