/*
 * Drives TViewerDocument through the user's operations against fakes for the display, clipboard,
 * files, window and user, and checks the texts it keeps. The document holds an original text,
 * which Reset brings back, a work text that the rules rewrite, and a shown text that the display
 * gets. The fixture mirrors the window: an optional command-line file, then Activate with the help
 * folder, most often followed by a paste of kFragment. The tests pin down what each operation puts
 * on the display, clipboard, caption and files, that cancelled or failed operations leave all of
 * it as it stood, and the counts of shows and arrivals.
 */
#include "viewer/core/ColourSchemes.h"
#include "viewer/core/PictureSets.h"
#include "viewer/core/ViewerDocument.h"

#include "common/text/Windows1252.h"
#include "tests/viewer_core/Fakes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString kClosing = QStringLiteral("<br><br></body></html>");
// A fragment with a card back as 00.jpg, break pairs and CR LF blank lines, so a paste shows each
// rewrite of the text.
const QString kFragment =
    QStringLiteral("<br>Tarotkaarten / Legging: 5-3-2024 / 9:7:3<br>\r\n<br>\r\n"
                   "&nbsp<img src=\"tar/taro1/01.jpg\">&nbsp<img src=\"tar/taro1/00.jpg\"><br>\r\n"
                   "<br>\r\n 1) De Magier<br>\r\n");

// Looks a switch up by its button text; an unknown button throws and fails the test.
const TPictureSetSwitch& SwitchOf(const QString& button) {
    for (const TPictureSetSwitch& change : PictureSetSwitches())
        if (change.Button == button)
            return change;
    throw std::runtime_error("no such button");
}

// The text with the fragment's card back as the five spaces that stand in for it.
QString WithBacksAsSpaces(QString text) {
    // The gif form is replaced because the work text holds card backs as gif after the
    // transparent-backs rule.
    return text.replace("<img src=\"tar/taro1/00.gif\">", "&nbsp&nbsp&nbsp&nbsp&nbsp");
}

// The fixture is itself the fakes, so tests reach document, display, clipboard, files, window and
// user directly.
class ViewerDocument : public ::testing::Test, protected TDocumentAmidFakes {
protected:
    // The window's start: created (with or without a command-line file), then activated.
    void Start(const QString& commandLineFile = {}) {
        // The command-line file is opened before activation, as the window does; the activation
        // then closes its text.
        if (!commandLineFile.isEmpty())
            document.OpenCommandLine(commandLineFile);
        document.Activate(QStringLiteral("/help"));
    }

    void PasteText(const QString& text) {
        clipboard.Content = text;
        document.Paste();
    }

    void AppendClipboardText(const QString& text) {
        clipboard.Content = text;
        document.AppendClipboard();
    }

    void AppendTyped(const QString& text) {
        user.TypedText = text;
        document.AppendTypedText();
    }

    // The window started and its display emptied, for text to be added to nothing.
    void StartEmptied() {
        Start();
        // Clear empties the display only, so an append has nothing before it.
        document.Clear();
    }

    // The usual start of a test: the window started and the fragment pasted in.
    void StartWithTheFragment() {
        Start();
        PasteText(kFragment);
    }
};

} // namespace

TEST_F(ViewerDocument, StartsEmptyWithTheClosingShown) {
    // With no help file a start shows only the closing, keeps empty texts and scheme 1's body
    // line, ticks both boxes and asks nothing.
    Start();
    EXPECT_EQ(document.ShownText(), kClosing);
    EXPECT_EQ(display.Text, kClosing);
    EXPECT_EQ(document.WorkText(), "");
    EXPECT_EQ(document.OriginalText(), "");
    EXPECT_EQ(document.BodyLine(), ColourScheme(1).BodyLine);
    EXPECT_TRUE(document.TransparentBacks());
    EXPECT_TRUE(document.HideTableBorders());
    EXPECT_TRUE(user.Asked.isEmpty());
    EXPECT_EQ(window.Caption, "start caption");
}

TEST_F(ViewerDocument, PasteOfAnEmptyClipboardAtStartSaysSo) {
    Start();
    PasteText("");
    EXPECT_EQ(user.Messages, QStringList{"Er staat geen tekst op het klembord."});
    EXPECT_EQ(document.WorkText(), "");
    EXPECT_EQ(document.OriginalText(), "");
    EXPECT_EQ(document.ShownText(), kClosing);
    EXPECT_EQ(window.Caption, "start caption");
}

