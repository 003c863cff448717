#pragma once
// The bounds of the page that the display shows: what it may load, how the display hands it over,
// and that it stays on its document. The display (DisplayView.h) builds the engine's objects from
// these; nothing here is seen outside it.

#include "viewer/display/PictureFolders.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

// The scheme, host and file name of the pages that the display hands over from memory.
inline const QByteArray kPageScheme = QByteArrayLiteral("vistarel");
inline const QString kPageHost = QStringLiteral("page");
inline const QString kPageName = QStringLiteral(".vistarel-page");

// Schemes whose content the page holds itself or that the display hands over (and checks) itself.
bool IsInPageScheme(const QUrl& url);

// What the shown page may load: its own file, what lies in its base folder, the card folder or the demo
// deck, and what it holds itself. Nothing else on the computer is the page's to show (a page file's engine
// would show any local file).
class TPageBounds {
public:
    void Set(const QString& baseFolder, const QString& pageFile);
    void SetCardFolder(const QString& cardFolder) { m_folders.Cards = cardFolder; }
    void SetDemoDeck(const QString& demoDeck) { m_folders.Demo = demoDeck; }

    bool AllowsFile(const QString& path) const;
    bool Allows(const QUrl& url) const;

    // The file to hand over for a path under the base folder, as the page names it: from the base
    // folder, else from the card folder, else from the demo deck; empty for none.
    QString FileFor(const QString& path) const;

private:
    TPictureFolders m_folders;
    QString m_pageFile;
};

// Hands the page over from memory, and the files of its base folder (or, where the base folder lacks
// one, of the card folder or the demo deck) from disk, under URLs whose paths are those of the files in
// the base folder behind the root of the load: a picture path in the page resolves as it would against
// the folder. Each load has a root of its own, so that no picture the engine keeps from an earlier
// load (by its address, whatever the cache settings) stands for the file as it is now.
class TPageSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    TPageSchemeHandler(const TPageBounds& bounds, QObject* parent)
        : QWebEngineUrlSchemeHandler(parent), m_bounds(bounds) {}

    // The page at `url`, its files under the path `root` ("/7").
    void SetPage(const QUrl& url, const QByteArray& bytes, const QString& root) {
        m_url = url;
        m_bytes = bytes;
        m_root = root;
    }

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    // The engine tells pictures apart by their content; a style sheet, a page or a vector picture
    // needs its type. (The system's MIME database would cost a noticeable part of the start.)
    static QByteArray ContentType(const QString& path);

    const TPageBounds& m_bounds;
    QUrl m_url;
    QByteArray m_bytes;
    QString m_root;
};

// Lets no request leave the page's bounds: none leaves the computer, and none reads a local file
// outside the page's folder.
class TPageBoundsInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    TPageBoundsInterceptor(const TPageBounds& bounds, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), m_bounds(bounds) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    const TPageBounds& m_bounds;
};

// A page that stays on the document it was given. Only the display's own loads take the main
// frame: a meta refresh or a link of the page, even to the page's own address, is refused, and what
// the engine reports of such a load is no news of the document.
class TViewerPage : public QWebEnginePage {
public:
    TViewerPage(const TPageBounds& bounds, QWebEngineProfile* profile, QObject* parent)
        : QWebEnginePage(profile, parent), m_bounds(bounds) {}

    void SetDocumentUrl(const QUrl& url) { m_documentUrl = url; }

    // Loads the document URL, or `html` as a notice when there is none.
    void LoadOwn(const QString& html = {});

    // Whether a load that ended at `url` is one of the display's own, counted off once it ends.
    bool EndsOwnLoad(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override;

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}

private:
    // A notice's data URL is long and of no interest: all notices are one address.
    static QUrl OwnAddress(const QUrl& url);

    const TPageBounds& m_bounds;
    QUrl m_documentUrl;
    bool m_ownLoadAsked = false;
    QList<QUrl> m_ownLoads; // accepted, not yet ended
};
