// Code that another program hands the viewer: shown as a paste of the same text would be, with its
// own folder for the pictures and the clipboard left alone; anything else changes nothing and is said.

#include "viewer/core/HandedCode.h"
#include "viewer/core/ViewerDocument.h"

#include "tests/viewer_core/Fakes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A generator's fragment whose pictures have relative paths, so where they are found depends on
// the folder handed over with it.
const QString kFragment =
    QStringLiteral("<br>Tarotkaarten / Legging: 5-3-2024 / 9:7:3<br>\r\n<br>\r\n"
                   "&nbsp<img src=\"tar/taro1/01.jpg\">&nbsp<img src=\"tar/taro1/00.jpg\"><br>\r\n"
                   "<br>\r\n 1) De Magier<br>\r\n");

// Every refusal starts with this head, followed by the reason.
const QString kRefusalHead =
    QStringLiteral("Vistarel kan de toegestuurde legging niet tonen; het beeld blijft zoals het was.\n\n");

// One check of HandedCodeRefusal.
struct TRefusalCase {
    const char* Name;
    QString Code;
    QString Folder; // "%t": an existing folder
    // The most characters the code may have: with 10, a text of 10 is taken and one of 11 is
    // refused.
    qsizetype MaxCharacters;
    QString Reason; // empty: taken
};

// Every "%t" becomes the existing temporary folder's path. It is used both on the folder and on
// the expected reason, so the message names the real path.
QString Folder(const QString& pattern, const QTemporaryDir& existing) {
    return QString(pattern).replace(QStringLiteral("%t"), existing.path());
}

class HandedCode : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder that exists.
    QTemporaryDir existing;
};

TEST_F(HandedCode, TakesTextWithAFolderAndRefusesTheRest) {
    // Tabs, a form feed and CR LF count as text, while a zero character and an escape do not. A
    // text of blanks and breaks only counts as empty. With a limit of 10 characters the size
    // reason reads "0 MB". The folder must be absolute and must exist.
    const TRefusalCase cases[] = {
        {"a fragment", kFragment, "%t", 1000, ""},
        {"plain text with tabs and a page break", "a\tb\fc\r\n", "%t", 1000, ""},
        {"exactly the limit", QString(10, u'x'), "%t", 10, ""},
        {"one over the limit", QString(11, u'x'), "%t", 10, "De tekst is groter dan 0 MB."},
        {"empty", "", "%t", 1000, "De tekst is leeg."},
        {"blanks and breaks only", " \r\n\t ", "%t", 1000, "De tekst is leeg."},
        {"a zero character", QStringLiteral("<br>a") + QChar(0) + "b", "%t", 1000,
         "De tekst bevat tekens die niet in een tekst horen (zoals een nul-teken)."},
        {"an escape character", QStringLiteral("<br>\x1b[31m"), "%t", 1000,
         "De tekst bevat tekens die niet in een tekst horen (zoals een nul-teken)."},
        {"no folder", kFragment, "", 1000, "De map van de pagina is geen volledige mapnaam: \"\"."},
        {"a relative folder", kFragment, "pictures", 1000,
         "De map van de pagina is geen volledige mapnaam: \"pictures\"."},
        {"a missing folder", kFragment, "%t/missing", 1000, "De map van de pagina bestaat niet: %t/missing"},
    };
    for (const TRefusalCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString refusal = HandedCodeRefusal(c.Code, Folder(c.Folder, existing), c.MaxCharacters);
        // An accepted text gives an empty refusal. Otherwise the whole message is the head plus
        // the reason, with the real path put in.
        EXPECT_EQ(refusal, c.Reason.isEmpty() ? QString() : kRefusalHead + Folder(c.Reason, existing));
    }
}