// A paste of a clipboard without text keeps a document that was opened, restyled and appended to
// exactly as it stood, so that nothing of it is lost; Ctrl+V runs the same paste.
TEST_F(ViewerDocument, PasteOfAClipboardWithoutTextChangesNothing) {
    Start();
    // The document is built from every source at once: an opened file, an unticked box, a chosen
    // scheme and an append.
    files.Content["/spreads/a.htm"] = kFragment.toLatin1();
    user.OpenNames = {"/spreads/a.htm"};
    document.Open();
    // The fake box is set as a click would leave it, before the document hears of the change.
    window.TransparentBacksShown = false; // the user's click on cbTrans
    document.SetTransparentBacks(false);
    document.ChooseColourScheme(5);
    AppendClipboardText("added");
    const QString shown = document.ShownText();
    const QString work = document.WorkText();
    const QString bodyLine = document.BodyLine();
    const int shows = display.Shows;

    PasteText("");

    EXPECT_EQ(user.Messages, QStringList{"Er staat geen tekst op het klembord."});
    EXPECT_EQ(document.ShownText(), shown);
    EXPECT_EQ(document.WorkText(), work);
    EXPECT_EQ(document.OriginalText(), kFragment);
    EXPECT_EQ(document.BodyLine(), bodyLine);
    EXPECT_FALSE(document.TransparentBacks());
    EXPECT_FALSE(window.TransparentBacksShown);
    EXPECT_EQ(window.Caption, "/spreads/a.htm");
    EXPECT_EQ(display.Shows, shows);
    EXPECT_EQ(display.Text, shown);
    EXPECT_EQ(display.BaseFolder, "/spreads");
    // The failed paste leaves the clipboard empty; nothing is written back to it.
    EXPECT_EQ(clipboard.Content, "");

    // The original survived the failed paste, so Reset brings the opened file back.
    document.Reset();
    EXPECT_EQ(document.ShownText(), kFragment);
}

TEST_F(ViewerDocument, PasteOfAFragmentShowsTransparentBacksAndTheClosing) {
    StartWithTheFragment();
    QString backsAsGif = kFragment;
    backsAsGif.replace("00.jpg", "00.gif");
    EXPECT_EQ(document.WorkText(), backsAsGif);
    EXPECT_EQ(document.OriginalText(), kFragment);
    // The blank lines and break pairs go from the shown text only.
    EXPECT_EQ(document.ShownText(),
              "<br>Tarotkaarten / Legging: 5-3-2024 / 9:7:3<br>\r\n<br>\r\n"
              "&nbsp<img src=\"tar/taro1/01.jpg\">&nbsp<img src=\"tar/taro1/00.gif\"><br>\r\n"
              "<br>\r\n 1) De Magier<br>\r\n" +
                  kClosing);
    EXPECT_EQ(display.Text, document.ShownText());
    // A pasted text is shown in the folder given at construction.
    EXPECT_EQ(display.BaseFolder, "/work");
    // A paste puts the original back on the clipboard.
    EXPECT_EQ(clipboard.Content, kFragment);
}

TEST_F(ViewerDocument, AnOperationShowsTheDisplayOnce) {
    Start();
    const int before = display.Shows;
    PasteText(kFragment);
    // One paste, one show of the display.
    EXPECT_EQ(display.Shows, before + 1);
}

TEST_F(ViewerDocument, PasteTicksTransparentBacksAgain) {
    Start();
    document.SetTransparentBacks(false);
    PasteText("<img src=\"len/leno1/00.gif\">");
    // A paste ticks the box again; the text already has a gif back, so the work text is unchanged.
    EXPECT_TRUE(document.TransparentBacks());
    EXPECT_TRUE(window.TransparentBacksShown);
    EXPECT_EQ(document.WorkText(), "<img src=\"len/leno1/00.gif\">");
}

TEST_F(ViewerDocument, ASecondPasteReplacesTheOriginal) {
    Start();
    PasteText("first");
    PasteText("second");
    EXPECT_EQ(document.OriginalText(), "second");
}

TEST_F(ViewerDocument, ResetShowsTheOriginalButKeepsTheWorkText) {
    StartWithTheFragment();
    document.ChooseColourScheme(5);
    const QString restyled = document.WorkText();
    // Reset shows and copies the original but leaves the restyled work text, which the next rule
    // then works from.
    document.Reset();
    EXPECT_EQ(document.ShownText(), kFragment);
    EXPECT_EQ(clipboard.Content, kFragment);
    EXPECT_EQ(document.WorkText(), restyled);

    document.BacksToSpaces();
    EXPECT_EQ(document.ShownText(), WithBacksAsSpaces(restyled));
    EXPECT_EQ(document.WorkText(), WithBacksAsSpaces(restyled));
}

TEST_F(ViewerDocument, ClearEmptiesOnlyTheDisplay) {
    StartWithTheFragment();
    const QString work = document.WorkText();
    // Clear empties the shown text and the display only; the work and original texts stay for the
    // next rule.
    document.Clear();
    EXPECT_EQ(document.ShownText(), "");
    EXPECT_EQ(display.Text, "");
    EXPECT_EQ(document.WorkText(), work);
    EXPECT_EQ(document.OriginalText(), kFragment);

    document.BacksToSpaces();
    EXPECT_EQ(document.ShownText(), WithBacksAsSpaces(work));
}

TEST_F(ViewerDocument, BacksToSpacesRightAfterAPasteShowsTheWorkTextWithoutClosing) {
    StartWithTheFragment();
    document.BacksToSpaces();
    // The rule asks first; it then shows the work text with backs as spaces and without the
    // closing.
    EXPECT_EQ(user.Asked.last(),
              "Vervang de 0-Kaarten (Backs) door spaties.\rHerstel door Reset-knop daarna PlakHtml-knop.");
    EXPECT_FALSE(document.ShownText().endsWith(kClosing));
    EXPECT_FALSE(document.ShownText().contains("00.gif"));
    EXPECT_EQ(document.ShownText(), document.WorkText());
}

