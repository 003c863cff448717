#include "viewer/display/DisplayView.h"

#include "common/desktop/LeftoverFolders.h"
#include "common/text/AtomicSave.h"
#include "viewer/core/CardMeaningTitles.h"
#include "viewer/core/DisplayPage.h"
#include "viewer/display/PageBounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>

#include <memory>

namespace {

// A page up to this many characters is handed over from memory; a larger one is loaded from a file,
// which the engine takes in faster from there on, though each file page starts a renderer of its own.
constexpr qsizetype kMemoryPageCharacters = 2 * 1024 * 1024;
const QString kScrollBarsScript = QStringLiteral("vistarel-scroll-bars");
// The folder of the large pages in the temporary folder: "Vistarel-4711-aBcDeF".
const QString kPageFolderPrefix = QStringLiteral("Vistarel");

// How long to wait for a frame that may never come (a page without anything to redraw).
constexpr int kFrameWaitMs = 500;
constexpr int kScriptWaitMs = 1500;

QString ScrollBarsCss(TDisplayView::TScrollBars scrollBars) {
    switch (scrollBars) {
    case TDisplayView::TScrollBars::None:
        return QStringLiteral("::-webkit-scrollbar { display: none !important; }");
    case TDisplayView::TScrollBars::Both:
        break;
    }
    return {};
}

// Runs in the page's own script world, which the document cannot reach (its scripts do not run at
// all). Returns whether the page overflows the display, that is whether it has scroll bars to show.
QString ScrollBarsScript(TDisplayView::TScrollBars scrollBars) {
    return QStringLiteral(
               "(function (css) {"
               "  var sheet = window.vistarelScrollBars;"
               "  if (!sheet) {"
               "    sheet = new CSSStyleSheet();"
               "    window.vistarelScrollBars = sheet;"
               "    document.adoptedStyleSheets = [sheet];"
               "  }"
               "  sheet.replaceSync(css);"
               "  var e = document.scrollingElement;"
               "  return !!e && (e.scrollHeight > e.clientHeight || e.scrollWidth > e.clientWidth);"
               "})('%1')")
        .arg(ScrollBarsCss(scrollBars));
}

} // namespace

void TDisplayView::PrepareProcess() {
    QWebEngineUrlScheme scheme(kPageScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
    // A page of text and pictures needs no graphics card, and drawing it in software is quicker than
    // a software OpenGL where there is no card (virtual machines, remote desktops). QT_QUICK_BACKEND
    // still chooses otherwise.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Nothing else in the process draws with OpenGL, so the X platform loads no OpenGL driver
        // either: the program then starts and behaves the same whatever the machine's OpenGL stack,
        // and no driver is loaded and unloaded again behind its back. QT_XCB_GL_INTEGRATION, set
        // by the user, still wins.
        if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
            qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
}

void TDisplayView::RemoveLeftoverPageFolders() {
    RemoveLeftoverFolders(QDir::tempPath(), kPageFolderPrefix);
}

TDisplayView::TDisplayView(QWidget* parent)
    : QWebEngineView(parent), m_bounds(std::make_unique<TPageBounds>()),
      m_profile(new QWebEngineProfile(this)), m_schemeHandler(new TPageSchemeHandler(*m_bounds, this)),
      m_interceptor(new TPageBoundsInterceptor(*m_bounds, this)) {
    m_profile->setHttpCacheType(QWebEngineProfile::NoCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_profile->setSpellCheckEnabled(false);
    m_profile->installUrlSchemeHandler(kPageScheme, m_schemeHandler);
    m_profile->setUrlRequestInterceptor(m_interceptor);

    m_page = new TViewerPage(*m_bounds, m_profile, this);
    QWebEngineSettings* settings = m_page->settings();
    for (const auto attribute :
         {QWebEngineSettings::JavascriptEnabled, QWebEngineSettings::JavascriptCanOpenWindows,
          QWebEngineSettings::JavascriptCanAccessClipboard, QWebEngineSettings::JavascriptCanPaste,
          QWebEngineSettings::LocalStorageEnabled, QWebEngineSettings::LocalContentCanAccessRemoteUrls,
          QWebEngineSettings::PluginsEnabled, QWebEngineSettings::PdfViewerEnabled,
          QWebEngineSettings::AutoLoadIconsForPage, QWebEngineSettings::TouchIconsEnabled,
          QWebEngineSettings::HyperlinkAuditingEnabled, QWebEngineSettings::DnsPrefetchEnabled,
          QWebEngineSettings::ErrorPageEnabled, QWebEngineSettings::FocusOnNavigationEnabled,
          QWebEngineSettings::NavigateOnDropEnabled, QWebEngineSettings::FullScreenSupportEnabled,
          QWebEngineSettings::ScreenCaptureEnabled, QWebEngineSettings::WebGLEnabled})
        settings->setAttribute(attribute, false);
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    setPage(m_page);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);

    SetScrollBars(TScrollBars::Both);
    connect(m_page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() != QWebEngineLoadingInfo::LoadStartedStatus && m_page->EndsOwnLoad(info.url()))
            DocumentLoaded(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
    });
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) { RendererEnded(int(status)); });
}

