// The page the viewer keeps for the next session: its file, read back byte for byte or refused
// when damaged, kept through the atomic save, and the document's side: what it keeps and how a kept
// page comes back.

#include "viewer/core/ColourSchemes.h"
#include "viewer/core/KeptPage.h"
#include "viewer/core/PictureSets.h"
#include "viewer/core/ViewerDocument.h"

#include "common/text/AtomicSave.h"
#include "tests/shared/TestFiles.h"
#include "tests/viewer_core/Fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Stands in as a document's incoming text; its pictures sit in tar/taro1/, so a tarot picture-set
// switch has paths to rewrite, and the test later expects OriginalText to match it unchanged.
const QString kKeptFragment =
    QStringLiteral("<br>Tarotkaarten / Legging: 5-3-2024 / 9:7:3<br>\r\n<br>\r\n"
                   "&nbsp<img src=\"tar/taro1/01.jpg\">&nbsp<img src=\"tar/taro1/00.jpg\"><br>\r\n");

// Fills every field, with CR LF and LF line ends in Shown and a non-ASCII folder and caption, so a
// round trip must keep bytes and encoding; BodyLine is taken from scheme 6 so it agrees with
// ColourScheme.
TKeptPage APage() {
    TKeptPage page;
    page.Shown = QStringLiteral("<html><body>\r\nshown 3\nabc\n</body></html>");
    page.Original = QStringLiteral("<br>original\n");
    page.ColourScheme = 6;
    page.BodyLine = ColourScheme(6).BodyLine;
    page.TransparentBacks = false;
    page.PictureFolder = QStringLiteral("/spreads/Crème");
    page.Caption = QStringLiteral("/spreads/Crème/legging.htm");
    return page;
}

// Finds a switch by its button name; it throws rather than return nothing, so a renamed button
// fails the test loudly.
const TPictureSetSwitch& KeptSwitchOf(const QString& button) {
    for (const TPictureSetSwitch& change : PictureSetSwitches())
        if (change.Button == button)
            return change;
    throw std::runtime_error("no such button");
}

} // namespace

// Round-trips four pages through KeptPageBytes and KeptPageFrom: the filled page, one with empty
// Shown, one made mostly of line ends (including a newline inside Caption), and one with
// characters beyond the 16-bit range, an entity and a tab.
TEST(KeptPage, ComesBackByteForByte) {
    TKeptPage empty;
    empty.Shown.clear();
    TKeptPage lines = APage();
    lines.Shown = QStringLiteral("\n\n\r\nshown 999\n");
    lines.Original = QStringLiteral("\n");
    lines.Caption = QStringLiteral("a\nb");
    TKeptPage signs = APage();
    signs.Shown = QStringLiteral("€ ω 𝄞 🂡 &#937; \t\0 end");
    signs.TransparentBacks = true;
    for (const TKeptPage& page : {APage(), empty, lines, signs}) {
        SCOPED_TRACE(page.Shown.toStdString());
        TKeptPage read;
        // Preset so that the empty page passes only if reading writes the empty text back instead
        // of leaving Shown alone.
        read.Shown = QStringLiteral("left as it was");
        // An empty result means success; anything else is the error text.
        ASSERT_EQ(KeptPageFrom(KeptPageBytes(page), read), "");
        EXPECT_EQ(read, page);
    }
}

// Each case must return Damaged and leave read.Shown as it was, so a failed read never half-fills
// the target.
TEST(KeptPage, ADamagedFileIsRefusedAndReadsNothing) {
    const QByteArray whole = KeptPageBytes(APage());
    const qsizetype shownAt = whole.indexOf("shown ");
    // The header carries the UTF-8 byte count of Shown: for APage that is 40, giving "shown 40";
    // the text's own "shown 3" differs, so replace touches only the header.
    const QByteArray shownLine = "shown " + QByteArray::number(APage().Shown.toUtf8().size());
    const auto withShownLine = [&](const QByteArray& line) {
        return QByteArray(whole).replace(shownLine, line);
    };
    // 41 claims one byte past the text; 39 puts the text's last byte where a line end is expected.
    const QByteArray longer = withShownLine("shown " + QByteArray::number(APage().Shown.toUtf8().size() + 1));
    const QByteArray shorter =
        withShownLine("shown " + QByteArray::number(APage().Shown.toUtf8().size() - 1));
    // Confirms the header was found and replaced; otherwise the size cases would just be the
    // undamaged file.
    ASSERT_NE(longer, whole);
    const struct {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"another file", QByteArrayLiteral("1 0 . 2\n")},
        {"a later version", QByteArray(whole).replace("pagina 1", "pagina 2")},
        {"cut in the shown text", whole.left(whole.size() - 10)},
        {"cut before the last line end", whole.chopped(1)},
        {"cut after a field's name", whole.left(shownAt + 6)},
        {"a size past the end", longer},
        {"a size short of the line end", shorter},
        {"a negative size", withShownLine("shown -1")},
        {"a size without a name", withShownLine(shownLine.mid(6))},
        {"without the shown text", whole.left(shownAt)},
    };
    // The "a size without a name" case leaves only "40" where the header was, and "a later
    // version" changes the number after "pagina".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKeptPage read;
        read.Shown = QStringLiteral("left as it was");
        EXPECT_EQ(KeptPageFrom(c.Bytes, read), KeptPageTexts::Damaged());
        EXPECT_EQ(read.Shown, "left as it was");
    }
}

