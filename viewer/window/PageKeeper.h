#pragma once
// The window's side of the kept page (viewer/core/KeptPage.h): the page is kept in the user's data
// folder when the window closes, and "Vorige pagina terughalen" on the display's context menu, or
// Ctrl+Shift+R, brings it back. Closing asks nothing and is never held up: a page that cannot be kept
// is said on standard error, and the page of an earlier session stays. A page that a page from outside
// replaced (Arrivals.h) comes back first, in the same session.

#include "viewer/core/KeptPage.h"

#include <QObject>
#include <QString>

#include <optional>

class IViewerUser;
class TDisplayView;
class TViewerDocument;

class TPageKeeper : public QObject {
    Q_OBJECT
public:
    // The entry is added to `display`'s context menu. An empty `dataFolder` keeps nothing.
    TPageKeeper(TDisplayView& display, TViewerDocument& document, IViewerUser& user,
                const QString& dataFolder);

    // When the window closes.
    void Keep();
    // "Vorige pagina terughalen", Ctrl+Shift+R.
    void Restore();
    // The page that a page from outside replaced: brought back before the page of an earlier session.
    // The page that the restore replaces becomes the previous page in turn, so that the key goes back
    // and forth between the two.
    void KeepReplaced(const TKeptPage& page);

private:
    TViewerDocument& m_document;
    IViewerUser& m_user;
    QString m_dataFolder;
    std::optional<TKeptPage> m_replaced;
};
