// A text that comes into the viewer by paste or append is held to the limit of a file that the viewer
// opens, with the same message: a clipboard of hundreds of megabytes would otherwise take the
// display's renderer down with it.

#include "viewer/core/KeptPage.h"
#include "viewer/core/ViewerDocument.h"

#include "common/text/FileReading.h"
#include "tests/viewer_core/Fakes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kLimitClosing = QStringLiteral("<br><br></body></html>");

// A document amid fakes, its texts held to `limit` bytes.
struct TLimitedDocument {
    explicit TLimitedDocument(qint64 limit)
        : document(display, clipboard, files, window, user, QStringLiteral("/work"), limit) {
        document.Activate(QStringLiteral("/help"));
    }

    TFakeDisplay display;
    TFakeClipboard clipboard;
    TFakeFiles files;
    TFakeWindow window;
    TFakeUser user;
    TViewerDocument document;
};

} // namespace

TEST(TextLimit, APasteOverTheLimitOfAFileIsRefusedWithItsMessage) {
    TDocumentAmidFakes fakes;
    fakes.document.Activate(QStringLiteral("/help"));
    fakes.clipboard.Content = QStringLiteral("<br>kept<br>");
    fakes.document.Paste();
    const QString shown = fakes.document.ShownText();
    const int shows = fakes.display.Shows;

    fakes.clipboard.Content = QString(kMaxTextFileBytes + 1, u'a');
    fakes.document.Paste();
    EXPECT_EQ(fakes.user.Errors, QStringList{ReadTexts::TooLarge(kMaxTextFileBytes)});
    // Compared, not printed: a failure would print hundreds of megabytes.
    EXPECT_TRUE(fakes.document.ShownText() == shown);
    EXPECT_TRUE(fakes.document.OriginalText() == QStringLiteral("<br>kept<br>"));
    EXPECT_EQ(fakes.display.Shows, shows);
    fakes.clipboard.Content.clear();
}

// The limit counts the bytes the text has in UTF-8, as the bytes of a file are counted.
TEST(TextLimit, PasteCountsTheBytesOfTheText) {
    const struct {
        const char* Name;
        QString Text;
        bool Taken;
    } cases[] = {
        {"ten letters", QString(10, u'a'), true},
        {"eleven letters", QString(11, u'a'), false},
        {"five two-byte letters", QString(5, u'é'), true},
        {"three three-byte signs and a letter", QStringLiteral("€€€a"), true},
        {"four three-byte signs", QStringLiteral("€€€€"), false},
        {"two four-byte signs and two letters", QStringLiteral("𝄞𝄞aa"), true},
        {"two four-byte signs and three letters", QStringLiteral("𝄞𝄞aaa"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLimitedDocument fakes(10);
        fakes.clipboard.Content = c.Text;
        fakes.document.Paste();
        EXPECT_EQ(fakes.document.OriginalText(), c.Taken ? c.Text : QString());
        EXPECT_EQ(fakes.user.Errors, c.Taken ? QStringList() : QStringList{ReadTexts::TooLarge(10)});
    }
}

// An append is refused when the shown text and the added text together pass the limit; the shown
// document stays as it was.
TEST(TextLimit, AppendsKeepTheDocumentWithinTheLimit) {
    const struct {
        const char* Name;
        std::function<void(TLimitedDocument&, const QString&)> Append;
    } ways[] = {
        {"VoegToe: HTM-Clip",
         [](TLimitedDocument& fakes, const QString& added) {
             fakes.clipboard.Content = added;
             fakes.document.AppendClipboard();
         }},
        {"VoegToe: Text",
         [](TLimitedDocument& fakes, const QString& added) {
             fakes.user.TypedText = added;
             fakes.document.AppendTypedText();
         }},
        {"VoegToe: HTM-File",
         [](TLimitedDocument& fakes, const QString& added) {
             fakes.files.Content[QStringLiteral("/work/add.htm")] = added.toUtf8();
             fakes.user.OpenNames = {QStringLiteral("/work/add.htm")};
             fakes.document.AppendFile();
         }},
    };
    // The shown text after the paste of 40 letters: the letters and the closing, 62 bytes.
    const qint64 limit = 100;
    const qint64 shownBytes = 40 + kLimitClosing.size();
    for (const auto& way : ways) {
        for (const bool over : {false, true}) {
            SCOPED_TRACE(std::string(way.Name) + (over ? ", one byte over" : ", up to the limit"));
            TLimitedDocument fakes(limit);
            fakes.clipboard.Content = QString(40, u'x');
            fakes.document.Paste();
            ASSERT_EQ(fakes.document.ShownText().size(), shownBytes);
            const QString before = fakes.document.ShownText();
            // The added text ends in a two-byte letter. The lines of a file come in with CR LF after
            // each, so the file's own text is two bytes shorter.
            const qint64 addedBytes = limit - shownBytes + (over ? 1 : 0);
            const qint64 lineEnd = QString(way.Name).endsWith(u"File") ? 2 : 0;
            const QString added = QString(addedBytes - lineEnd - 2, u'y') + u'é';
            way.Append(fakes, added);
            if (over) {
                EXPECT_EQ(fakes.user.Errors, QStringList{ReadTexts::TooLarge(limit)});
                EXPECT_EQ(fakes.document.ShownText(), before);
                EXPECT_EQ(fakes.display.Text, before);
            } else {
                EXPECT_EQ(fakes.user.Errors, QStringList());
                EXPECT_TRUE(fakes.document.ShownText().contains(added));
            }
        }
    }
}

// A kept page comes back within the same limit: a page whose shown or original text is larger than a
// file the viewer opens is refused with the same message, and the shown document stays.
TEST(TextLimit, AKeptPageOverTheLimitIsRefusedWithTheSameMessage) {
    const struct {
        const char* Name;
        qsizetype ShownLetters;
        qsizetype OriginalLetters;
        bool Taken;
    } cases[] = {
        {"both at the limit", 100, 100, true},
        {"shown one byte over", 101, 10, false},
        {"original one byte over", 10, 101, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLimitedDocument fakes(100);
        fakes.clipboard.Content = QStringLiteral("<br>kept<br>");
        fakes.document.Paste();
        const QString before = fakes.document.ShownText();
        const int shows = fakes.display.Shows;
        TKeptPage page;
        page.Shown = QString(c.ShownLetters, u'x');
        page.Original = QString(c.OriginalLetters, u'y');
        page.Caption = QStringLiteral("kept caption");
        fakes.document.RestorePage(page);
        if (c.Taken) {
            EXPECT_EQ(fakes.user.Errors, QStringList());
            EXPECT_EQ(fakes.document.ShownText(), page.Shown);
            EXPECT_EQ(fakes.window.Caption, page.Caption);
        } else {
            EXPECT_EQ(fakes.user.Errors, QStringList{ReadTexts::TooLarge(100)});
            EXPECT_EQ(fakes.document.ShownText(), before);
            EXPECT_EQ(fakes.document.OriginalText(), QStringLiteral("<br>kept<br>"));
            EXPECT_EQ(fakes.display.Shows, shows);
            EXPECT_NE(fakes.window.Caption, page.Caption);
        }
    }
}