TEST_F(ViewerDocument, BacksToSpacesCancelledChangesNothing) {
    StartWithTheFragment();
    const QString shown = document.ShownText();
    const QString work = document.WorkText();
    // A declined question leaves both texts as they were.
    user.ConfirmAnswer = false;
    document.BacksToSpaces();
    EXPECT_EQ(document.ShownText(), shown);
    EXPECT_EQ(document.WorkText(), work);
}

TEST_F(ViewerDocument, AColourOnAFragmentAddsOneHeadAndOneBodyLine) {
    StartWithTheFragment();
    const QString shown = document.ShownText();
    document.ChooseColourScheme(2);
    // The display takes the scheme's background; the first scheme adds head and body line, the
    // second replaces only the body line.
    EXPECT_EQ(display.Background, "#D1D1A5");
    EXPECT_EQ(document.ShownText(), kHeadText + ColourScheme(2).BodyLine + shown);
    EXPECT_EQ(document.WorkText(), document.ShownText());
    document.ChooseColourScheme(8);
    EXPECT_EQ(display.Background, "#000000");
    EXPECT_EQ(document.ShownText(), kHeadText + ColourScheme(8).BodyLine + shown);
    EXPECT_EQ(document.BodyLine(), ColourScheme(8).BodyLine);
}

TEST_F(ViewerDocument, AColourOnADocumentWithRgbSaysSoAndChangesNoText) {
    Start();
    const QString page = kHeadText + ColourScheme(1).BodyLine + "<p style=\"color: rgb(0,0,0)\">x</p>";
    PasteText(page);
    const QString shown = document.ShownText();
    document.ChooseColourScheme(6);
    // The rgb in the document stops the text change, with a message, but the display still takes
    // the scheme's background.
    EXPECT_EQ(user.Messages, QStringList{"RGB codes gevonden - geen kleur verandering."});
    EXPECT_EQ(document.ShownText(), shown);
    EXPECT_EQ(document.WorkText(), shown);
    EXPECT_EQ(display.Background, "#FEEDFE");
}

TEST_F(ViewerDocument, ADocumentKeepsItsColoursWhenCopied) {
    Start();
    const QString page = kHeadText + ColourScheme(9).BodyLine + "x";
    PasteText(page);
    // A pasted document's own body line becomes the current one, and CopyText puts the shown page
    // and its closing on the clipboard.
    EXPECT_EQ(document.BodyLine(), ColourScheme(9).BodyLine);
    document.CopyText();
    EXPECT_EQ(clipboard.Content, page + kClosing);
}

TEST_F(ViewerDocument, TransparentBacksUntickedAndTickedAgainAfterReset) {
    StartWithTheFragment();
    document.Reset();
    // After Reset, unticking brings back the jpg backs, ticking again the gif ones, and the work
    // text follows what is shown.
    document.SetTransparentBacks(false);
    EXPECT_TRUE(document.ShownText().contains("tar/taro1/00.jpg"));
    document.SetTransparentBacks(true);
    EXPECT_FALSE(document.ShownText().contains("00.jpg"));
    EXPECT_TRUE(document.ShownText().contains("tar/taro1/00.gif"));
    EXPECT_EQ(document.WorkText(), document.ShownText());
}

TEST_F(ViewerDocument, TableBordersFollowTheCheckBox) {
    Start();
    PasteText("<table border=\"0\"><tr><td>x</td></tr></table>");
    // The borders follow each change of the box, in both directions.
    document.SetHideTableBorders(false);
    EXPECT_TRUE(document.ShownText().startsWith("<table border=\"1\">"));
    EXPECT_FALSE(document.HideTableBorders());
    document.SetHideTableBorders(true);
    EXPECT_TRUE(document.ShownText().startsWith("<table border=\"0\">"));
}

