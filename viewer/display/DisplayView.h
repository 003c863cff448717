#pragma once
// The HTML display of the viewer over Qt WebEngine. It keeps the source text it was given, so that
// reading the shown text gives it back exactly, and hands the page to the engine through a file of
// its own for a large document, so that a document of any size loads. Pictures load from the document's base
// folder, else from the card folder, else from the demo deck (PictureFolders.h), each as its file is at
// the load; nothing else is loaded: no JavaScript runs in the page, no request leaves the computer, no
// file outside these folders (and the page's own file) is read, and a click never navigates away.

#include "viewer/core/CardMeaningBook.h"
#include "viewer/core/ViewerInterfaces.h"
#include "viewer/display/PictureFolders.h"

#include <QTemporaryDir>
#include <QWebEngineView>

#include <functional>
#include <memory>

class QWebEngineProfile;
class TPageBounds;
class TPageBoundsInterceptor;
class TPageSchemeHandler;
class TViewerPage;

class TDisplayView : public QWebEngineView, public IViewerDisplay {
    Q_OBJECT
public:
    // Which scroll bars the page offers: none, or each one that the page needs, as a browser does.
    enum class TScrollBars { None, Both };

    // Prepares the process for the display: registers the URL scheme of the pages it hands over
    // from memory, and has Qt Quick, which draws the page, draw in software. Must run before the
    // application object is created.
    static void PrepareProcess();
    // Removes the folders of large pages that displays of ended processes left in the temporary
    // folder (a crash or a kill leaves them; LeftoverFolders.h).
    static void RemoveLeftoverPageFolders();

    explicit TDisplayView(QWidget* parent = nullptr);
    ~TDisplayView() override;

    void ShowDocument(const QString& text, const QString& baseFolder) override;
    void SetDefaultBackground(const QString& colour) override;
    void LoadNextAnew() override;

    // The folder where the pictures that the base folder lacks are looked for; empty for none. Takes
    // effect with the next document shown.
    void SetCardFolder(const QString& folder);
    const QString& CardFolder() const { return m_cardFolder; }
    // The demo deck, for the pictures that the card folder lacks; empty for none. Takes effect with the
    // next document shown.
    void SetDemoDeck(const QString& folder);
    const QString& DemoDeck() const { return m_demoDeck; }
    // Where the shown document's pictures are looked for.
    TPictureFolders PictureFolders() const { return {m_baseFolder, m_cardFolder, m_demoDeck}; }
    // The meanings that the page's card pictures show as their tooltips (a title attribute in the copy
    // of the page that the engine loads; Text() stays as it was given). Takes effect with the next
    // document shown.
    void SetCardMeanings(const TCardMeaningBook& meanings) { m_meanings = meanings; }
    const TCardMeaningBook& CardMeanings() const { return m_meanings; }

    // The source text of the shown document, exactly as it was given; empty after a clear.
    const QString& Text() const { return m_text; }
    const QString& BaseFolder() const { return m_baseFolder; }
    TScrollBars ScrollBars() const { return m_scrollBars; }
    // Whether the document last given has loaded and been drawn.
    bool IsRendered() const { return m_renderedVersion == m_version; }

    // Sets the scroll bars; `whenShown` runs once the page shows the change (at once for a page
    // that has no scroll bar to show or lose).
    void SetScrollBars(TScrollBars scrollBars, std::function<void()> whenShown = {});

Q_SIGNALS:
    // The shown document has loaded, pictures included; DocumentRendered follows once a frame of it is
    // drawn.
    void DocumentReady(bool ok);
    // The shown document has loaded, pictures included, and a frame of it has been drawn.
    void DocumentRendered(bool ok);
    // The engine's renderer gave up on the shown document (as on a document too large for it);
    // the display shows a notice instead, and its text stays the document's.
    void DocumentFailed();

private:
    void LoadPage();
    void DocumentLoaded(bool ok);
    void RendererEnded(int status);
    void AfterNextFrame(std::function<void()> action);
    QUrl PageUrl(const QString& path) const;

    QString m_text;
    QString m_baseFolder;
    QString m_cardFolder;
    QString m_demoDeck;
    TCardMeaningBook m_meanings;
    bool m_loadAnew = false;
    TScrollBars m_scrollBars = TScrollBars::Both;
    std::unique_ptr<QTemporaryDir> m_pageFolder; // made for the first large page

    QString m_pageFile;
    QUrl m_documentUrl;
    quint64 m_version = 0;
    quint64 m_renderedVersion = 0;
    bool m_loaded = false;
    bool m_loadPending = false;
    std::unique_ptr<TPageBounds> m_bounds; // before the engine's objects, which look at it
    QWebEngineProfile* m_profile;
    TPageSchemeHandler* m_schemeHandler;
    TPageBoundsInterceptor* m_interceptor;
    TViewerPage* m_page;
};