TDisplayView::~TDisplayView() {
    // The page must go before its profile, and the engine's objects before the bounds they look at.
    delete m_page;
    delete m_profile;
    delete m_interceptor;
    delete m_schemeHandler;
}

void TDisplayView::ShowDocument(const QString& text, const QString& baseFolder) {
    if (m_loaded && !m_loadAnew && text == m_text && baseFolder == m_baseFolder)
        return;
    m_loadAnew = false;
    m_text = text;
    m_baseFolder = baseFolder;
    m_loaded = true;
    ++m_version;
    // The page loads once the program is back in its event loop, so that documents shown one
    // after the other within one step (as at start) load once.
    if (!m_loadPending) {
        m_loadPending = true;
        QMetaObject::invokeMethod(this, &TDisplayView::LoadPage, Qt::QueuedConnection);
    }
}

void TDisplayView::LoadNextAnew() {
    m_loadAnew = true;
}

void TDisplayView::SetCardFolder(const QString& folder) {
    m_cardFolder = folder;
    m_bounds->SetCardFolder(folder);
}

void TDisplayView::SetDemoDeck(const QString& folder) {
    m_demoDeck = folder;
    m_bounds->SetDemoDeck(folder);
}

QUrl TDisplayView::PageUrl(const QString& path) const {
    QUrl url;
    url.setScheme(QString::fromLatin1(kPageScheme));
    url.setHost(kPageHost);
    url.setPath(path);
    return url;
}

void TDisplayView::LoadPage() {
    m_loadPending = false;
    const QString previousFile = m_pageFile;
    m_pageFile.clear();
    // A small page comes from memory, its pictures from the scheme handler, quicker than the
    // engine's own file loading; a large page comes from a file that names its folder in a <base>, and
    // the engine loads its pictures, those of the card folder and the demo deck by a redirection.
    // Either way each picture is read as its file is now: a small page's pictures are under a root of
    // the load's own, and a large page starts a renderer of its own, which holds nothing of an earlier one.
    const QString page = WithCardMeaningTitles(m_text, m_meanings);
    if (m_text.size() <= kMemoryPageCharacters) {
        const QString root = QStringLiteral("/%1").arg(m_version);
        m_documentUrl = PageUrl(
            root +
            QDir(m_baseFolder).absoluteFilePath(QStringLiteral("%1-%2.html").arg(kPageName).arg(m_version)));
        m_schemeHandler->SetPage(m_documentUrl, DisplayPageBytes(page, QUrl()), root);
    } else {
        m_schemeHandler->SetPage(QUrl(), QByteArray(), QString());
        if (!m_pageFolder)
            m_pageFolder =
                std::make_unique<QTemporaryDir>(OwnFolderTemplate(QDir::tempPath(), kPageFolderPrefix));
        m_pageFile = m_pageFolder->filePath(QStringLiteral("page-%1.html").arg(m_version));
        // Through the one atomic save: a full temporary folder must not leave a cut page to be shown.
        if (m_pageFolder->isValid() &&
            SaveAtomically(m_pageFile, DisplayPageBytes(page, m_baseFolder)).isEmpty()) {
            m_documentUrl = QUrl::fromLocalFile(m_pageFile);
        } else {
            m_pageFile.clear();
            m_documentUrl = QUrl();
        }
    }
    if (!previousFile.isEmpty())
        QFile::remove(previousFile);
    m_bounds->Set(m_baseFolder, m_pageFile);
    m_page->SetDocumentUrl(m_documentUrl);
    m_page->LoadOwn(
        QCoreApplication::translate(
            "TDisplayView", "<p>Het beeld kan dit document niet tonen: er is geen ruimte voor in %1.</p>")
            .arg(QDir::tempPath().toHtmlEscaped()));
}

