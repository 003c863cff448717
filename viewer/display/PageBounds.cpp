/*
 * Keeps the display's page inside its folders. TPageBounds holds the base, card and demo folders
 * and the page's own file, says whether a URL or file may be read, and finds the file that a path
 * under the base folder stands for. TPageSchemeHandler serves the in-memory page and its pictures,
 * which it finds through FileFor. TPageBoundsInterceptor blocks or redirects the engine's other
 * requests. TViewerPage accepts a main-frame navigation only for the load it asked for, and
 * records it so that EndsOwnLoad can match that load's end.
 */
#include "viewer/display/PageBounds.h"

#include "viewer/core/DisplayPage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestJob>

// URLs of these schemes count as part of the page, not as files; the scheme is compared without
// case.
bool IsInPageScheme(const QUrl& url) {
    static const QStringList kInPage = {QString::fromLatin1(kPageScheme), "data", "about", "blob"};
    return kInPage.contains(url.scheme(), Qt::CaseInsensitive);
}

void TPageBounds::Set(const QString& baseFolder, const QString& pageFile) {
    m_folders.Page = baseFolder;
    // A canonical path, so that AllowsFile compares resolved paths; an empty page file stays empty
    // and matches nothing.
    m_pageFile = pageFile.isEmpty() ? QString() : QFileInfo(pageFile).canonicalFilePath();
}

bool TPageBounds::AllowsFile(const QString& path) const {
    return LiesInFolder(path, m_folders.Page) || LiesInFolder(path, m_folders.Cards) ||
           LiesInFolder(path, m_folders.Demo) ||
           (!m_pageFile.isEmpty() && QFileInfo(path).canonicalFilePath() == m_pageFile);
}

bool TPageBounds::Allows(const QUrl& url) const {
    // A file on another host is a file outside the folder too.
    if (url.isLocalFile())
        return url.host().isEmpty() && AllowsFile(url.toLocalFile());
    // Any other scheme, such as http, is refused.
    return IsInPageScheme(url);
}

QString TPageBounds::FileFor(const QString& path) const {
    // Example: base "/docs" and path "/docs/len/25.jpg" give prefix "/docs/" and "len/25.jpg" for
    // Find; "/docsx/a.jpg" fails the prefix, and "/docs/../etc/x" cleans to "/etc/x" and fails
    // too.
    const QString base = QDir::cleanPath(QDir(m_folders.Page).absolutePath());
    const QString clean = QDir::cleanPath(path);
    const QString prefix = base.endsWith(u'/') ? base : base + u'/';
    if (!clean.startsWith(prefix))
        return {};
    return m_folders.Find(clean.mid(prefix.size()));
}

void TPageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QUrl url = job->requestUrl();
    // The page itself, matched on its whole URL including the load's version root.
    if (url == m_url) {
        auto* buffer = new QBuffer(job);
        buffer->setData(m_bytes);
        buffer->open(QIODevice::ReadOnly);
        job->reply(QByteArrayLiteral("text/html"), buffer);
        return;
    }
    const QString path = url.path(QUrl::FullyDecoded);
    // A request of an earlier load (or one whose path climbed above the root) is none of this page's.
    const bool underRoot = !m_root.isEmpty() && path.startsWith(m_root + u'/');
    const QString found =
        url.host() == kPageHost && underRoot && !QFileInfo(path).fileName().startsWith(kPageName)
            ? m_bounds.FileFor(path.mid(m_root.size()))
            : QString();
    if (found.isEmpty()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // Parented to the job, so it goes with the job.
    auto* file = new QFile(found, job);
    if (!file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    job->reply(ContentType(found), file);
}

QByteArray TPageSchemeHandler::ContentType(const QString& path) {
    static const QHash<QString, QByteArray> kTypes = {
        {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"gif", "image/gif"},     {"png", "image/png"},
        {"bmp", "image/bmp"},  {"webp", "image/webp"}, {"svg", "image/svg+xml"}, {"ico", "image/x-icon"},
        {"css", "text/css"},   {"htm", "text/html"},   {"html", "text/html"},    {"txt", "text/plain"}};
    // An unknown suffix is sent as plain bytes.
    return kTypes.value(QFileInfo(path).suffix().toLower(), QByteArrayLiteral("application/octet-stream"));
}

void TPageBoundsInterceptor::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const QUrl url = info.requestUrl();
    // A picture that the folder of a page from a file lacks may come from the card folder.
    if (url.isLocalFile() && url.host().isEmpty() && !QFileInfo::exists(url.toLocalFile())) {
        const QString found = m_bounds.FileFor(url.toLocalFile());
        if (found.isEmpty())
            info.block(true);
        else
            info.redirect(QUrl::fromLocalFile(found));
        return;
    }
    if (!m_bounds.Allows(url))
        info.block(true);
}

void TViewerPage::LoadOwn(const QString& html) {
    m_ownLoadAsked = true;
    // Without a document URL the notice is shown as data; otherwise `html` is unused and the
    // document loads.
    if (m_documentUrl.isEmpty())
        setHtml(html);
    else
        load(m_documentUrl);
}

bool TViewerPage::EndsOwnLoad(const QUrl& url) {
    const qsizetype at = m_ownLoads.indexOf(OwnAddress(url));
    if (at < 0)
        return false;
    m_ownLoads.remove(at);
    return true;
}

bool TViewerPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    // Sub-frames only need to stay within the bounds.
    if (!isMainFrame)
        return m_bounds.Allows(url);
    // Without a document URL the page is the display's own notice, set as data.
    const bool own =
        m_ownLoadAsked && (m_documentUrl.isEmpty() ? url.scheme() == QStringLiteral("data")
                                                   : url.adjusted(QUrl::RemoveFragment) == m_documentUrl);
    if (own) {
        // Cleared so that one LoadOwn admits one navigation; a later click is refused.
        m_ownLoadAsked = false;
        m_ownLoads.append(OwnAddress(url));
    }
    return own;
}

QUrl TViewerPage::OwnAddress(const QUrl& url) {
    // Every data URL maps to one address, so EndsOwnLoad matches any data load.
    return url.scheme() == QStringLiteral("data") ? QUrl(QStringLiteral("data:"))
                                                  : url.adjusted(QUrl::RemoveFragment);
}