// Whatever came before, a document started anew is as a new window's: the same texts, file, colours,
// boxes and count of documents, nothing to keep, shown once; the clipboard is left alone.
TEST(ViewerDocumentAnew, StartAnewLeavesTheDocumentAsANewWindowHasIt) {
    // Each earlier state is built on a second document and compared with a fresh one after
    // StartAnew.
    const std::vector<std::pair<const char*, std::function<void(TDocumentAmidFakes&)>>> before = {
        {"nothing", [](TDocumentAmidFakes&) {}},
        {"a restyled paste with both boxes unticked",
         [](TDocumentAmidFakes& f) {
             f.clipboard.Content = kFragment;
             f.document.Paste();
             f.document.ChooseColourScheme(5);
             f.document.SetTransparentBacks(false);
             f.document.SetHideTableBorders(false);
         }},
        {"an opened file, appended to",
         [](TDocumentAmidFakes& f) {
             f.files.Content["/spreads/a.htm"] = kFragment.toLatin1();
             f.user.OpenNames = {"/spreads/a.htm"};
             f.document.Open();
             f.user.TypedText = "added";
             f.document.AppendTypedText();
         }},
        {"a kept page brought back",
         [](TDocumentAmidFakes& f) {
             // A kept page whose shown and original texts are both the fragment, with scheme 7's
             // body line and its own folder and caption.
             f.document.RestorePage(
                 {kFragment, kFragment, 7, ColourScheme(7).BodyLine, false, "/kept", "kept"});
         }},
    };
    for (const auto& [what, step] : before) {
        SCOPED_TRACE(what);
        // The window sets the first scheme's background at its creation, and activates the document.
        TDocumentAmidFakes fresh;
        // Both documents get the first scheme's background as the window gives it at its creation,
        // so the backgrounds can be compared.
        fresh.display.SetDefaultBackground(ColourScheme(1).Background);
        fresh.document.Activate(QStringLiteral("/help"));
        TDocumentAmidFakes used;
        used.display.SetDefaultBackground(ColourScheme(1).Background);
        used.document.Activate(QStringLiteral("/help"));
        step(used);
        // The box shows what the user ticked.
        used.window.TransparentBacksShown = used.document.TransparentBacks();
        // A step that showed the fresh text would prove nothing, so each step but the first must
        // have changed it.
        if (std::string(what) != "nothing") {
            ASSERT_NE(used.document.ShownText(), fresh.document.ShownText());
        }
        // The user's own clipboard content, which StartAnew must leave alone.
        used.clipboard.Content = QStringLiteral("the user's");
        const int shows = used.display.Shows;

        used.document.StartAnew();
        EXPECT_EQ(used.display.Shows, shows + 1);
        EXPECT_EQ(used.document.ShownText(), fresh.document.ShownText());
        EXPECT_EQ(used.display.Text, fresh.display.Text);
        EXPECT_EQ(used.document.ShownBaseFolder(), fresh.document.ShownBaseFolder());
        EXPECT_EQ(used.display.BaseFolder, fresh.display.BaseFolder);
        EXPECT_EQ(used.document.WorkText(), fresh.document.WorkText());
        EXPECT_EQ(used.document.OriginalText(), fresh.document.OriginalText());
        EXPECT_EQ(used.document.BodyLine(), fresh.document.BodyLine());
        EXPECT_EQ(used.display.Background, fresh.display.Background);
        EXPECT_TRUE(used.document.TransparentBacks());
        EXPECT_TRUE(used.window.TransparentBacksShown);
        EXPECT_TRUE(used.document.HideTableBorders());
        EXPECT_EQ(used.document.FileName(), fresh.document.FileName());
        EXPECT_EQ(used.document.Arrivals(), fresh.document.Arrivals());
        EXPECT_FALSE(used.document.PageToKeep().has_value());
        EXPECT_EQ(used.document.PageText(), fresh.document.PageText());
        EXPECT_EQ(used.clipboard.Content, QStringLiteral("the user's"));
        // What comes in next is shown and counted as in a new window.
        for (TDocumentAmidFakes* f : {&used, &fresh}) {
            f->clipboard.Content = kFragment;
            f->document.Paste();
        }
        EXPECT_EQ(used.document.ShownText(), fresh.document.ShownText());
        EXPECT_EQ(used.document.Arrivals(), fresh.document.Arrivals());
        EXPECT_EQ(used.window.Caption, fresh.window.Caption);
    }
}

TEST_F(ViewerDocument, APictureSetSwitchReadsTheShownText) {
    StartWithTheFragment();
    document.ChooseColourScheme(3);
    document.Reset();
    // After Reset the switch works on the shown original, not on the coloured work text: folder
    // and backs change, the original stays.
    document.SwitchPictureSet(SwitchOf("btTar4"));
    QString expected = kFragment;
    expected.replace("tar/taro1/", "tar/taro4/").replace("00.jpg", "00.gif");
    EXPECT_EQ(document.ShownText(), expected);
    EXPECT_EQ(document.WorkText(), expected);
    EXPECT_EQ(document.OriginalText(), kFragment);
}

TEST_F(ViewerDocument, SaveOfAFragmentWritesHeadBodyLineTextAndCrLf) {
    Start();
    PasteText("<p>café Ω</p>");
    user.SaveNames = {"/out/spread.html"};
    document.Save();
    // Head and scheme 1's body line are added to a fragment; é goes out as one byte, Ω as a
    // numeric reference, and the page ends in the closing and CR LF.
    const QByteArray expected = (kHeadText + ColourScheme(1).BodyLine).toLatin1() + "<p>caf\xE9 &#937;</p>" +
                                kClosing.toLatin1() + "\r\n";
    EXPECT_EQ(files.Content.value("/out/spread.html"), expected);
    EXPECT_EQ(window.Caption, "/out/spread.html");
}

TEST_F(ViewerDocument, SaveCancelledWritesNothingButTheBodyLineStays) {
    Start();
    PasteText("x");
    // No save name means a cancel: nothing is written, yet the head and body line already sit in
    // the shown text and the caption stays.
    document.Save();
    EXPECT_TRUE(files.Content.isEmpty());
    EXPECT_TRUE(document.ShownText().startsWith(kHeadText));
    EXPECT_EQ(window.Caption, "HTML Viewer: LeNormand, Tarot & Speelkaarten");
}

TEST_F(ViewerDocument, AFailedSaveSaysWhyAndKeepsTheFileAndCaption) {
    Start();
    files.Content["/out/old.html"] = "old";
    files.ReadOnly << "/out/old.html";
    PasteText("x");
    user.SaveNames = {"/out/old.html"};
    document.Save();
    // The error carries both the document's message and the file system's reason; the old file and
    // the caption stay.
    ASSERT_EQ(user.Errors.size(), 1);
    EXPECT_TRUE(user.Errors[0].contains("niet bewaren"));
    EXPECT_TRUE(user.Errors[0].contains("Permission denied"));
    EXPECT_EQ(files.Content.value("/out/old.html"), "old");
    EXPECT_EQ(window.Caption, "HTML Viewer: LeNormand, Tarot & Speelkaarten");
}

