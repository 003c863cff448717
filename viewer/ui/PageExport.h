#pragma once
// A spread page as a PDF, as a picture of the whole page, or on paper, all drawn by the display's own
// engine. The window offers them on the display's context menu; the command-line mode (PageExportMain.h)
// writes the first two without a window.

#include <QElapsedTimer>
#include <QImage>
#include <QKeySequence>
#include <QObject>
#include <QPageLayout>
#include <QString>

#include <functional>

class IFormUser;
class QLocale;
class QPrinter;
class TDisplayView;

namespace PageExport {

// The tallest whole-page picture, in pixels: a page taller than this is drawn down to here. It keeps
// the picture within what the engine draws in one piece and the file within a few tens of megabytes.
inline constexpr int kMaximumHeight = 16384;

// A PDF page in the paper size of the user's country: Letter where that is the custom (North and Central
// America, parts of South America, the Philippines), A4 elsewhere. Portrait and without margins of
// its own: the spread page keeps its own margins, and its background colour fills the sheet.
QPageLayout PaperLayout(const QLocale& locale);

// The locale that chooses the paper, as the C library's LC_PAPER does: LC_ALL, else LC_PAPER, else
// LANG, the first that is set ("en_US.UTF-8", "de_DE@euro"); the C locale when none is.
QLocale PaperLocale(const QByteArray& lcAll, const QByteArray& lcPaper, const QByteArray& lang);
QLocale PaperLocale(); // from the environment

// Prints the page that `view` shows to a PDF and writes it to `fileName` at once or not at all.
// `done` gets an empty text, or why nothing was written.
void WritePdf(TDisplayView& view, const QString& fileName, std::function<void(const QString&)> done);

// The picture in PNG.
QByteArray PngBytes(const QImage& picture);

} // namespace PageExport

// Draws the whole page of the document that a display shows, however tall, at the display's width:
// the display is made as tall as its page (up to PageExport::kMaximumHeight) and drawn. Meant for a
// display that is not on screen (Qt::WA_DontShowOnScreen), since it changes the display's size.
//
// The engine draws a new size some frames after it is asked to, and a picture taken before would show
// the page at its old size. So the drawing waits for a frame that can only be of the new size: the
// display is made one pixel taller than the page, and the page's reported size grows by that pixel
// with the first frame at the new size. A page cut at the maximum height cannot grow so; there the
// display's own size is read back from the page and the page scrolled by a pixel and back. As these
// reports come ahead of the frames that draw the page at its new size, tile by tile, the picture is
// taken once the display has drawn no new frame for a while.
class TWholePageDrawing : public QObject {
    Q_OBJECT
public:
    struct TResult {
        QImage Picture;     // null when the page could not be drawn
        int PageHeight = 0; // the page's full height; above the picture's height when it was cut
    };

    // Made before `view` loads its document, which it is then shown low, so that the page's own
    // height is measured, not the display's; drawn once `view` has drawn it. `done` runs once, from
    // the event loop.
    TWholePageDrawing(TDisplayView& view, std::function<void(const TResult&)> done);

private:
    enum class TStep { Loading, Growing, Sizing, ScrolledDown, ScrolledBack, Drawing };

    void Measure(int pageHeight);
    void ContentsSizeChanged();
    void AskViewportHeight();
    void ScrollPositionChanged();
    void DrawAfterNextFrame();
    void DrawWhenSettled();
    void Finish(const TResult& result);

    TDisplayView& m_view;
    std::function<void(const TResult&)> m_done;
    TStep m_step = TStep::Loading;
    int m_passes = 0;
    int m_pageHeight = 0;
    int m_pictureHeight = 0;
    QElapsedTimer m_sinceFrame;
};

// The window's export of the shown page: the three entries of the display's context menu, with their keys.
class TPageExporter : public QObject {
    Q_OBJECT
public:
    // The entries are added to `display`, whose context menu then offers them.
    TPageExporter(TDisplayView& display, IFormUser& user);

    // "Opslaan als PDF…", Ctrl+Shift+P.
    void SavePdf();
    // "Hele pagina als plaatje…", Ctrl+Shift+S.
    void SaveWholePagePicture();
    // "Afdrukken…", Ctrl+P.
    void Print();

    bool Busy() const { return m_busy; }

Q_SIGNALS:
    // An export has ended: written (or printed), or not, as the user was told.
    void Finished(bool ok);

private:
    void AddAction(const char* name, const QString& text, const QKeySequence& keys,
                   void (TPageExporter::*handler)());
    // The file the user chooses for a save, and the exporter busy with it; empty, and nothing asked,
    // while an export runs, and empty when the user chose none.
    QString StartSave(QString (IFormUser::*choose)());
    void End(bool ok);
    void Fail(const QString& what, const QString& fileName, const QString& reason);

    TDisplayView& m_display;
    IFormUser& m_user;
    bool m_busy = false;
};
