#include "viewer/display/PageExport.h"

#include "viewer/core/DiskFiles.h"
#include "viewer/core/FormUser.h"
#include "viewer/display/DisplayView.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <QLocale>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineSettings>

#include <algorithm>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <zlib.h>

namespace {

// When to give up on a renderer that stopped answering.
constexpr int kDrawingWaitMs = 120000;
// Where the marker cannot be shown (the page transforms or filters its root element), the picture is the
// first frame after the page has drawn two frames at its new size, or, when none comes, the frame shown
// after this long.
constexpr int kUnmarkedFrameWaitMs = 500;

// The marker's two pixels, side by side at the left of the display's last row: colours that a page's
// pixels beside each other are not.
const QColor kMarkerLeft(3, 254, 1);
const QColor kMarkerRight(254, 1, 253);

// Runs in the page's own script world once the page has loaded, and reports the page's size through
// the page's title: the scroll width, with the right margin that a page wider than the display lacks
// there; the scroll height, or, for a page that fits in the display, the height where its content ends.
// That is where the last box of the body ends, with the body's own bottom padding, border and margin;
// with a doctype, the root element's end too (which the body's margins and a height of its own set).
// Without a doctype the engine stretches the root element and the body to the display, so their own
// ends say nothing there.
const QString kMeasureScript = QStringLiteral(R"((function (token) {
  var root = document.documentElement, body = document.body;
  var page = document.scrollingElement || root;
  var width = page.scrollWidth, height = page.scrollHeight;
  var look = body ? getComputedStyle(body) : null;
  function px(value) { return parseFloat(value) || 0; }
  if (width > window.innerWidth && look)
    width += Math.ceil(px(look.marginRight));
  if (height <= window.innerHeight) {
    var end = 0;
    if (body) {
      var range = document.createRange();
      range.selectNodeContents(body);
      var bottom = range.getBoundingClientRect().bottom;
      var all = body.getElementsByTagName('*');
      for (var i = 0; i < all.length; ++i) {
        var box = all[i].getBoundingClientRect();
        if (box.width > 0 || box.height > 0)
          bottom = Math.max(bottom, box.bottom);
      }
      end = bottom + px(look.paddingBottom) + px(look.borderBottomWidth) + px(look.marginBottom);
    }
    if (document.compatMode == 'CSS1Compat' && root)
      end = Math.max(end, root.getBoundingClientRect().bottom + px(getComputedStyle(root).marginBottom));
    height = Math.min(height, Math.ceil(end));
  }
  document.title = token + ' measured ' + width + ' ' + height;
})('%1'))");

// Runs in the page's own script world once the display has been given its new size and is shown. Once
// the page's pictures are decoded and the page has that size, shows the marker at the left of its last
// row, outside the page's own boxes. The engine decodes a picture as it draws the tiles that show it,
// except a picture of a megabyte and more, which it may draw a frame without and decode meanwhile: those
// are decoded first (img.decode()). All have loaded with the page. Says "unmarked" where the page's root
// element would move or change the marker, and then "drawn" two frames later.
const QString kMarkerScript = QStringLiteral(R"((function (token, width, height, left, right) {
  function mark() {
    var root = document.documentElement;
    var look = getComputedStyle(root);
    var marker = document.createElement('vistarel-marker');
    marker.style.cssText = 'all: initial !important; display: block !important; position: fixed !important;' +
      'left: 0 !important; bottom: 0 !important; width: 1px !important; height: 1px !important;' +
      'background: ' + left + ' !important; border-right: 1px solid ' + right + ' !important;' +
      'z-index: 2147483647 !important; pointer-events: none !important;';
    root.appendChild(marker);
    var box = marker.getBoundingClientRect();
    var plain = look.transform == 'none' && look.filter == 'none' && look.opacity == '1' &&
                look.mixBlendMode == 'normal' && look.clipPath == 'none' && look.webkitMaskImage == 'none' &&
                look.perspective == 'none' && look.zoom == '1';
    if (plain && box.left == 0 && box.top == height - 1 && box.width == 2 && box.height == 1) {
      document.title = token + ' marked';
      return;
    }
    root.removeChild(marker);
    document.title = token + ' unmarked';
    requestAnimationFrame(function () {
      requestAnimationFrame(function () { document.title = token + ' drawn'; });
    });
  }
  var decoded = Array.prototype.map.call(document.images, function (image) {
    var large = image.naturalWidth * image.naturalHeight * 4 >= 1024 * 1024;
    return image.complete && large ? image.decode().catch(function () {}) : null;
  });
  Promise.all(decoded).then(function () {
    if (window.innerWidth == width && window.innerHeight == height) {
      mark();
      return;
    }
    window.addEventListener('resize', function sized() {
      if (window.innerWidth != width || window.innerHeight != height)
        return;
      window.removeEventListener('resize', sized);
      mark();
    });
  });
})('%1', %2, %3, '%4', '%5'))");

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

