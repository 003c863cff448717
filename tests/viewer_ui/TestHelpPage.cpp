#include "tests/viewer_ui/TestHelpPage.h"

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
