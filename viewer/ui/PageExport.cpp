#include "viewer/ui/PageExport.h"

#include "viewer/core/DiskFiles.h"
#include "viewer/ui/DisplayView.h"
#include "viewer/ui/FormUser.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QLocale>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>

#include <cmath>
#include <memory>

namespace {

// A page whose height still changes when the display grows to it (as one sized by the display's
// height) is measured this often before it is drawn as it then stands.
constexpr int kMeasurePasses = 3;
// The display's height while the page is measured: a page is never reported lower than its display.
constexpr int kMeasureHeight = 100;
// How often to ask the page for its size, and when to give up on a renderer that stopped answering.
constexpr int kPollMs = 50;
constexpr int kDrawingWaitMs = 120000;
// The engine draws a grown page tile by tile, frame after frame, and its report of the new size comes
// ahead of them: the page is drawn once the display has had no new frame for this long.
constexpr int kSettleMs = 400;

// A table lays its borders out a little wider in print than on screen (about 1%): a page fitted to the
// paper is made this much smaller again, so that its right margin stays on the paper.
constexpr double kPrintSlack = 1.02;

// The style sheet that fits the page to the paper, while it is printed.
const QString kPaperFitId = QStringLiteral("vistarel-paper-fit");

// What the engine does with a page wider than the printable width of the paper as it stands upright:
// it makes the page smaller only until the page's content, without its right margin, meets the
// paper's edge (a table's right border is cut there), and on paper that lies (landscape) it stretches
// the page to the lying paper's width, which runs a page that fits one sheet onto a second. So such a
// page, its own margins included, is zoomed for print to that upright width, where the engine draws it
// as it is. The script measures the page at its narrowest (as its widest picture, table or word leaves
// it), and gives the page its own width back before it is drawn again.
QString PaperFitScript(double width) {
    return QStringLiteral(
               "(function (width) {"
               "  var old = document.getElementById('%1'); if (old) old.remove();"
               "  var root = document.documentElement; if (!root) return 1;"
               "  var style = root.getAttribute('style');"
               "  root.style.width = 'min-content';"
               "  var needed = root.getBoundingClientRect().width;"
               "  if (style === null) root.removeAttribute('style'); else root.setAttribute('style', style);"
               "  if (!(needed * %3 > width)) return 1;"
               "  var zoom = Math.floor(1000 * width / (needed * %3)) / 1000;"
               "  var sheet = document.createElement('style'); sheet.id = '%1';"
               "  sheet.textContent = '@media print { html { zoom: ' + zoom + ' } }';"
               "  (document.head || root).appendChild(sheet);"
               "  return zoom;"
               "})(%2)")
        .arg(kPaperFitId)
        .arg(width, 0, 'f', 2)
        .arg(kPrintSlack);
}

// The printable width of the paper as it stands upright, in the page's pixels (96 an inch).
double UprightPrintableWidth(const QPageLayout& layout) {
    QPageLayout upright = layout;
    upright.setOrientation(QPageLayout::Portrait);
    return qMin(upright.paintRect(QPageLayout::Point).width(), layout.paintRect(QPageLayout::Point).width()) *
           96.0 / 72.0;
}

// Fits the page that `view` shows to the paper of `layout` for print, then runs `ready`.
void FitToPaper(TDisplayView& view, const QPageLayout& layout, std::function<void()> ready) {
    QPointer<TDisplayView> display(&view);
    view.page()->runJavaScript(PaperFitScript(UprightPrintableWidth(layout)),
                               QWebEngineScript::ApplicationWorld, [display, ready](const QVariant&) {
                                   if (display)
                                       ready();
                               });
}

// The page as it shows, once printed.
void UnfitFromPaper(TDisplayView& view) {
    view.page()->runJavaScript(
        QStringLiteral("(function () { var fit = document.getElementById('%1'); if (fit) fit.remove(); })()")
            .arg(kPaperFitId),
        QWebEngineScript::ApplicationWorld);
}

QString Failure(const QString& what, const QString& fileName, const QString& reason) {
    return what + QStringLiteral(":\n") + QDir::toNativeSeparators(fileName) + QStringLiteral("\n\n") +
           reason;
}

} // namespace