// A PNG file's parts, as the format has them: numbers big-endian, and each chunk with its length and a
// CRC-32 of its type and data.
void AppendBigEndian(QByteArray& bytes, quint32 value) {
    const char big[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    bytes.append(big, 4);
}

void AppendChunk(QByteArray& png, const char* type, const QByteArray& data) {
    AppendBigEndian(png, quint32(data.size()));
    const qsizetype start = png.size();
    png.append(type, 4);
    png += data;
    AppendBigEndian(png, quint32(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + start),
                                       uInt(png.size() - start))));
}

// A picture's rows are compressed in parts of at least this many rows.
constexpr int kRowsPerPart = 256;

// Runs zlib's deflate() on `stream`'s input until it has taken all of it and, for a flush, given all of
// its output, into `out` from the stream's total so far; `out` grows where zlib needs more room.
bool Deflate(z_stream& stream, QByteArray& out, int flush) {
    for (;;) {
        if (qsizetype(stream.total_out) == out.size())
            out.resize(out.size() + 65536);
        stream.next_out = reinterpret_cast<Bytef*>(out.data()) + stream.total_out;
        stream.avail_out = uInt(out.size() - qsizetype(stream.total_out));
        const int result = deflate(&stream, flush);
        if (result == Z_STREAM_ERROR)
            return false;
        // A flush is whole once zlib leaves room unused; the last part once zlib says the stream ends.
        if (flush == Z_FINISH ? result == Z_STREAM_END : stream.avail_in == 0 && stream.avail_out != 0)
            return true;
        // No progress, with room to make it in.
        if (result == Z_BUF_ERROR && stream.avail_out != 0)
            return false;
    }
}

// Rows `from` to `to` of a picture in RGB888, filtered as PNG's "Sub" (each byte less the one a pixel
// before), which needs no other row, and compressed with zlib's level 2, fast for about the size of Qt's
// own writer, a row at a time. The part ends on a byte boundary (a full flush) where another follows, so
// that the parts join into one stream; the stream's Adler-32 is made of the parts' own.
struct TDeflated {
    QByteArray Bytes;
    uLong Adler = 0;
    size_t Length = 0;
    bool Ok = false;
};

TDeflated DeflatedRows(const QImage& rows, int from, int to, bool last) noexcept {
    TDeflated part;
    const size_t width = size_t(rows.width()) * 3;
    z_stream stream{};
    if (deflateInit2(&stream, 2, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return part;
    try {
        part.Length = (width + 1) * size_t(to - from);
        part.Adler = adler32(0, nullptr, 0);
        // Room for the whole part as zlib bounds it, and for the flush's empty block.
        part.Bytes.resize(qsizetype(deflateBound(&stream, uLong(part.Length)) + 16));
        std::vector<Bytef> row(width + 1);
        row[0] = 1; // the filter: Sub
        bool ok = true;
        for (int y = from; y < to && ok; ++y) {
            const uchar* in = rows.constScanLine(y);
            Bytef* out = row.data() + 1;
            for (size_t i = 0; i < 3 && i < width; ++i)
                out[i] = in[i];
            for (size_t i = 3; i < width; ++i)
                out[i] = Bytef(in[i] - in[i - 3]);
            part.Adler = adler32_z(part.Adler, row.data(), row.size());
            stream.next_in = row.data();
            stream.avail_in = uInt(row.size());
            ok = Deflate(stream, part.Bytes, y < to - 1 ? Z_NO_FLUSH : last ? Z_FINISH : Z_FULL_FLUSH);
        }
        part.Ok = ok && from < to;
        part.Bytes.resize(qsizetype(stream.total_out));
    } catch (const std::bad_alloc&) {
        part.Ok = false;
    }
    deflateEnd(&stream);
    return part;
}

// The picture in PNG by Qt's own writer, slower; empty where it fails.
QByteArray QtPngBytes(const QImage& rows) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "PNG").write(rows))
        return {};
    return buffer.data();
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
                    done(QCoreApplication::translate("TPageExporter",
                                                     "De weergave kon de pagina niet afdrukken."));
                    return;
                }
                TDiskFiles files;
                done(files.Write(fileName, pdf));
            },
            paper);
    });
}