// A field is skipped by its byte count: "later-field 3" spans "x\ny" and then its line end;
// "colour-scheme 2" reads "12", which is no scheme, so ColourScheme falls back to 1 while BodyLine
// keeps scheme 6's value.
TEST(KeptPage, PassesOverUnknownFieldsAndSchemesThatDoNotExist) {
    QByteArray bytes = KeptPageBytes(APage());
    bytes.replace("colour-scheme 1\n6\n", "colour-scheme 2\n12\nlater-field 3\nx\ny\n");
    TKeptPage read;
    ASSERT_EQ(KeptPageFrom(bytes, read), "");
    TKeptPage expected = APage();
    expected.ColourScheme = 1;
    EXPECT_EQ(read, expected);
}

// The folder does not exist yet, so the first read reports None; KeepPage must create it and write
// vorige-pagina.txt with exactly KeptPageBytes.
TEST(KeptPage, IsKeptInItsFolderAndReadBack) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Vistarel");
    TKeptPage read;
    EXPECT_EQ(ReadKeptPage(folder, read), KeptPageTexts::None());

    TKeptPage page = APage();
    // An existing folder, so the read keeps it; the loop below shows what happens to one that is
    // not.
    page.PictureFolder = dir.path();
    ASSERT_EQ(KeepPage(folder, page), "");
    EXPECT_EQ(ReadBytes(QDir(folder).filePath("vorige-pagina.txt")), KeptPageBytes(page));
    ASSERT_EQ(ReadKeptPage(folder, read), "");
    EXPECT_EQ(read, page);

    // A picture folder that is gone, or that was an open file of the last session's process, is no
    // place to look for pictures in this one.
    for (const QString& gone : {dir.filePath("gone"), QStringLiteral("/proc/self/fd/3")}) {
        SCOPED_TRACE(gone.toStdString());
        // The read clears PictureFolder but still returns Shown and succeeds.
        page.PictureFolder = gone;
        ASSERT_EQ(KeepPage(folder, page), "");
        ASSERT_EQ(ReadKeptPage(folder, read), "");
        EXPECT_EQ(read.PictureFolder, "");
        EXPECT_EQ(read.Shown, page.Shown);
    }

    // A damaged file gives the native path, ": ", then Damaged, and read stays default.
    ASSERT_TRUE(WriteBytes(KeptPagePath(folder), "damaged"));
    read = TKeptPage();
    EXPECT_EQ(ReadKeptPage(folder, read),
              QDir::toNativeSeparators(KeptPagePath(folder)) + ": " + KeptPageTexts::Damaged());
    EXPECT_EQ(read, TKeptPage());
}

// Keeping fails without harm: the page of the session before stays whole, and so does what else the
// data folder holds.
TEST(KeptPage, AFailedKeepLeavesTheEarlierPage) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    ASSERT_EQ(KeepPage(folder, APage()), "");
    const QByteArray earlier = ReadBytes(KeptPagePath(folder));
    ASSERT_TRUE(WriteBytes(QDir(folder).filePath("HELP-HTML-RozarOdudiri.html"), "help"));
    // With the kept file only readable by its owner, the atomic save must fail with ReadOnly.
    ASSERT_TRUE(QFile::setPermissions(KeptPagePath(folder), QFile::ReadOwner));

    TKeptPage later = APage();
    later.Shown = QStringLiteral("later");
    EXPECT_EQ(KeepPage(folder, later), SaveTexts::ReadOnly());
    EXPECT_EQ(ReadBytes(KeptPagePath(folder)), earlier);
    EXPECT_EQ(ReadBytes(QDir(folder).filePath("HELP-HTML-RozarOdudiri.html")), "help");
    // Two files, hidden ones included, show that the failed save left no temporary file behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A data folder that cannot be made.
    ASSERT_TRUE(WriteBytes(dir.filePath("file"), "x"));
    // The data folder would have to be made under a regular file, so KeepPage fails, and the file
    // keeps its content.
    EXPECT_NE(KeepPage(dir.filePath("file/Vistarel"), later), "");
    EXPECT_EQ(ReadBytes(dir.filePath("file")), "x");
    // An empty folder name is refused too.
    EXPECT_NE(KeepPage(QString(), later), "");
}