namespace PageExport {

QPageLayout PaperLayout(const QLocale& locale) {
    static const QList<QLocale::Territory> kLetterTerritories = {QLocale::UnitedStates,
                                                                 QLocale::Canada,
                                                                 QLocale::Mexico,
                                                                 QLocale::Guatemala,
                                                                 QLocale::Honduras,
                                                                 QLocale::ElSalvador,
                                                                 QLocale::Nicaragua,
                                                                 QLocale::CostaRica,
                                                                 QLocale::Panama,
                                                                 QLocale::PuertoRico,
                                                                 QLocale::DominicanRepublic,
                                                                 QLocale::Colombia,
                                                                 QLocale::Venezuela,
                                                                 QLocale::Chile,
                                                                 QLocale::Philippines};
    const QPageSize paper(kLetterTerritories.contains(locale.territory()) ? QPageSize::Letter
                                                                          : QPageSize::A4);
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF());
}

QLocale PaperLocale(const QByteArray& lcAll, const QByteArray& lcPaper, const QByteArray& lang) {
    for (const QByteArray& setting : {lcAll, lcPaper, lang})
        if (!setting.isEmpty()) {
            QByteArray name = setting;
            for (const char end : {'.', '@'})
                if (const qsizetype at = name.indexOf(end); at >= 0)
                    name.truncate(at);
            return QLocale(QString::fromLatin1(name));
        }
    return QLocale::c();
}

QLocale PaperLocale() {
    return PaperLocale(qgetenv("LC_ALL"), qgetenv("LC_PAPER"), qgetenv("LANG"));
}

void WritePdf(TDisplayView& view, const QString& fileName, std::function<void(const QString&)> done) {
    // The spread's colours are its backgrounds; a printer leaves them out unless told.
    view.page()->settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    const QPageLayout paper = PaperLayout(PaperLocale());
    QPointer<TDisplayView> display(&view);
    FitToPaper(view, paper, [display, paper, fileName, done] {
        display->page()->printToPdf(
            [display, fileName, done](const QByteArray& pdf) {
                if (display)
                    UnfitFromPaper(*display);
                if (pdf.isEmpty()) {
                    done(QStringLiteral("De weergave kon de pagina niet afdrukken."));
                    return;
                }
                TDiskFiles files;
                done(files.Write(fileName, pdf));
            },
            paper);
    });
}

QByteArray PngBytes(const QImage& picture) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.write(picture.convertToFormat(QImage::Format_RGB888));
    return buffer.data();
}

} // namespace PageExport

TWholePageDrawing::TWholePageDrawing(TDisplayView& view, std::function<void(const TResult&)> done)
    : QObject(&view), m_view(view), m_done(std::move(done)) {
    m_view.resize(m_view.width(), kMeasureHeight);
    connect(&m_view, &TDisplayView::DocumentRendered, this, [this](bool ok) {
        if (m_step != TStep::Loading)
            return;
        if (!ok) {
            Finish({});
            return;
        }
        Measure(int(std::ceil(m_view.page()->contentsSize().height())));
    });
    connect(&m_view, &TDisplayView::DocumentFailed, this, [this] { Finish({}); });
    connect(m_view.page(), &QWebEnginePage::contentsSizeChanged, this,
            &TWholePageDrawing::ContentsSizeChanged);
    connect(m_view.page(), &QWebEnginePage::scrollPositionChanged, this,
            &TWholePageDrawing::ScrollPositionChanged);
    // A renderer that stops answering leaves no frame to wait for.
    QTimer::singleShot(kDrawingWaitMs, this, [this] { Finish({}); });
}