QByteArray PngBytes(const QImage& picture) {
    if (picture.isNull())
        return {};
    const QImage rows = picture.convertToFormat(QImage::Format_RGB888);
    if (rows.isNull())
        return {};
    // The rows in parts, one for each core (up to four), compressed side by side into one stream. A part
    // that no thread can be started for is compressed here.
    const int parts = std::max(1, std::min({QThread::idealThreadCount(), 4, rows.height() / kRowsPerPart}));
    std::vector<TDeflated> deflated(static_cast<size_t>(parts));
    {
        std::vector<std::thread> helpers;
        helpers.reserve(size_t(parts));
        for (int part = 0; part < parts; ++part) {
            const auto deflate = [&rows, &deflated, part, parts] {
                deflated[size_t(part)] =
                    DeflatedRows(rows, int(qint64(rows.height()) * part / parts),
                                 int(qint64(rows.height()) * (part + 1) / parts), part == parts - 1);
            };
            bool started = false;
            if (part < parts - 1) {
                try {
                    helpers.emplace_back(deflate);
                    started = true;
                } catch (const std::system_error&) {
                }
            }
            if (!started)
                deflate();
        }
        for (std::thread& helper : helpers)
            helper.join();
    }
    // zlib's header for a 32K window and fast compression, the parts, and the whole's Adler-32.
    QByteArray stream("\x78\x01", 2);
    uLong adler = adler32(0, nullptr, 0);
    for (const TDeflated& part : deflated) {
        if (!part.Ok)
            return QtPngBytes(rows); // zlib could not (no memory)
        stream += part.Bytes;
        adler = adler32_combine(adler, part.Adler, z_off_t(part.Length));
    }
    AppendBigEndian(stream, quint32(adler));

    QByteArray header;
    AppendBigEndian(header, quint32(rows.width()));
    AppendBigEndian(header, quint32(rows.height()));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits a colour, RGB, deflate, filters, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", stream);
    AppendChunk(png, "IEND", QByteArray());
    return png;
}

QString WritePng(const QString& fileName, const QImage& picture) {
    const QByteArray png = PngBytes(picture);
    if (png.isEmpty())
        return QCoreApplication::translate("TPageExporter",
                                           "Er was niet genoeg geheugen om het plaatje samen te stellen.");
    TDiskFiles files;
    return files.Write(fileName, png);
}

} // namespace PageExport

TWholePageDrawing::TWholePageDrawing(TDisplayView& view, std::function<void(const TResult&)> done)
    : QObject(&view), m_view(view), m_done(std::move(done)),
      m_token(QStringLiteral("vistarel-%1").arg(QRandomGenerator::global()->generate64())) {
    // The page is measured as soon as it has loaded: its layout is there, drawn or not.
    connect(&m_view, &TDisplayView::DocumentReady, this, [this](bool ok) {
        if (m_step != TStep::Loading)
            return;
        if (!ok) {
            Finish({});
            return;
        }
        m_step = TStep::Measuring;
        m_view.page()->runJavaScript(kMeasureScript.arg(m_token), QWebEngineScript::ApplicationWorld);
    });
    connect(&m_view, &TDisplayView::DocumentFailed, this, [this] { Finish({}); });
    connect(m_view.page(), &QWebEnginePage::titleChanged, this, &TWholePageDrawing::TitleChanged);
    // A renderer that stops answering leaves no frame to wait for.
    QTimer::singleShot(kDrawingWaitMs, this, [this] { Finish({}); });
}