TEST_F(ViewerDocument, OpenTakesTheFileAsADocument) {
    Start();
    files.Content["/spreads/a.htm"] = "caf\xE9 <img src=\"len/leno1/00.jpg\"><br><br>";
    user.OpenNames = {"/spreads/a.htm"};
    document.Open();
    // The open question carries its file filters; the byte E9 of the file comes in as é.
    EXPECT_EQ(user.Asked.last(),
              "open:Html tekst (*.html / *.htm)|*.html;*.htm|Html tekst (*.htm)|*.htm|Tekst (*.txt)|*.txt|"
              "Van alles (*.*)|*.*");
    EXPECT_EQ(document.OriginalText(), QStringLiteral("café <img src=\"len/leno1/00.jpg\"><br><br>"));
    EXPECT_EQ(clipboard.Content, document.OriginalText());
    EXPECT_EQ(document.WorkText(), QStringLiteral("café <img src=\"len/leno1/00.gif\"><br><br>"));
    // The work text has gif backs; the shown text loses its break pair, gets the closing, and is
    // shown in the file's folder.
    EXPECT_EQ(document.ShownText(), QStringLiteral("café <img src=\"len/leno1/00.gif\">") + kClosing);
    EXPECT_EQ(window.Caption, "/spreads/a.htm");
    EXPECT_EQ(display.BaseFolder, "/spreads");
}

TEST_F(ViewerDocument, OpenCancelledOrFailedChangesNothing) {
    StartWithTheFragment();
    const QString shown = document.ShownText();
    const QString work = document.WorkText();
    // With no names this first Open is a cancel; the three after it fail as unreadable, missing
    // and not text.
    document.Open();
    files.Unreadable << "/spreads/locked.htm";
    files.Content["/spreads/locked.htm"] = "x";
    // A picture header with zero bytes, which the reading refuses as not text.
    files.Content["/spreads/picture.htm"] = QByteArray("GIF89a\0\0\x01", 9);
    user.OpenNames = {"/spreads/locked.htm", "/spreads/missing.htm", "/spreads/picture.htm"};
    document.Open();
    document.Open();
    document.Open();
    EXPECT_EQ(user.Errors.size(), 3);
    EXPECT_TRUE(user.Errors[2].contains("geen tekst"));
    EXPECT_EQ(document.ShownText(), shown);
    EXPECT_EQ(document.WorkText(), work);
    EXPECT_EQ(document.OriginalText(), kFragment);
    EXPECT_EQ(clipboard.Content, kFragment);
    EXPECT_EQ(window.Caption, "HTML Viewer: LeNormand, Tarot & Speelkaarten");
    EXPECT_EQ(display.BaseFolder, "/work");
}

// The start file is shown and the help stays away, unasked; the first colour then colours that file.
TEST_F(ViewerDocument, ACommandLineFileWhileTheHelpExists) {
    files.Content["/work/spread.htm"] = kFragment.toLatin1();
    files.Content["/help/HELP-HTML-RozarOdudiri.html"] = "<p>Hulp</p>";
    // The relative start name is found in the folder given at construction.
    Start("spread.htm");
    QString backsAsGif = kFragment;
    backsAsGif.replace("00.jpg", "00.gif");
    EXPECT_EQ(document.WorkText(), backsAsGif);
    EXPECT_TRUE(document.ShownText().startsWith(backsAsGif.left(40)));
    EXPECT_TRUE(document.ShownText().endsWith(kClosing));
    EXPECT_EQ(display.Text, document.ShownText());
    EXPECT_EQ(display.BaseFolder, "/work");
    EXPECT_EQ(clipboard.Content, kFragment);
    EXPECT_EQ(document.OriginalText(), kFragment);
    EXPECT_EQ(window.Caption, "spread.htm");
    // The start file takes the help's place: no question, and the help file is left where it is.
    EXPECT_TRUE(user.Asked.isEmpty());
    EXPECT_TRUE(files.Content.contains("/help/HELP-HTML-RozarOdudiri.html"));

    // The first colour applies to the start file, never to the help.
    document.ChooseColourScheme(5);
    EXPECT_TRUE(document.ShownText().contains(ColourScheme(5).BodyLine));
    EXPECT_TRUE(document.ShownText().contains("tar/taro1/00.gif"));
    EXPECT_FALSE(document.ShownText().contains("Hulp"));

    document.Reset();
    EXPECT_EQ(document.ShownText(), kFragment);
    EXPECT_EQ(display.BaseFolder, "/work");
}

// A start file that cannot be read leaves a plain start: the help and its question.
TEST_F(ViewerDocument, AMissingCommandLineFileStillShowsTheHelp) {
    files.Content["/help/HELP-HTML-RozarOdudiri.html"] = "<p>Hulp</p>";
    Start("missing.htm");
    EXPECT_EQ(user.Errors.size(), 1);
    // The help is shown and its single question asked, after the one error for the start file.
    EXPECT_EQ(display.Text, "<p>Hulp</p>");
    EXPECT_EQ(user.Asked.size(), 1);
}

