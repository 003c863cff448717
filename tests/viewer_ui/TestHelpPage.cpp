#include "tests/viewer_ui/TestHelpPage.h"

#include "common/text/Enumeration.h"
#include "decks/DeckRegistry.h"
#include "tests/shared/BuildPaths.h"
#include "tests/viewer_ui/ScriptedUser.h"
#include "viewer/core/ViewerDocument.h"
#include "viewer/window/Viewer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The help page ends in a part that names the window's keys: every key of the display's menu with its
// entry, and Ctrl+V, which pastes in the display. A key added to the window without a word in the help
// shows here.
void TestHelpPage::helpPageNamesEveryKeyOfTheWindow() {
    QTemporaryDir folder;
    // The page as the build writes it from its template, beside the built Vistarel.
    QVERIFY(QFile::copy(QDir(BuildPaths::ViewerFolder()).filePath(ViewerTexts::kHelpFileName),
                        folder.filePath(ViewerTexts::kHelpFileName)));
    TViewerSetup setup;
    setup.WorkingFolder = folder.path();
    setup.HelpFolder = folder.path();
    setup.ProgramFolder = folder.path();
    TScriptedUser user;
    TForm1 form(setup, &user);
    form.show();
    QVERIFY(QTest::qWaitFor([&form] { return form.Activated(); }, 10000));
    const QString help = form.Document().ShownText();
    QVERIFY(help.startsWith(QStringLiteral("<!DOCTYPE html>")));

    // The keys come last, after the help's own parts.
    const qsizetype keysPart = help.indexOf(QStringLiteral("<h2>Toetsen</h2>"));
    QVERIFY(keysPart > 0);
    QCOMPARE(help.lastIndexOf(QStringLiteral("<h2>")), keysPart);
    const QString part = help.mid(keysPart);
    QVERIFY(part.contains(QStringLiteral("<tr><td><b>Ctrl+V</b></td><td>In het beeld:")));
    int keys = 1;
    for (const QAction* action : form.Display().actions()) {
        if (action->shortcut().isEmpty())
            continue;
        const QString key = action->shortcut().toString(QKeySequence::PortableText);
        const QString entry =
            QString(action->text()).replace(QStringLiteral("…"), QStringLiteral("&hellip;"));
        QVERIFY2(part.contains(QStringLiteral("<tr><td><b>%1</b></td><td><b>%2</b>").arg(key, entry)),
                 qPrintable(key));
        ++keys;
    }
    QVERIFY(keys >= 5);
    // No key that the window does not have.
    QCOMPARE(part.count(QStringLiteral("<tr>")), keys);
}

// The build writes the decks of the registry into the page: every deck's folder where the page says
// which folders to put beside a page or in the card folder, and a row a deck with its name and the
// folders of its first and last set.
void TestHelpPage::helpPageNamesEveryDeckAndItsSets() {
    QFile file(QDir(BuildPaths::ViewerFolder()).filePath(ViewerTexts::kHelpFileName));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(file.readAll());
    QVERIFY(!help.contains(u'@'));
    QStringList folders;
    for (const TDeck& deck : Decks())
        folders << QStringLiteral("<code>%1</code>").arg(deck.Folder);
    const QString named = QStringLiteral("de mappen ") + Enumerated(folders, u" en ");
    QCOMPARE(help.count(named), 2);
    for (const TDeck& deck : Decks()) {
        const QString first = QStringLiteral("<code>%1/</code>").arg(deck.Sets.constFirst().Folder);
        const QString last = QStringLiteral("<code>%1/</code>").arg(deck.Sets.constLast().Folder);
        const QString sets = deck.Sets.size() == 1   ? first
                             : deck.Sets.size() == 2 ? first + QStringLiteral(" en ") + last
                                                     : first + QStringLiteral(" tot en met ") + last;
        QVERIFY2(help.contains(QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                                   .arg(QString::fromUtf8(deck.Caption), sets)),
                 qPrintable(deck.Folder));
    }
    // The rows follow the registry's order, the viewer's buttons from the top down.
    qsizetype previous = -1;
    for (const TDeck& deck : Decks()) {
        const qsizetype row =
            help.indexOf(QStringLiteral("<tr><td>%1</td>").arg(QString::fromUtf8(deck.Caption)));
        QVERIFY(row > previous);
        previous = row;
    }
}