void TWholePageDrawing::TitleChanged(const QString& title) {
    if (!title.startsWith(m_token + u' '))
        return;
    const QStringList said = title.mid(m_token.size() + 1).split(u' ');
    if (m_step == TStep::Measuring && said.size() == 3 && said[0] == QStringLiteral("measured")) {
        Measured(QSize(said[1].toInt(), said[2].toInt()));
    } else if (m_step == TStep::Sizing && said == QStringList{QStringLiteral("marked")} && !m_quick) {
        // No frames to look at (a display that Qt WebEngine draws otherwise): the frame shown a while later.
        m_step = TStep::Drawing;
        QTimer::singleShot(kUnmarkedFrameWaitMs, this, &TWholePageDrawing::Draw);
    } else if (m_step == TStep::Sizing && said == QStringList{QStringLiteral("unmarked")}) {
        m_step = TStep::Unmarked;
    } else if (m_step == TStep::Unmarked && said == QStringList{QStringLiteral("drawn")}) {
        // The frame that the engine draws next, or the one it shows when it has nothing new to draw.
        m_step = TStep::Drawing;
        QTimer::singleShot(kUnmarkedFrameWaitMs, this, &TWholePageDrawing::Draw);
    }
}

void TWholePageDrawing::Measured(const QSize& pageSize) {
    m_pageSize = QSize(qMax(pageSize.width(), m_view.width()), qMax(1, pageSize.height()));
    m_pictureSize = m_pageSize.boundedTo(QSize(PageExport::kMaximumPictureWidth, PageExport::kMaximumHeight));
    m_step = TStep::Sizing;
    // One row more, for the marker. A display held smaller than asked draws as much as it holds. A display
    // that is not shown yet has drawn nothing at its old size, and draws its first frame at the new one.
    m_view.resize(m_pictureSize.width(), m_pictureSize.height() + 1);
    m_view.show();
    // Each frame of the display's Qt Quick window may be the first at the new size; frames come from the
    // event loop, after this.
    m_quick = qobject_cast<QQuickWidget*>(m_view.focusProxy());
    if (m_quick)
        connect(m_quick->quickWindow(), &QQuickWindow::afterRendering, this, &TWholePageDrawing::FrameDrawn,
                Qt::QueuedConnection);
    const QSize viewSize = m_view.size();
    m_pictureSize = m_pictureSize.boundedTo(QSize(viewSize.width(), viewSize.height() - 1));
    m_view.page()->runJavaScript(kMarkerScript.arg(m_token)
                                     .arg(viewSize.width())
                                     .arg(viewSize.height())
                                     .arg(kMarkerLeft.name(), kMarkerRight.name()),
                                 QWebEngineScript::ApplicationWorld);
}

void TWholePageDrawing::FrameDrawn() {
    if (m_step == TStep::Sizing && ShowsMarker())
        Draw();
    else if (m_step == TStep::Drawing)
        Draw();
}

bool TWholePageDrawing::ShowsMarker() const {
    // The display's two pixels alone, as the display last drew them (its Qt Quick widget is not asked to draw
    // anew, which would bring another frame).
    const QImage marker = m_view.grab(QRect(0, m_pictureSize.height(), 2, 1)).toImage();
    return !marker.isNull() && marker.pixelColor(0, 0) == kMarkerLeft &&
           marker.pixelColor(marker.width() - 1, 0) == kMarkerRight;
}

void TWholePageDrawing::Draw() {
    if (m_step == TStep::Done)
        return;
    m_step = TStep::Done;
    // The display as it last drew, less the marker's row, straight into the format of the file.
    const qreal scale = m_view.devicePixelRatioF();
    QImage picture(qRound(m_pictureSize.width() * scale), qRound(m_pictureSize.height() * scale),
                   QImage::Format_RGB888);
    picture.setDevicePixelRatio(scale);
    m_view.render(&picture, QPoint(), QRegion(QRect(QPoint(), m_pictureSize)));
    Finish({picture, m_pageSize});
}

void TWholePageDrawing::Finish(const TResult& result) {
    if (!m_done)
        return;
    m_step = TStep::Done;
    disconnect(&m_view, nullptr, this, nullptr);
    disconnect(m_view.page(), nullptr, this, nullptr);
    if (m_quick)
        disconnect(m_quick->quickWindow(), nullptr, this, nullptr);
    // Once: the caller may delete the display, and with it this drawing.
    const auto done = std::move(m_done);
    m_done = nullptr;
    done(result);
}