// A dropped file comes in exactly as one chosen in Open Html.
TEST_F(ViewerDocument, ADroppedFileOpensAsOpenDoes) {
    files.Content["/spreads/a.htm"] = "caf\xE9 <img src=\"len/leno1/00.jpg\"><br><br>";
    TFakeDisplay openDisplay;
    TFakeClipboard openClipboard;
    TFakeWindow openWindow;
    TFakeUser openUser;
    openUser.OpenNames = {"/spreads/a.htm"};
    // A second document over the same files, opened through Open, is the reference for the drop.
    TViewerDocument opened{openDisplay, openClipboard, files, openWindow, openUser, QStringLiteral("/work")};
    opened.Activate(QStringLiteral("/help"));
    opened.Open();

    Start();
    document.OpenFile("/spreads/a.htm");
    EXPECT_EQ(document.ShownText(), opened.ShownText());
    EXPECT_EQ(document.WorkText(), opened.WorkText());
    EXPECT_EQ(document.OriginalText(), opened.OriginalText());
    EXPECT_EQ(document.OriginalText(), QStringLiteral("café <img src=\"len/leno1/00.jpg\"><br><br>"));
    EXPECT_EQ(clipboard.Content, openClipboard.Content);
    EXPECT_EQ(window.Caption, "/spreads/a.htm");
    EXPECT_EQ(display.BaseFolder, "/spreads");
    // A drop asks no question.
    EXPECT_TRUE(user.Asked.isEmpty());

    const QString shown = document.ShownText();
    // A failed drop gives one error and keeps the text and caption.
    document.OpenFile("/spreads/missing.htm");
    EXPECT_EQ(user.Errors.size(), 1);
    EXPECT_EQ(document.ShownText(), shown);
    EXPECT_EQ(window.Caption, "/spreads/a.htm");
}

TEST_F(ViewerDocument, ACommandLineFileIsClosedByTheActivation) {
    files.Content["/elsewhere/spread.htm"] = "x<br><br>";
    Start("/elsewhere/spread.htm");
    // An absolute start path gives the file's own folder, and the activation closes its text.
    EXPECT_EQ(document.ShownText(), "x" + kClosing);
    EXPECT_EQ(document.WorkText(), "x<br><br>");
    EXPECT_EQ(display.BaseFolder, "/elsewhere");
}

TEST_F(ViewerDocument, AMissingCommandLineFileLeavesTheStartCaption) {
    Start("missing.htm");
    EXPECT_EQ(user.Errors.size(), 1);
    EXPECT_EQ(window.Caption, "start caption");
    EXPECT_EQ(document.OriginalText(), "");
}

TEST_F(ViewerDocument, TheHelpAnswerOkKeepsTheHelp) {
    files.Content["/help/HELP-HTML-RozarOdudiri.html"] = "help";
    Start();
    // The default answer keeps the help file under its name.
    EXPECT_TRUE(files.Content.contains("/help/HELP-HTML-RozarOdudiri.html"));
    EXPECT_EQ(document.WorkText(), "");
}

TEST_F(ViewerDocument, TheHelpAnswerNoRenamesTheHelp) {
    files.Content["/help/HELP-HTML-RozarOdudiri.html"] = "help";
    user.NoOrOkAnswer = false;
    Start();
    // The other answer renames the help file, without an error.
    EXPECT_FALSE(files.Content.contains("/help/HELP-HTML-RozarOdudiri.html"));
    EXPECT_EQ(files.Content.value("/help/HELP-HTMLKaartLegging.html"), "help");
    EXPECT_TRUE(user.Errors.isEmpty());
}

TEST_F(ViewerDocument, TheHelpAnswerNoWhenTheOtherNameExists) {
    files.Content["/help/HELP-HTML-RozarOdudiri.html"] = "help";
    files.Content["/help/HELP-HTMLKaartLegging.html"] = "older";
    user.NoOrOkAnswer = false;
    Start();
    // When the other name is taken the rename fails with an error and both files stay as they
    // were.
    EXPECT_EQ(user.Errors.size(), 1);
    EXPECT_TRUE(user.Errors[0].contains("hernoemen"));
    EXPECT_EQ(files.Content.value("/help/HELP-HTML-RozarOdudiri.html"), "help");
    EXPECT_EQ(files.Content.value("/help/HELP-HTMLKaartLegging.html"), "older");
}

TEST_F(ViewerDocument, NoHelpFileMeansNoQuestion) {
    files.Content["/help/HELP-HTMLKaartLegging.html"] = "declined";
    Start();
    // With only the other name present, nothing is asked and only the closing is shown.
    EXPECT_TRUE(user.Asked.isEmpty());
    EXPECT_EQ(document.ShownText(), kClosing);
}

TEST_F(ViewerDocument, AppendToAnEmptyDisplay) {
    StartEmptied();
    AppendClipboardText("added");
    // The added text gets a break and CR LF; the work text is the shown text, and the clipboard
    // holds the added text alone.
    EXPECT_EQ(document.ShownText(), "added<br>\r\n" + kClosing);
    EXPECT_EQ(document.WorkText(), document.ShownText());
    EXPECT_EQ(clipboard.Content, "added");
}

