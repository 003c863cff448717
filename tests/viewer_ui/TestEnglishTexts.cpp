/*
 * Checks that, with the English catalogue installed, the display's menu, the message bar, the card
 * import dialog, the website dialog and the document's refusals show English texts and none of the
 * Dutch ones. DutchTexts turns the catalogue's Dutch sources into patterns, ShownTexts gathers
 * what a widget tree shows, and DutchAmong matches each shown text against each pattern.
 * initTestCase must run first, because it installs the translator that every later tr() call
 * depends on; cleanupTestCase removes it. Each test checks a few expected English texts and then
 * requires DutchAmong to find nothing.
 */
#include "tests/viewer_ui/TestEnglishTexts.h"

#include "common/text/HandOver.h"
#include "tests/shared/BuildPaths.h"
#include "tests/viewer_ui/ScriptedUser.h"
#include "tests/viewer_ui/TestWindow.h"
#include "viewer/core/KeptPage.h"
#include "viewer/program/ViewerService.h"
#include "viewer/window/Arrivals.h"
#include "viewer/window/CardImportDialog.h"
#include "viewer/window/DialogUser.h"
#include "viewer/window/MessageBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>

namespace {

// Each Dutch source text of the English catalogue whose English differs, as a pattern in which its
// places (%1, %2) stand for any text, found where no letter goes before it.
QList<QRegularExpression> DutchTexts() {
    // The catalogue is read from the source tree, while the translator in initTestCase loads the
    // compiled catalogue from resources.
    QFile file(BuildPaths::SourceFolder() + QStringLiteral("/translations/kaartlegging_en.ts"));
    // An unreadable catalogue gives no patterns, which initTestCase catches with its count check
    // instead of letting every Dutch check pass without testing anything.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QRegularExpression> found;
    QXmlStreamReader xml(&file);
    QString source;
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == u"source") {
            // `source` keeps the last source read, so the translation that follows it in the same
            // message is compared with it.
            source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == u"translation") {
            const QString translation = xml.readElementText();
            // A joining word (" en ") is no text of its own to find.
            if (!translation.isEmpty() && translation != source && source.trimmed().size() > 2) {
                QString pattern = QRegularExpression::escape(source.trimmed());
                pattern.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral(".+"));
                // The look-behind stops a match that begins inside a word. For example, a source
                // "Open" is not found in "Reopen". The pattern has no end anchor, so it may still
                // match the start of a longer word.
                found.append(QRegularExpression(QStringLiteral("(?<!\\w)") + pattern));
            }
        } else if (!xml.isStartElement()) {
            xml.readNext();
        }
    }
    return found;
}

// What a widget shows: its text, title, placeholder and tip, links and markup taken out.
QStringList ShownTexts(QWidget* root) {
    // findChildren does not return the root itself, so the root's own title and tip are added
    // here.
    QStringList texts{root->windowTitle(), root->toolTip()};
    const auto plain = [](const QString& text) {
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    };
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // Visibility is judged relative to the root, so widgets hidden inside it are skipped even
        // before the root is on screen.
        if (!widget->isVisibleTo(root))
            continue;
        texts << widget->toolTip();
        // Label texts may be rich text, so the markup and link tags are converted to plain text
        // before they reach the patterns.
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << plain(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            texts << edit->placeholderText();
        if (auto* list = qobject_cast<QListWidget*>(widget))
            for (int row = 0; row < list->count(); ++row)
                texts << list->item(row)->text() << list->item(row)->toolTip();
        if (auto* box = qobject_cast<QComboBox*>(widget))
            for (int row = 0; row < box->count(); ++row)
                texts << box->itemText(row);
    }
    // Actions are taken whether visible or not, so menu entries count as well.
    for (QAction* action : root->findChildren<QAction*>())
        texts << action->text();
    // Widgets without a tooltip add many empty strings, and these are removed here.
    texts.removeAll(QString());
    return texts;
}

// The Dutch texts among the shown ones, each with the text that showed it.
QStringList DutchAmong(const QStringList& shown) {
    // The catalogue is read once per process, and every test shares the patterns.
    static const QList<QRegularExpression> dutch = DutchTexts();
    QStringList found;
    for (const QString& text : shown)
        for (const QRegularExpression& pattern : dutch)
            if (pattern.match(text).hasMatch())
                found << QStringLiteral("'%1' in '%2'").arg(pattern.pattern(), text);
    return found;
}

} // namespace

void TestEnglishTexts::initTestCase() {
    // More than 50 patterns shows that the catalogue was found and parsed.
    QVERIFY2(DutchTexts().size() > 50, "the English catalogue's texts are read");
    m_english = new QTranslator(this);
    QVERIFY(m_english->load(QStringLiteral("kaartlegging_en"), QStringLiteral(":/translations")));
    // The translator is installed on the application, so widgets created after this point get
    // English texts from tr().
    QVERIFY(QCoreApplication::installTranslator(m_english));
}