TEST_F(HandedCode, AFileIsNoFolder) {
    QFile file(existing.filePath("page.htm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Called without a limit, so the default one applies. A path to a file is reported with the
    // same reason as a missing folder.
    EXPECT_EQ(HandedCodeRefusal(kFragment, file.fileName()),
              kRefusalHead + "De map van de pagina bestaat niet: " + file.fileName());
}

// The fixture's document runs among the fakes of TDocumentAmidFakes. pictures is the folder handed
// over with the code, and help is the folder given at activation.
class DocumentHandedCode : public ::testing::Test, protected TDocumentAmidFakes {
protected:
    QTemporaryDir pictures;
    QTemporaryDir help;

    void Activate() { document.Activate(help.path()); }
};

// The same text pasted and handed over ends as the same document; only the pictures' folder and
// the clipboard differ.
TEST_F(DocumentHandedCode, ShowsTheCodeAsAPasteWouldWithItsOwnFolder) {
    // A second document pastes the same fragment from its clipboard, as the reference the
    // handed-over code must match.
    TDocumentAmidFakes pasted;
    pasted.document.Activate(help.path());
    pasted.clipboard.Content = kFragment;
    pasted.document.Paste();

    Activate();
    // The clipboard is filled with the user's own text to show that ShowCode neither reads nor
    // replaces it.
    clipboard.Content = "the user's own clipboard";
    document.ShowCode(kFragment, pictures.path());

    EXPECT_EQ(document.ShownText(), pasted.document.ShownText());
    EXPECT_EQ(document.WorkText(), pasted.document.WorkText());
    EXPECT_EQ(document.OriginalText(), kFragment);
    EXPECT_EQ(window.Caption, ViewerTexts::PasteCaption());
    EXPECT_EQ(display.Text, document.ShownText());
    // The display's base folder is the handed-over folder in its cleaned form.
    EXPECT_EQ(display.BaseFolder, QDir::cleanPath(pictures.path()));
    EXPECT_EQ(document.ShownBaseFolder(), QDir::cleanPath(pictures.path()));
    EXPECT_EQ(clipboard.Content, "the user's own clipboard");
    EXPECT_TRUE(user.Messages.isEmpty());
    EXPECT_TRUE(user.Errors.isEmpty());

    // Reset brings back what was handed over, as it does for a paste.
    document.Reset();
    // The reset restores the handed-over text itself, as OriginalText kept it.
    EXPECT_EQ(document.ShownText(), kFragment);
}

TEST_F(DocumentHandedCode, RefusedCodeChangesNothingAndSaysWhy) {
    Activate();
    document.ShowCode(kFragment, pictures.path());
    // A colour scheme is chosen so the state the refusals must keep differs from a plain showing
    // of the code.
    document.ChooseColourScheme(4);
    clipboard.Content = "kept";
    const QString shown = document.ShownText();
    const QString work = document.WorkText();
    const QString base = document.ShownBaseFolder();
    // The number of times the display has shown a page, so a refusal can be shown to cause no new
    // showing.
    const int shows = display.Shows;

    // Empty code and code with a zero character are each refused with exactly one message that
    // starts with the refusal head.
    for (const QString& code : {QString(), QStringLiteral("a") + QChar(0)}) {
        user.Messages.clear();
        document.ShowCode(code, pictures.path());
        ASSERT_EQ(user.Messages.size(), 1);
        EXPECT_TRUE(user.Messages[0].startsWith(kRefusalHead));
    }
    user.Messages.clear();
    // Valid code with a missing folder is refused too, with the folder's reason.
    document.ShowCode(kFragment, pictures.filePath("missing"));
    ASSERT_EQ(user.Messages.size(), 1);
    EXPECT_TRUE(user.Messages[0].contains("De map van de pagina bestaat niet"));

    // After every refusal, the shown, working and original texts, the base folder, display,
    // caption and clipboard are all as before.
    EXPECT_EQ(document.ShownText(), shown);
    EXPECT_EQ(document.WorkText(), work);
    EXPECT_EQ(document.OriginalText(), kFragment);
    EXPECT_EQ(document.ShownBaseFolder(), base);
    EXPECT_EQ(display.Shows, shows);
    EXPECT_EQ(window.Caption, ViewerTexts::PasteCaption());
    EXPECT_EQ(clipboard.Content, "kept");
}

// Handed over at the start, before the activation: the code is what the user wants to see, not the help.
TEST_F(DocumentHandedCode, AtTheStartItIsShownInsteadOfTheHelp) {
    // Help is put where activation looks for it, so activation would show help unless handed code
    // is already there.
    files.Content[QDir(help.path()).filePath(ViewerTexts::kHelpFileName)] = "<p>Hulp</p>";
    TDocumentAmidFakes pasted;
    // The reference activates with a folder that has no help, so its paste is the only page it
    // shows.
    pasted.document.Activate(QStringLiteral("/no-help"));
    pasted.clipboard.Content = kFragment;
    pasted.document.Paste();

    // The code is handed over before activation, and activation then keeps it instead of loading
    // the help.
    document.ShowCode(kFragment, pictures.path());
    Activate();

    // The user is not asked anything, so activation did not ask about replacing the handed code
    // with the help.
    EXPECT_TRUE(user.Asked.isEmpty());
    EXPECT_EQ(document.ShownText(), pasted.document.ShownText());
    EXPECT_EQ(display.Text, document.ShownText());
    EXPECT_EQ(display.BaseFolder, QDir::cleanPath(pictures.path()));
    EXPECT_EQ(window.Caption, ViewerTexts::PasteCaption());
}

} // namespace