TEST_F(ViewerDocument, TwoAppendsKeepOneClosingAndTheOriginal) {
    StartWithTheFragment();
    AppendClipboardText("<img src=\"spk/spka1/00.jpg\">");
    AppendClipboardText("more\r\n\r\n");
    const QString shown = document.ShownText();
    // One closing after both appends, no blank lines left, the appended back as gif; the original
    // stays and Reset brings it back.
    EXPECT_TRUE(shown.endsWith("more<br>\r\n" + kClosing));
    EXPECT_EQ(shown.count("</body>"), 1);
    EXPECT_FALSE(shown.contains("\r\n\r\n"));
    EXPECT_TRUE(shown.contains("spk/spka1/00.gif"));
    EXPECT_EQ(document.OriginalText(), kFragment);
    document.Reset();
    EXPECT_EQ(document.ShownText(), kFragment);
}

TEST_F(ViewerDocument, AClipboardWithDoctypeIsRefused) {
    StartWithTheFragment();
    const QString shown = document.ShownText();
    // An upper-case DOCTYPE anywhere in the clip refuses it; the lower-case doctype that follows
    // is taken.
    AppendClipboardText("some DOCTYPE in running text");
    EXPECT_EQ(user.Messages, QStringList{"Dit is geen geldige Clip"});
    EXPECT_EQ(document.ShownText(), shown);

    AppendClipboardText("<!doctype html><p>x");
    EXPECT_TRUE(document.ShownText().contains("<!doctype html><p>x<br>\r\n"));
}

TEST_F(ViewerDocument, AFileWithDoctypeIsRefusedAndStaysOnTheClipboard) {
    StartWithTheFragment();
    const QString shown = document.ShownText();
    files.Content["/work/page.htm"] = "<!DOCTYPE html>\n<p>x</p>";
    user.OpenNames = {"/work/page.htm"};
    document.AppendFile();
    // Append asks with its own filters; the refused file still lands on the clipboard as CR LF
    // lines.
    EXPECT_EQ(user.Asked.last(), "open:Html tekst (*.htm)|*.htm|Tekst (*.txt)|*.txt|Van alles (*.*)|*.*");
    EXPECT_EQ(user.Messages, QStringList{"Dit is geen geldig .htm bestand"});
    EXPECT_EQ(clipboard.Content, "<!DOCTYPE html>\r\n<p>x</p>\r\n");
    EXPECT_EQ(document.ShownText(), shown);

    // That clipboard text is refused again as a clip but taken by a paste as the new original.
    document.AppendClipboard();
    EXPECT_EQ(user.Messages.last(), "Dit is geen geldige Clip");
    document.Paste();
    EXPECT_EQ(document.OriginalText(), "<!DOCTYPE html>\r\n<p>x</p>\r\n");
}

TEST_F(ViewerDocument, AFileComesInAsLinesAndLosesItsBlankLines) {
    StartEmptied();
    files.Content["/work/part.htm"] = "a\n\nb<br><br>\n";
    user.OpenNames = {"part.htm"};
    // The relative name is found under /work; the lines come in with CR LF, the blank line goes
    // and a break closes the added text.
    document.AppendFile();
    // The break pair of the added text stays: only the document before it loses its pairs.
    EXPECT_EQ(document.ShownText(), "ab<br><br>\r\n<br>\r\n" + kClosing);
}

TEST_F(ViewerDocument, AnUnreadableAppendFileAppendsNothing) {
    StartWithTheFragment();
    const QString shown = document.ShownText();
    user.OpenNames = {"/work/none.htm"};
    // A missing file gives one error and leaves the shown text and the clipboard.
    document.AppendFile();
    EXPECT_EQ(user.Errors.size(), 1);
    EXPECT_EQ(document.ShownText(), shown);
    EXPECT_EQ(clipboard.Content, kFragment);
}

TEST_F(ViewerDocument, TypedTextOfAtMost255Characters) {
    StartEmptied();
    AppendTyped(QString(255, u'x'));
    // The question carries its title, its limit and 255 as the most letters.
    EXPECT_EQ(user.Asked.last(), "Extra Tekst Toevoegen|Max aantal letters = 256|255");
    EXPECT_EQ(document.ShownText(), QString(255, u'x') + "<br>\r\n" + kClosing);
    EXPECT_EQ(clipboard.Content, QString(255, u'x'));

    document.Clear();
    // Three hundred letters are cut to 255 on the way in.
    AppendTyped(QString(300, u'y'));
    EXPECT_EQ(clipboard.Content, QString(255, u'y'));
}

TEST_F(ViewerDocument, TypedTextCancelledOrEmptyDoesNothing) {
    StartWithTheFragment();
    const QString shown = document.ShownText();
    user.TypedText = "x";
    // Neither a cancel nor an empty answer changes the text or the clipboard.
    user.TypedOk = false;
    document.AppendTypedText();
    user.TypedText = "";
    user.TypedOk = true;
    document.AppendTypedText();
    EXPECT_EQ(document.ShownText(), shown);
    EXPECT_EQ(clipboard.Content, kFragment);
}

TEST_F(ViewerDocument, TypedHtmlStaysHtmlAndDoctypeIsNotRefused) {
    StartEmptied();
    // Typed text is not checked for DOCTYPE and its HTML stays as typed.
    AppendTyped("line<br/>DOCTYPE");
    EXPECT_EQ(document.ShownText(), "line<br/>DOCTYPE<br>\r\n" + kClosing);
    EXPECT_TRUE(user.Messages.isEmpty());
}

