#include "DisplayView.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <memory>

namespace {

const QByteArray kScheme = QByteArrayLiteral("vistarel");
const QString kDocumentHost = QStringLiteral("document");
// The document's own name in its base folder; a picture path never asks for it.
const QString kDocumentName = QStringLiteral(".vistarel-document.html");
const QString kScrollBarsScript = QStringLiteral("vistarel-scroll-bars");

// How long to wait for a frame that may never come (a page without anything to redraw).
constexpr int kFrameWaitMs = 500;
constexpr int kScriptWaitMs = 1500;

bool IsLocalScheme(const QUrl& url) {
    static const QStringList kLocal = {QString::fromLatin1(kScheme), "file", "data", "about", "blob", "qrc"};
    return kLocal.contains(url.scheme(), Qt::CaseInsensitive);
}

QString ScrollBarsCss(TDisplayView::TScrollBars scrollBars) {
    switch (scrollBars) {
    case TDisplayView::TScrollBars::Vertical:
        return QStringLiteral("html { overflow-x: hidden !important; }");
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

// Serves the shown document from memory and the files of its base folder from disk.
class TDocumentSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void SetDocument(const QUrl& url, const QString& text) {
        m_url = url;
        m_text = text;
    }

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QUrl url = job->requestUrl();
        if (url == m_url) {
            auto* buffer = new QBuffer(job);
            // The byte-order mark makes the page UTF-8 whatever the document's own meta tags say.
            buffer->setData(QByteArrayLiteral("\xEF\xBB\xBF") + m_text.toUtf8());
            buffer->open(QIODevice::ReadOnly);
            job->reply(QByteArrayLiteral("text/html"), buffer);
            return;
        }
        const QString path = url.path(QUrl::FullyDecoded);
        if (url.host() != kDocumentHost || QFileInfo(path).fileName() == kDocumentName ||
            !QFileInfo(path).isFile()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* file = new QFile(path, job);
        if (!file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        job->reply(m_mimeTypes.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toUtf8(), file);
    }

private:
    QUrl m_url;
    QString m_text;
    QMimeDatabase m_mimeTypes;
};

// Lets no request leave the computer: only local and internal schemes pass.
class TLocalOnlyInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (!IsLocalScheme(info.requestUrl()))
            info.block(true);
    }
};

// A page that stays on the document it was given.
class TViewerPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

    void SetDocumentUrl(const QUrl& url) { m_documentUrl = url; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (!isMainFrame)
            return IsLocalScheme(url);
        return url.adjusted(QUrl::RemoveFragment) == m_documentUrl;
    }

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}

private:
    QUrl m_documentUrl;
};

void TDisplayView::PrepareProcess() {
    QWebEngineUrlScheme scheme(kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
    // A page of text and pictures needs no graphics card, and drawing it in software is quicker than
    // a software OpenGL where there is no card (virtual machines, remote desktops). QT_QUICK_BACKEND
    // still chooses otherwise.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

TDisplayView::TDisplayView(QWidget* parent)
    : QWebEngineView(parent), m_profile(new QWebEngineProfile(this)),
      m_schemeHandler(new TDocumentSchemeHandler(this)), m_interceptor(new TLocalOnlyInterceptor(this)) {
    m_profile->setHttpCacheType(QWebEngineProfile::NoCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_profile->setSpellCheckEnabled(false);
    m_profile->installUrlSchemeHandler(kScheme, m_schemeHandler);
    m_profile->setUrlRequestInterceptor(m_interceptor);

    m_page = new TViewerPage(m_profile, this);
    QWebEngineSettings* settings = m_page->settings();
    for (const auto attribute :
         {QWebEngineSettings::JavascriptEnabled, QWebEngineSettings::JavascriptCanOpenWindows,
          QWebEngineSettings::JavascriptCanAccessClipboard, QWebEngineSettings::JavascriptCanPaste,
          QWebEngineSettings::LocalStorageEnabled, QWebEngineSettings::LocalContentCanAccessRemoteUrls,
          QWebEngineSettings::LocalContentCanAccessFileUrls, QWebEngineSettings::PluginsEnabled,
          QWebEngineSettings::PdfViewerEnabled, QWebEngineSettings::AutoLoadIconsForPage,
          QWebEngineSettings::TouchIconsEnabled, QWebEngineSettings::HyperlinkAuditingEnabled,
          QWebEngineSettings::DnsPrefetchEnabled, QWebEngineSettings::ErrorPageEnabled,
          QWebEngineSettings::FocusOnNavigationEnabled, QWebEngineSettings::NavigateOnDropEnabled,
          QWebEngineSettings::FullScreenSupportEnabled, QWebEngineSettings::ScreenCaptureEnabled,
          QWebEngineSettings::WebGLEnabled})
        settings->setAttribute(attribute, false);
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    setPage(m_page);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);

    SetScrollBars(TScrollBars::Vertical);
    connect(m_page, &QWebEnginePage::loadFinished, this, &TDisplayView::DocumentLoaded);
}

TDisplayView::~TDisplayView() {
    // The page must go before its profile.
    delete m_page;
}

void TDisplayView::ShowDocument(const QString& text, const QString& baseFolder) {
    if (m_loaded && text == m_text && baseFolder == m_baseFolder)
        return;
    m_text = text;
    m_baseFolder = baseFolder;
    m_loaded = true;
    QUrl url;
    url.setScheme(QString::fromLatin1(kScheme));
    url.setHost(kDocumentHost);
    url.setPath(QDir(baseFolder).absoluteFilePath(kDocumentName));
    url.setQuery(QStringLiteral("v=%1").arg(++m_version));
    m_documentUrl = url;
    m_schemeHandler->SetDocument(url, text);
    m_page->SetDocumentUrl(url);
    m_page->load(url);
}

void TDisplayView::SetDefaultBackground(const QString& colour) {
    m_page->setBackgroundColor(QColor(colour));
}

void TDisplayView::DocumentLoaded(bool ok) {
    m_page->history()->clear();
    // A load that a newer document cut short ends too, without success.
    const bool current = ok && m_page->url() == m_documentUrl;
    const quint64 version = m_version;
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