void TWholePageDrawing::Measure(int pageHeight) {
    ++m_passes;
    m_pageHeight = qMax(1, pageHeight);
    if (m_pageHeight < PageExport::kMaximumHeight) {
        m_step = TStep::Growing;
        m_pictureHeight = m_pageHeight;
        m_view.resize(m_view.width(), m_pageHeight + 1);
        return;
    }
    m_step = TStep::Sizing;
    m_pictureHeight = PageExport::kMaximumHeight;
    m_view.resize(m_view.width(), m_pictureHeight);
    AskViewportHeight();
}

void TWholePageDrawing::ContentsSizeChanged() {
    if (m_step != TStep::Growing)
        return;
    const int height = int(std::ceil(m_view.page()->contentsSize().height()));
    if (height == m_view.height()) {
        DrawAfterNextFrame();
        return;
    }
    // A page whose height follows the display's: measured again at the size it now has.
    if (height > m_view.height() && m_passes < kMeasurePasses)
        Measure(height);
}

void TWholePageDrawing::AskViewportHeight() {
    QPointer<TWholePageDrawing> self(this);
    m_view.page()->runJavaScript(
        QStringLiteral("window.innerHeight"), QWebEngineScript::ApplicationWorld,
        [self](const QVariant& height) {
            if (!self || self->m_step != TStep::Sizing)
                return;
            if (height.toInt() != self->m_pictureHeight) {
                QTimer::singleShot(kPollMs, self, &TWholePageDrawing::AskViewportHeight);
                return;
            }
            // The page has its new size; the frame that shows it scrolled follows that size.
            self->m_step = TStep::ScrolledDown;
            self->m_view.page()->runJavaScript(QStringLiteral("window.scrollTo(0, 1)"),
                                               QWebEngineScript::ApplicationWorld);
        });
}

void TWholePageDrawing::ScrollPositionChanged() {
    const qreal top = m_view.page()->scrollPosition().y();
    if (m_step == TStep::ScrolledDown && top >= 1) {
        m_step = TStep::ScrolledBack;
        m_view.page()->runJavaScript(QStringLiteral("window.scrollTo(0, 0)"),
                                     QWebEngineScript::ApplicationWorld);
    } else if (m_step == TStep::ScrolledBack && top == 0) {
        DrawAfterNextFrame();
    }
}

void TWholePageDrawing::DrawAfterNextFrame() {
    m_step = TStep::Drawing;
    m_sinceFrame.start();
    // Each frame of the display's Qt Quick window may bring more of the page.
    if (auto* quick = qobject_cast<QQuickWidget*>(m_view.focusProxy()))
        connect(
            quick->quickWindow(), &QQuickWindow::afterRendering, this, [this] { m_sinceFrame.start(); },
            Qt::QueuedConnection);
    DrawWhenSettled();
}

void TWholePageDrawing::DrawWhenSettled() {
    if (m_step != TStep::Drawing)
        return;
    if (m_sinceFrame.elapsed() < kSettleMs) {
        QTimer::singleShot(kPollMs, this, &TWholePageDrawing::DrawWhenSettled);
        return;
    }
    Finish({m_view.grab().toImage().copy(0, 0, m_view.width(), m_pictureHeight), m_pageHeight});
}

void TWholePageDrawing::Finish(const TResult& result) {
    if (!m_done)
        return;
    m_step = TStep::Drawing;
    disconnect(&m_view, nullptr, this, nullptr);
    disconnect(m_view.page(), nullptr, this, nullptr);
    // Once: the caller may delete the display, and with it this drawing.
    const auto done = std::move(m_done);
    m_done = nullptr;
    done(result);
}