TEST_F(ViewerDocument, PageTextIsWhatSaveWritesAndChangesNothing) {
    StartWithTheFragment();
    document.ChooseColourScheme(5);
    AppendTyped(QStringLiteral("Café ☕"));
    const QString shown = document.ShownText();
    const int shows = display.Shows;
    // PageText shows nothing and changes nothing; Save writes its Windows-1252 encoding with
    // references.
    const QString page = document.PageText();
    EXPECT_EQ(document.ShownText(), shown);
    EXPECT_EQ(display.Shows, shows);
    user.SaveNames = {QStringLiteral("/out/saved.htm")};
    document.Save();
    EXPECT_EQ(files.Content.value("/out/saved.htm"), EncodeWindows1252WithReferences(page));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</body></html>\r\n")));
}

TEST_F(ViewerDocument, EveryIncomingDocumentAndRefreshLoadAnewRestylesDoNot) {
    files.Content["/spreads/a.htm"] = kFragment.toLatin1();
    Start();
    const int arrivals = document.Arrivals();
    // Anew is what the display must be told on the show, Arrives whether the step counts as one
    // more arrival.
    struct TStep {
        const char* Name;
        std::function<void()> Do;
        bool Anew;
        bool Arrives;
    };
    // The same paste counts again; a refresh shows anew but is not an arrival; colour, picture set
    // and append neither arrive nor show anew.
    const TStep steps[] = {
        {"paste", [this] { PasteText(kFragment); }, true, true},
        {"the same paste again", [this] { PasteText(kFragment); }, true, true},
        {"colour", [this] { document.ChooseColourScheme(3); }, false, false},
        {"picture set", [this] { document.SwitchPictureSet(SwitchOf("btTar2")); }, false, false},
        {"refresh", [this] { document.Refresh(); }, true, false},
        {"open",
         [this] {
             user.OpenNames = {QStringLiteral("/spreads/a.htm")};
             document.Open();
         },
         true, true},
        {"dropped file", [this] { document.OpenFile(QStringLiteral("/spreads/a.htm")); }, true, true},
        {"append", [this] { AppendClipboardText(QStringLiteral("<p>more</p>")); }, false, false},
    };
    int expectedArrivals = arrivals;
    for (const TStep& step : steps) {
        const int shows = display.Shows;
        step.Do();
        expectedArrivals += step.Arrives ? 1 : 0;
        EXPECT_EQ(display.Shows, shows + 1) << step.Name;
        EXPECT_EQ(display.ShownAnew, step.Anew) << step.Name;
        EXPECT_EQ(document.Arrivals(), expectedArrivals) << step.Name;
    }
    // A refresh shows the very document that was shown, in its folder.
    const QString text = display.Text;
    const QString folder = display.BaseFolder;
    // A refresh shows the same text in the same folder.
    document.Refresh();
    EXPECT_EQ(display.Text, text);
    EXPECT_EQ(display.BaseFolder, folder);
}

TEST_F(ViewerDocument, TheDocumentsFileNameIsKeptForPublishing) {
    files.Content["/spreads/a.htm"] = kFragment.toLatin1();
    files.Content["/work/start.htm"] = kFragment.toLatin1();
    Start(QStringLiteral("start.htm"));
    // The start file's name is kept as given; a paste clears it and an Open sets the full path.
    EXPECT_EQ(document.FileName(), QStringLiteral("start.htm"));
    PasteText(kFragment);
    EXPECT_EQ(document.FileName(), QString());
    user.OpenNames = {QStringLiteral("/spreads/a.htm")};
    document.Open();
    EXPECT_EQ(document.FileName(), QStringLiteral("/spreads/a.htm"));
    // A failed open keeps the document and its name.
    user.OpenNames = {QStringLiteral("/spreads/missing.htm")};
    document.Open();
    EXPECT_EQ(document.FileName(), QStringLiteral("/spreads/a.htm"));
}

// The page to publish has the colours the display shows: none of its own until a scheme is chosen,
// over the display's background; Save gives the first scheme's colours all the same.
TEST_F(ViewerDocument, TheShownPageHasTheColoursTheDisplayShows) {
    StartWithTheFragment();
    const QString shown = document.ShownText();
    // Before a scheme is chosen the page is the head, the shown text and CR LF, without a body
    // line, while PageText carries scheme 1's.
    EXPECT_EQ(document.ShownPageText(), kHeadText + shown + "\r\n");
    EXPECT_FALSE(document.ShownPageText().contains(ColourScheme(1).BodyLine));
    EXPECT_TRUE(document.PageText().contains(ColourScheme(1).BodyLine));
    EXPECT_EQ(document.DisplayBackground(), ColourScheme(1).Background);
    document.ChooseColourScheme(5);
    // Once a scheme is chosen the shown text has its own head, so only CR LF is added, and the
    // background is scheme 5's.
    EXPECT_EQ(document.ShownPageText(), document.ShownText() + "\r\n");
    EXPECT_TRUE(document.ShownPageText().contains(ColourScheme(5).BodyLine));
    EXPECT_EQ(document.DisplayBackground(), "#D7EBFF");
    EXPECT_EQ(document.DisplayBackground(), display.Background);
}