void TestEnglishTexts::cleanupTestCase() {
    // m_english has the test object as its parent, so removing it here is enough; its deletion
    // follows with the test object.
    QCoreApplication::removeTranslator(m_english);
}

void TestEnglishTexts::theDisplaysMenuIsEnglish() {
    QTemporaryDir noHelp;
    TViewerSetup setup;
    setup.WorkingFolder = noHelp.path();
    setup.HelpFolder = noHelp.path();
    setup.ProgramFolder = noHelp.path();
    setup.SettingsFile = noHelp.filePath(QStringLiteral("settings.ini"));
    TTestWindow window;
    window.Create(setup);
    const QList<QAction*> actions = window.Form->Display().actions();
    QVERIFY(actions.size() >= 8);
    QStringList texts;
    for (const QAction* action : actions)
        texts << action->text();
    // The action texts are joined with "|" so that a failing check shows the whole menu.
    QVERIFY2(texts.contains(QStringLiteral("Add your own cards…")), qPrintable(texts.join(u'|')));
    const QStringList dutch = DutchAmong(texts);
    QVERIFY2(dutch.isEmpty(), qPrintable(dutch.join(u'\n')));
}

void TestEnglishTexts::theMessageBarIsEnglish() {
    QWidget parent;
    TMessageBar bar(&parent);
    TPictureSearch search;
    search.Found = {QStringLiteral("len/leno1/01.jpg")};
    search.Missing = {QStringLiteral("len/leno1/02.jpg")};
    // One found picture and one missing picture give a total of 2, which the message shows as "1
    // of 2 pictures not found" followed by the missing name. The button's action does nothing,
    // because only its text is checked.
    bar.Say(MessageBarTexts::MissingPictures(search), true, {MessageBarTexts::RestorePage(), [] {}});
    parent.show();
    const QStringList shown = ShownTexts(&bar);
    QVERIFY2(
        shown.contains(QStringLiteral("1 of 2 pictures not found: len/leno1/02.jpg (Choose card folder…)")),
        qPrintable(shown.join(u'|')));
    QVERIFY2(shown.contains(QStringLiteral("Bring back previous page")), qPrintable(shown.join(u'|')));
    const QStringList dutch = DutchAmong(shown);
    QVERIFY2(dutch.isEmpty(), qPrintable(dutch.join(u'\n')));
}

void TestEnglishTexts::theCardImportDialogIsEnglish() {
    QTemporaryDir folders;
    const QDir root(folders.path());
    QVERIFY(root.mkpath(QStringLiteral("source")) && root.mkpath(QStringLiteral("cards")));
    // A single 30 by 50 picture is saved under three names, so the dialog has several files to
    // show.
    QImage picture(30, 50, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(root.filePath(QStringLiteral("source/01.png"))));
    QVERIFY(picture.save(root.filePath(QStringLiteral("source/01-again.png"))));
    QVERIFY(picture.save(root.filePath(QStringLiteral("source/no card.png"))));
    TScriptedUser user;
    TCardImportSetup setup;
    setup.Source = root.filePath(QStringLiteral("source"));
    setup.CardFolder = root.filePath(QStringLiteral("cards"));
    setup.Height = 150;
    TCardImportDialog dialog(setup, user, nullptr);
    dialog.show();
    // Waiting for the exposed window lets the dialog fill its widgets and lists before their texts
    // are gathered.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList shown = ShownTexts(&dialog);
    QVERIFY2(shown.contains(QStringLiteral("Add your own cards")), qPrintable(shown.join(u'|')));
    QVERIFY2(shown.contains(QStringLiteral("Card height:")), qPrintable(shown.join(u'|')));
    QVERIFY2(shown.contains(QStringLiteral("Add")), qPrintable(shown.join(u'|')));
    // The decks are offered by their names, which are data of the deck registry.
    QVERIFY2(shown.contains(QStringLiteral("Playing cards")), qPrintable(shown.join(u'|')));
    const QStringList dutch = DutchAmong(shown);
    QVERIFY2(dutch.isEmpty(), qPrintable(dutch.join(u'\n')));
}