TPageExporter::TPageExporter(TDisplayView& display, IFormUser& user, TOfferedName offeredName)
    : QObject(&display), m_display(display), m_user(user), m_offeredName(std::move(offeredName)) {
    AddAction("acSavePdf", QCoreApplication::translate("TPageExporter", "Opslaan als PDF…"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), &TPageExporter::SavePdf);
    AddAction("acSaveWholePage", QCoreApplication::translate("TPageExporter", "Hele pagina als plaatje…"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TPageExporter::SaveWholePagePicture);
    AddAction("acPrint", QCoreApplication::translate("TPageExporter", "Afdrukken…"),
              QKeySequence(Qt::CTRL | Qt::Key_P), &TPageExporter::Print);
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
    const QString fileName = StartSave(&IFormUser::ChoosePdfFile, QStringLiteral("pdf"));
    if (fileName.isEmpty())
        return;
    QPointer<TPageExporter> self(this);
    PageExport::WritePdf(m_display, fileName, [self, fileName](const QString& reason) {
        if (!self)
            return;
        if (!reason.isEmpty()) {
            self->Fail(QCoreApplication::translate("TPageExporter", "Kan de PDF niet bewaren"), fileName,
                       reason);
            return;
        }
        Q_EMIT self->Written(fileName, true);
        self->End(true);
    });
}

void TPageExporter::SaveWholePagePicture() {
    const QString fileName = StartSave(&IFormUser::ChooseWholePagePictureFile, QStringLiteral("png"));
    if (fileName.isEmpty())
        return;
    // A display of its own, never on screen, with the shown display's page setup, picture folders,
    // document and look.
    auto* view = new TDisplayView;
    view->SetCardFolder(m_display.CardFolder());
    view->SetDemoDeck(m_display.DemoDeck());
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
            self->Fail(
                QCoreApplication::translate("TPageExporter", "Kan de afbeelding niet bewaren"), fileName,
                QCoreApplication::translate("TPageExporter", "De weergave kon de pagina niet tekenen."));
            return;
        }
        const QString reason = PageExport::WritePng(fileName, result.Picture);
        if (!reason.isEmpty()) {
            self->Fail(QCoreApplication::translate("TPageExporter", "Kan de afbeelding niet bewaren"),
                       fileName, reason);
            return;
        }
        // What the picture leaves out of the page, down and across.
        QStringList cuts;
        if (result.PageSize.height() > result.Picture.height())
            cuts << QCoreApplication::translate(
                        "TPageExporter",
                        "De pagina is %1 beeldpunten hoog; het plaatje toont de bovenste %2.")
                        .arg(result.PageSize.height())
                        .arg(result.Picture.height());
        if (result.PageSize.width() > result.Picture.width())
            cuts << QCoreApplication::translate(
                        "TPageExporter", "De pagina is %1 beeldpunten breed; het plaatje toont de linker %2.")
                        .arg(result.PageSize.width())
                        .arg(result.Picture.width());
        if (!cuts.isEmpty())
            self->m_user.ShowMessage(cuts.join(u'\n'));
        Q_EMIT self->Written(fileName, false);
        self->End(true);
    });
    // Not shown before the drawing has measured the page: nothing is drawn at the display's size.
    view->ShowDocument(m_display.Text(), m_display.BaseFolder());
}

void PageExport::DrawPreview(const QString& text, const TPictureFolders& folders, const QString& background,
                             std::function<void(const QByteArray&)> done) {
    auto* view = new TDisplayView;
    view->setAttribute(Qt::WA_DontShowOnScreen);
    view->resize(900, 815);
    view->SetScrollBars(TDisplayView::TScrollBars::None);
    view->SetDefaultBackground(background);
    view->SetCardFolder(folders.Cards);
    view->SetDemoDeck(folders.Demo);
    new TWholePageDrawing(*view, [view, done](const TWholePageDrawing::TResult& result) {
        view->deleteLater();
        if (result.Picture.isNull()) {
            done({});
            return;
        }
        done(PngBytes(result.Picture.width() > kPreviewWidth
                          ? result.Picture.scaledToWidth(kPreviewWidth, Qt::SmoothTransformation)
                          : result.Picture));
    });
    view->ShowDocument(text, folders.Page);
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
                m_user.ShowError(QCoreApplication::translate("TPageExporter", "Het afdrukken is mislukt."));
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

QString TPageExporter::StartSave(QString (IFormUser::*choose)(const QString&), const QString& suffix) {
    if (m_busy)
        return {};
    const QString fileName = (m_user.*choose)(m_offeredName ? m_offeredName(suffix) : QString());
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