// Mixes in TDocumentAmidFakes, so the tests reach document, files, clipboard, display, window and
// user directly.
class KeptDocument : public ::testing::Test, protected TDocumentAmidFakes {};

// With only the help page shown, PageToKeep has nothing; once clipboard text is appended, it keeps
// exactly what is shown.
TEST_F(KeptDocument, TheHelpPageAloneIsNotKept) {
    files.Content["/help/HELP-HTML-RozarOdudiri.html"] = "<html><body>help</body></html>";
    document.Activate(QStringLiteral("/help"));
    ASSERT_EQ(document.ShownText(), "<html><body>help</body></html>");
    EXPECT_EQ(document.PageToKeep(), std::nullopt);

    clipboard.Content = QStringLiteral("<br>added");
    document.AppendClipboard();
    ASSERT_TRUE(document.PageToKeep());
    EXPECT_EQ(document.PageToKeep()->Shown, document.ShownText());
}

// A restyled page left in one session comes back in the next as it was left.
TEST_F(KeptDocument, ARestyledPageComesBackAsItWasLeft) {
    files.Content["/spreads/a.htm"] = kKeptFragment.toUtf8();
    document.Activate(QStringLiteral("/help"));
    user.OpenNames = {"/spreads/a.htm"};
    document.Open();
    // Scheme, picture set and backs are changed after opening; the kept page must reflect all
    // three.
    document.ChooseColourScheme(4);
    document.SwitchPictureSet(KeptSwitchOf("btTar4"));
    document.SetTransparentBacks(false);
    const std::optional<TKeptPage> kept = document.PageToKeep();
    ASSERT_TRUE(kept);
    // The btTar4 switch rewrote tar/taro1/ to tar/taro4/ in the shown text, while Original stays
    // the incoming fragment.
    EXPECT_TRUE(kept->Shown.contains("tar/taro4/00.jpg"));
    EXPECT_EQ(kept->Original, kKeptFragment);
    EXPECT_EQ(kept->ColourScheme, 4);
    EXPECT_EQ(kept->BodyLine, ColourScheme(4).BodyLine);
    EXPECT_FALSE(kept->TransparentBacks);
    EXPECT_EQ(kept->PictureFolder, "/spreads");
    EXPECT_EQ(kept->Caption, "/spreads/a.htm");

    TKeptPage read;
    ASSERT_EQ(KeptPageFrom(KeptPageBytes(*kept), read), "");
    // A fresh set of fakes acts as the next session.
    TDocumentAmidFakes next;
    next.document.Activate(QStringLiteral("/help"));
    // Preset so the check below shows RestorePage leaves the clipboard untouched.
    next.clipboard.Content = QStringLiteral("on the clipboard");
    next.document.RestorePage(read);
    EXPECT_EQ(next.document.ShownText(), document.ShownText());
    EXPECT_EQ(next.display.Text, document.ShownText());
    EXPECT_EQ(next.display.BaseFolder, "/spreads");
    EXPECT_EQ(next.display.Background, ColourScheme(4).Background);
    EXPECT_EQ(next.document.OriginalText(), kKeptFragment);
    EXPECT_EQ(next.document.BodyLine(), ColourScheme(4).BodyLine);
    EXPECT_FALSE(next.document.TransparentBacks());
    EXPECT_FALSE(next.window.TransparentBacksShown);
    EXPECT_EQ(next.window.Caption, "/spreads/a.htm");
    EXPECT_EQ(next.clipboard.Content, "on the clipboard");
    // Restoring and keeping again gives the same page, so a page survives any number of sessions.
    EXPECT_EQ(next.document.PageToKeep(), kept);

    // It goes on from there as the page did: a picture set keeps the backs as they were chosen, and
    // Reset+Clip brings back the text as it came in.
    next.document.SwitchPictureSet(KeptSwitchOf("btTar3"));
    // Switching starts from the restored text: the tar/taro4/ paths now become tar/taro3/.
    EXPECT_TRUE(next.document.ShownText().contains("tar/taro3/00.jpg"));
    // Reset goes back to the restored Original, not to the shown text.
    next.document.Reset();
    EXPECT_EQ(next.document.ShownText(), kKeptFragment);
}

// With PictureFolder empty, RestorePage points the display at /work while still showing the kept
// text.
TEST_F(KeptDocument, APageWithoutItsFolderTakesItsPicturesFromTheWorkingFolder) {
    document.Activate(QStringLiteral("/help"));
    TKeptPage page = APage();
    page.PictureFolder.clear();
    document.RestorePage(page);
    EXPECT_EQ(display.BaseFolder, "/work");
    EXPECT_EQ(document.ShownText(), page.Shown);
}
