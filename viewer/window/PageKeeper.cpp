/*
 * Keeps the shown page in the data folder when the window closes, and restores a page on the
 * window-wide Ctrl+Shift+R or on the display's menu entry. Restore first swaps with a page
 * replaced during this session (m_replaced), then falls back to the file read from the data
 * folder.
 */
#include "viewer/window/PageKeeper.h"

#include "viewer/core/KeptPage.h"
#include "viewer/core/ViewerDocument.h"
#include "viewer/display/DisplayView.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>

#include <utility>

TPageKeeper::TPageKeeper(TDisplayView& display, TViewerDocument& document, IViewerUser& user,
                         const QString& dataFolder)
    : QObject(&display), m_document(document), m_user(user), m_dataFolder(dataFolder) {
    auto* action =
        new QAction(QCoreApplication::translate("TPageKeeper", "Vorige pagina terughalen"), &display);
    action->setObjectName(QStringLiteral("acRestorePage"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    // The key works wherever the focus is in the window, as the menu's entry shows it.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, &TPageKeeper::Restore);
    display.addAction(action);
}

void TPageKeeper::Keep() {
    const std::optional<TKeptPage> page = m_document.PageToKeep();
    // Nothing is kept when the document offers no page or when there is no data folder.
    if (!page || m_dataFolder.isEmpty())
        return;
    // The window is closing at the user's word: a failure is noted, not put in the user's way.
    const QString reason = KeepPage(m_dataFolder, *page);
    if (!reason.isEmpty())
        qWarning("Vistarel: cannot keep the page in %s: %s",
                 qPrintable(QDir::toNativeSeparators(KeptPagePath(m_dataFolder))), qPrintable(reason));
}

void TPageKeeper::Restore() {
    if (m_replaced) {
        // The swap stores the page shown now, so a second Restore brings it back again. If the
        // document has no page to keep, m_replaced becomes empty, and the next Restore reads the
        // kept file instead.
        const TKeptPage page = *std::exchange(m_replaced, m_document.PageToKeep());
        m_document.RestorePage(page);
        return;
    }
    TKeptPage page;
    const QString reason = ReadKeptPage(m_dataFolder, page);
    // The "no kept page" text is news, not a fault, so it goes out as a message and not as an
    // error.
    if (reason == KeptPageTexts::None())
        m_user.ShowMessage(reason);
    else if (!reason.isEmpty())
        m_user.ShowError(
            QCoreApplication::translate("TPageKeeper", "Kan de vorige pagina niet terughalen:\n") + reason);
    else
        m_document.RestorePage(page);
}

void TPageKeeper::KeepReplaced(const TKeptPage& page) {
    m_replaced = page;
}