void TDisplayView::RendererEnded(int status) {
    if (status == QWebEnginePage::NormalTerminationStatus)
        return;
    m_documentUrl = QUrl();
    m_page->SetDocumentUrl(m_documentUrl);
    m_page->LoadOwn(
        QCoreApplication::translate("TDisplayView", "<p>Het beeld kan dit document niet tonen.</p>"));
    Q_EMIT DocumentFailed();
}

void TDisplayView::SetDefaultBackground(const QString& colour) {
    m_page->setBackgroundColor(QColor(colour));
}

void TDisplayView::DocumentLoaded(bool ok) {
    m_page->history()->clear();
    // A load that a newer document cut short ends too, without success.
    const bool current = ok && (m_documentUrl.isEmpty() || m_page->url() == m_documentUrl);
    const quint64 version = m_version;
    Q_EMIT DocumentReady(ok);
    AfterNextFrame([this, ok, current, version] {
        if (current && version == m_version)
            m_renderedVersion = version;
        Q_EMIT DocumentRendered(ok);
    });
}

void TDisplayView::AfterNextFrame(std::function<void()> action) {
    auto done = std::make_shared<bool>(false);
    auto once = [done, action] {
        if (*done)
            return;
        *done = true;
        action();
    };
    QTimer::singleShot(kFrameWaitMs, this, once);
    // The page is drawn by a Qt Quick widget of Qt WebEngine; its frames tell when a change is on screen.
    if (auto* quick = qobject_cast<QQuickWidget*>(focusProxy())) {
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(
            quick->quickWindow(), &QQuickWindow::afterRendering, this,
            [connection, once] {
                QObject::disconnect(*connection);
                once();
            },
            Qt::QueuedConnection);
    }
}

void TDisplayView::SetScrollBars(TScrollBars scrollBars, std::function<void()> whenShown) {
    m_scrollBars = scrollBars;
    QWebEngineScriptCollection& scripts = m_page->scripts();
    for (const QWebEngineScript& old : scripts.find(kScrollBarsScript))
        scripts.remove(old);
    QWebEngineScript script;
    script.setName(kScrollBarsScript);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(ScrollBarsScript(scrollBars));
    scripts.insert(script);
    // Before the first document there is no page to change (and asking the engine to run a script
    // on it would start a renderer that the first document then replaces).
    if (!m_loaded) {
        if (whenShown)
            whenShown();
        return;
    }

    auto done = std::make_shared<bool>(false);
    QPointer<TDisplayView> self(this);
    auto finish = [done, self, whenShown](bool overflowing) {
        if (*done || !self)
            return;
        *done = true;
        if (!whenShown)
            return;
        if (overflowing)
            self->AfterNextFrame(whenShown);
        else
            whenShown();
    };
    // A renderer that is gone never answers.
    QTimer::singleShot(kScriptWaitMs, this, [finish] { finish(false); });
    m_page->runJavaScript(ScrollBarsScript(scrollBars), QWebEngineScript::ApplicationWorld,
                          [finish](const QVariant& overflowing) { finish(overflowing.toBool()); });
}
