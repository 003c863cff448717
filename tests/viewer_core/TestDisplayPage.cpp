/*
 * Tests two steps. DisplayPageBytes turns a page into the bytes the display gets: a UTF-8 BOM, the
 * page in UTF-8, a base element for the folder, and any meta refresh turned off. LiesInFolder says
 * whether a path lies inside a folder once links and ".." are resolved.
 */
#include "viewer/core/DisplayPage.h"

#include "tests/viewer_core/Fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The three bytes of the UTF-8 byte order mark, which every expected result starts with.
const QByteArray kBom = "\xEF\xBB\xBF";
// The base expected for folder "/spreads/my deck": a file URL with the space percent-encoded and a
// trailing slash.
const QByteArray kBase = "<base href=\"file:///spreads/my%20deck/\">";

} // namespace

TEST(DisplayPage, WithoutFolderTheDocumentInUtf8) {
    // Without a folder no base is added, and é becomes its two UTF-8 bytes.
    EXPECT_EQ(DisplayPageBytes(QStringLiteral("<p>é</p>"), QString()), kBom + "<p>\xC3\xA9</p>");
}

TEST(DisplayPage, TheBaseGoesAfterALeadingDoctype) {
    // The base goes right after the doctype, before the line break that follows it.
    EXPECT_EQ(DisplayPageBytes("<!DOCTYPE html>\r\n<html>", "/spreads/my deck"),
              kBom + "<!DOCTYPE html>" + kBase + "\r\n<html>");
    // Blanks and a comment before the doctype still leave it leading, so the base goes after it.
    EXPECT_EQ(DisplayPageBytes(" <!-- made -->\n<!doctype html><p>", "/spreads/my deck"),
              kBom + " <!-- made -->\n<!doctype html>" + kBase + "<p>");
}

TEST(DisplayPage, TheBaseGoesInFrontOfAFragment) {
    // A doctype after text, or a comment left open, is no leading doctype, so the base goes in
    // front of everything.
    EXPECT_EQ(DisplayPageBytes("<br>spread <!DOCTYPE", "/spreads/my deck"),
              kBom + kBase + "<br>spread <!DOCTYPE");
    EXPECT_EQ(DisplayPageBytes("<!-- open", "/spreads/my deck"), kBom + kBase + "<!-- open");
}

TEST(DisplayPage, ARefreshIsTurnedOff) {
    struct TCase {
        const char* Text;
        const char* Shown;
    };
    // Only the attribute name of a refresh meta gets "data-" in front, keeping its case. This
    // holds for any case and spacing of the value, for a slash before the attribute, and for a tag
    // cut off at the end. Other http-equiv values, a name attribute, another element and a title
    // that merely contains the text stay as they are.
    const TCase cases[] = {
        {R"(<meta http-equiv="refresh" content="0;url=plain.htm">)",
         R"(<meta data-http-equiv="refresh" content="0;url=plain.htm">)"},
        {"<META content='0' HTTP-EQUIV = ' Refresh '><p>",
         "<META content='0' data-HTTP-EQUIV = ' Refresh '><p>"},
        {"<meta http-equiv=refresh content=0><meta/http-equiv=REFRESH>",
         "<meta data-http-equiv=refresh content=0><meta/data-http-equiv=REFRESH>"},
        // Other meta elements and look-alikes stay as they are.
        {R"(<meta http-equiv="content-type" content="text/html"><meta name="refresh">)",
         R"(<meta http-equiv="content-type" content="text/html"><meta name="refresh">)"},
        {R"(<metadata http-equiv="refresh"><meta title="http-equiv=refresh">)",
         R"(<metadata http-equiv="refresh"><meta title="http-equiv=refresh">)"},
        {R"(<meta http-equiv="refresh)", R"(<meta data-http-equiv="refresh)"},
        {"<meta http-equiv=refresh", "<meta data-http-equiv=refresh"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(WithoutRefresh(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Shown)) << c.Text;
        // The same rewrite must also reach the bytes DisplayPageBytes returns.
        EXPECT_EQ(DisplayPageBytes(QString::fromUtf8(c.Text), QString()), kBom + c.Shown) << c.Text;
    }
}

TEST(DisplayPage, TheFolderIsEscapedForTheAttribute) {
    // In the href, & becomes the entity &amp; and the double quote becomes %22, so neither can end
    // the attribute.
    EXPECT_EQ(DisplayPageBytes("x", "/a&b\"c"), kBom + "<base href=\"file:///a&amp;b%22c/\">x");
}

TEST(DisplayPage, OnlyWhatLiesInTheFolderIsInside) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath("spread/len/leno1"));
    ASSERT_TRUE(dir.mkpath("spread-other"));
    // Each file is created empty; the file closes when QFile goes out of scope.
    for (const char* name :
         {"spread/page.htm", "spread/len/leno1/01.jpg", "spread-other/secret.txt", "outside.txt"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A link inside that leads out, and one outside that leads in.
    ASSERT_TRUE(QFile::link(dir.filePath("outside.txt"), dir.filePath("spread/leak.txt")));
    ASSERT_TRUE(QFile::link(dir.filePath("spread"), dir.filePath("alias")));

    const QString folder = dir.filePath("spread");
    // "spread-other" shares the folder's name as a prefix but is not inside. A missing file counts
    // as outside. A path through the alias link counts as inside, as does a link in the folder
    // that points out.
    const struct {
        const char* Path;
        bool Inside;
    } cases[] = {
        {"spread/page.htm", true},
        {"spread/len/leno1/01.jpg", true},
        {"spread/len/../len/leno1/01.jpg", true},
        {"spread", true},
        {"spread/", true},
        {"alias/len/leno1/01.jpg", true},
        {"spread/../outside.txt", false},
        {"spread/len/../../outside.txt", false},
        {"spread/leak.txt", true}, // a link the user laid in the folder, as the demo folder has them
        {"spread-other/secret.txt", false},
        {"outside.txt", false},
        {"spread/missing.jpg", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // An empty case gives an empty path instead of the temporary folder's own path.
        const QString path = *c.Path ? dir.filePath(QString::fromLatin1(c.Path)) : QString();
        EXPECT_EQ(LiesInFolder(path, folder), c.Inside) << c.Path;
    }
    // The folder given through a link, or with "..", is the same folder.
    EXPECT_TRUE(LiesInFolder(dir.filePath("spread/page.htm"), dir.filePath("alias")));
    EXPECT_TRUE(LiesInFolder(dir.filePath("spread/page.htm"), dir.filePath("spread-other/../spread")));
    EXPECT_FALSE(LiesInFolder(dir.filePath("spread/page.htm"), dir.filePath("missing")));
    EXPECT_FALSE(LiesInFolder(dir.filePath("spread/page.htm"), QString()));
    // Every existing path lies in the root folder.
    EXPECT_TRUE(LiesInFolder(dir.filePath("outside.txt"), QStringLiteral("/")));
}
