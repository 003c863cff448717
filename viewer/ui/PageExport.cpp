#include "PageExport.h"

#include "DiskFiles.h"
#include "DisplayView.h"
#include "FormUser.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QLocale>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineSettings>

#include <cmath>
#include <memory>

namespace {

// A page whose height still changes when the display grows to it (as one sized by the display's
// height) is measured this often before it is drawn as it then stands.
constexpr int kMeasurePasses = 3;
// The display's height while the page is measured: a page is never reported lower than its display.
constexpr int kMeasureHeight = 100;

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

void WritePdf(TDisplayView& view, const QString& fileName, std::function<void(const QString&)> done) {
    // The spread's colours are its backgrounds; a printer leaves them out unless told.
    view.page()->settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    view.page()->printToPdf(
        [fileName, done](const QByteArray& pdf) {
            if (pdf.isEmpty()) {
                done(QStringLiteral("De weergave kon de pagina niet afdrukken."));
                return;
            }
            TDiskFiles files;
            done(files.Write(fileName, pdf));
        },
        PaperLayout(QLocale::system()));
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
        if (!ok) {
            Finish({});
            return;
        }
        Measure();
    });
    connect(&m_view, &TDisplayView::DocumentFailed, this, [this] { Finish({}); });
}

void TWholePageDrawing::Measure() {
    const int pageHeight = qMax(1, int(std::ceil(m_view.page()->contentsSize().height())));
    const int height = qMin(pageHeight, PageExport::kMaximumHeight);
    ++m_passes;
    if (height != m_view.height() && m_passes < kMeasurePasses) {
        // The page is laid out anew at the new size, and drawn once it has loaded at that size, so
        // that the picture is never taken from a frame of the old size.
        m_view.resize(m_view.width(), height);
        m_view.page()->triggerAction(QWebEnginePage::Reload);
        return;
    }
    Finish({m_view.grab().toImage(), pageHeight});
}

void TWholePageDrawing::Finish(const TResult& result) {
    if (!m_done)
        return;
    disconnect(&m_view, nullptr, this, nullptr);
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
    if (m_busy)
        return;
    const QString fileName = m_user.ChoosePdfFile();
    if (fileName.isEmpty())
        return;
    m_busy = true;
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
    if (m_busy)
        return;
    const QString fileName = m_user.ChooseWholePagePictureFile();
    if (fileName.isEmpty())
        return;
    m_busy = true;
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
            if (!ok) {
                m_user.ShowError(QStringLiteral("Het afdrukken is mislukt."));
                End(false);
                return;
            }
            End(true);
        },
        Qt::SingleShotConnection);
    m_display.print(printer.get());
}

void TPageExporter::End(bool ok) {
    m_busy = false;
    Q_EMIT Finished(ok);
}

void TPageExporter::Fail(const QString& what, const QString& fileName, const QString& reason) {
    m_user.ShowError(Failure(what, fileName, reason));
    End(false);
}