void TestEnglishTexts::theWebsiteDialogIsEnglish() {
    QWidget parent;
    TDialogUser user(&parent);
    QStringList shown;
    // The zero-delay timer fires inside the event loop of the modal dialog that AskWebsitePage
    // opens. It reads that dialog's texts and rejects it through a queued call, so the dialog
    // closes after the lambda returns. Without an active modal widget, `shown` stays empty and the
    // checks below fail.
    QTimer::singleShot(0, this, [&shown] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        shown = ShownTexts(dialog);
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    TWebsiteChoice choice;
    // The rejected dialog makes AskWebsitePage return false.
    QVERIFY(!user.AskWebsitePage(choice));
    QVERIFY2(shown.contains(QStringLiteral("Prepare for website")), qPrintable(shown.join(u'|')));
    QVERIFY2(shown.contains(QStringLiteral("Meanings below the spread")), qPrintable(shown.join(u'|')));
    const QStringList dutch = DutchAmong(shown);
    QVERIFY2(dutch.isEmpty(), qPrintable(dutch.join(u'\n')));
}

void TestEnglishTexts::theDocumentsRefusalsAreEnglish() {
    QTemporaryDir folder;
    TViewerSetup setup;
    setup.WorkingFolder = folder.path();
    setup.HelpFolder = folder.path();
    setup.ProgramFolder = folder.path();
    setup.SettingsFile = folder.filePath(QStringLiteral("settings.ini"));
    TTestWindow window;
    window.Create(setup);
    TViewerDocument& document = window.Form->Document();
    QFile page(folder.filePath(QStringLiteral("page.htm")));
    QVERIFY(page.open(QIODevice::WriteOnly) && page.write("<!DOCTYPE html><p>x</p>") > 0);
    page.close();
    const QString missing = folder.filePath(QStringLiteral("missing.htm"));
    const QString shownFolder = QDir::toNativeSeparators(folder.path());
    // Each case holds a step, the list of the scripted user that should receive the message, and
    // the text expected as that list's last entry.
    const struct {
        const char* Name;
        std::function<void()> Step;
        // The reference points at the window's own lists, which live longer than the table.
        const QStringList& Said;
        QString Expected;
    } cases[] = {
        {"an empty clipboard pasted",
         [&] {
             QGuiApplication::clipboard()->clear();
             document.Paste();
         },
         window.User.Messages, QStringLiteral("There is no text on the clipboard.")},
        {"a whole page appended from the clipboard",
         [&] {
             QGuiApplication::clipboard()->setText(QStringLiteral("<!DOCTYPE html><p>x</p>"));
             document.AppendClipboard();
         },
         window.User.Messages, QStringLiteral("This is not a valid Clip")},
        {"a whole page appended from a file",
         [&] {
             window.User.OpenNames = {page.fileName()};
             document.AppendFile();
         },
         window.User.Messages, QStringLiteral("This is not a valid .htm file")},
        {"a file that is not there", [&] { document.OpenFile(missing); }, window.User.Errors,
         QStringLiteral("Cannot read the file:\n%1\n\nThe file does not exist.")
             .arg(QDir::toNativeSeparators(missing))},
        {"a folder opened", [&] { document.OpenFile(folder.path()); }, window.User.Errors,
         QStringLiteral("Cannot read the file:\n%1\n\nThis is not a file.").arg(shownFolder)},
        {"a save over a folder",
         [&] {
             window.User.SaveNames = {folder.path()};
             document.Save();
         },
         window.User.Errors,
         QStringLiteral("Cannot save the file:\n%1\n\nThis is not a regular file.").arg(shownFolder)},
    };
    for (const auto& c : cases) {
        c.Step();
        // The case name is printed when no message arrived at all.
        QVERIFY2(!c.Said.isEmpty(), c.Name);
        // Only the last entry is compared, so messages left by earlier cases do not matter.
        QCOMPARE(c.Said.last(), c.Expected);
    }

    // A pasted page's caption, no kept page, and the count of refused messages.
    QGuiApplication::clipboard()->setText(QStringLiteral("<p>x</p>"));
    document.Paste();
    QCOMPARE(window.Form->windowTitle(), QStringLiteral("HTML Viewer: LeNormand, Tarot & Playing cards"));
    TKeptPage kept;
    QCOMPARE(ReadKeptPage(folder.path(), kept), QStringLiteral("No previous page was kept."));
    // Refused appends the count in parentheses: "No." with 3 becomes "No. (3 messages refused)".
    QCOMPARE(ArrivalTexts::Refused(QStringLiteral("No."), 3), QStringLiteral("No. (3 messages refused)"));

    // A hand-over the window cannot take says why in the message bar.
    QTemporaryDir handOver(HandOverFolderTemplate());
    const QString handedFile = handOver.filePath(QLatin1String(kHandOverFileName));
    QFile handed(handedFile);
    // The file is made one byte larger than kMaxTextFileBytes, so TakeHandedCode refuses it for
    // its size.
    QVERIFY(handed.open(QIODevice::WriteOnly) && handed.resize(kMaxTextFileBytes + 1));
    handed.close();
    QVERIFY(QFile::setPermissions(handOver.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QFile::setPermissions(handedFile, QFile::ReadOwner | QFile::WriteOwner));
    QString failure;
    // Although TLanguage::Dutch is passed, the failure is expected in English while the English
    // catalogue is installed.
    QVERIFY(!TakeHandedCode(handedFile, failure, TLanguage::Dutch));
    QCOMPARE(failure,
             QStringLiteral("Vistarel cannot read the handed-over spread '%1': The file is larger than "
                            "256 MB. The file stays where it is.")
                 .arg(handedFile));
    // The messages and errors from every case, together with the hand-over failure, are searched
    // for Dutch in one pass.
    const QStringList dutch = DutchAmong(window.User.Messages + window.User.Errors + QStringList{failure});
    QVERIFY2(dutch.isEmpty(), qPrintable(dutch.join(u'\n')));
}