TPageExporter::TPageExporter(TDisplayView& display, IFormUser& user)
    : QObject(&display), m_display(display), m_user(user) {
    AddAction("acSavePdf", QStringLiteral("Opslaan als PDF…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
              &TPageExporter::SavePdf);
    AddAction("acSaveWholePage", QStringLiteral("Hele pagina als plaatje…"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TPageExporter::SaveWholePagePicture);
    AddAction("acPrint", QStringLiteral("Afdrukken…"), QKeySequence(Qt::CTRL | Qt::Key_P),
              &TPageExporter::Print);
    // The menu holds these entries only: the engine's own (back, reload, inspect, save page) do not
    // belong to a display that stays on its document.
    m_display.setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TPageExporter::AddAction(const char* name, const QString& text, const QKeySequence& keys,
                              void (TPageExporter::*handler)()) {
    auto* action = new QAction(text, &m_display);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    // The keys work wherever the focus is in the window, as the menu's entries show them.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, handler);
    m_display.addAction(action);
}

void TPageExporter::SavePdf() {
    const QString fileName = StartSave(&IFormUser::ChoosePdfFile);
    if (fileName.isEmpty())
        return;
    QPointer<TPageExporter> self(this);
    PageExport::WritePdf(m_display, fileName, [self, fileName](const QString& reason) {
        if (!self)
            return;
        if (!reason.isEmpty()) {
            self->Fail(QStringLiteral("Kan de PDF niet bewaren"), fileName, reason);
            return;
        }
        self->End(true);
    });
}

void TPageExporter::SaveWholePagePicture() {
    const QString fileName = StartSave(&IFormUser::ChooseWholePagePictureFile);
    if (fileName.isEmpty())
        return;
    // A display of its own, never on screen, with the shown display's page setup, document and look.
    auto* view = new TDisplayView;
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->resize(m_display.width(), m_display.height());
    view->SetScrollBars(TDisplayView::TScrollBars::None);
    view->page()->setBackgroundColor(m_display.page()->backgroundColor());
    QPointer<TPageExporter> self(this);
    new TWholePageDrawing(*view, [self, view, fileName](const TWholePageDrawing::TResult& result) {
        view->deleteLater();
        if (!self)
            return;
        if (result.Picture.isNull()) {
            self->Fail(QStringLiteral("Kan de afbeelding niet bewaren"), fileName,
                       QStringLiteral("De weergave kon de pagina niet tekenen."));
            return;
        }
        TDiskFiles files;
        const QString reason = files.Write(fileName, PageExport::PngBytes(result.Picture));
        if (!reason.isEmpty()) {
            self->Fail(QStringLiteral("Kan de afbeelding niet bewaren"), fileName, reason);
            return;
        }
        if (result.PageHeight > result.Picture.height())
            self->m_user.ShowMessage(
                QStringLiteral("De pagina is %1 beeldpunten hoog; het plaatje toont de bovenste %2.")
                    .arg(result.PageHeight)
                    .arg(result.Picture.height()));
        self->End(true);
    });
    view->show();
    view->ShowDocument(m_display.Text(), m_display.BaseFolder());
}

void TPageExporter::Print() {
    if (m_busy)
        return;
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    if (!m_user.ChoosePrinter(*printer))
        return;
    m_busy = true;
    m_display.page()->settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    // The printer must live until the engine has finished with it.
    connect(
        &m_display, &QWebEngineView::printFinished, this,
        [this, printer](bool ok) {
            UnfitFromPaper(m_display);
            if (!ok) {
                m_user.ShowError(QStringLiteral("Het afdrukken is mislukt."));
                End(false);
                return;
            }
            End(true);
        },
        Qt::SingleShotConnection);
    QPointer<TPageExporter> self(this);
    FitToPaper(m_display, printer->pageLayout(), [self, printer] {
        if (self)
            self->m_display.print(printer.get());
    });
}

QString TPageExporter::StartSave(QString (IFormUser::*choose)()) {
    if (m_busy)
        return {};
    const QString fileName = (m_user.*choose)();
    if (!fileName.isEmpty())
        m_busy = true;
    return fileName;
}

void TPageExporter::End(bool ok) {
    m_busy = false;
    Q_EMIT Finished(ok);
}

void TPageExporter::Fail(const QString& what, const QString& fileName, const QString& reason) {
    m_user.ShowError(Failure(what, fileName, reason));
    End(false);
}
