#pragma once
// A spread page as a PDF, as a picture of the whole page, or on paper, all drawn by the display's own
// engine. The window offers them on the display's context menu; the command-line mode (PageExportMain.h)
// writes the first two without a window.

#include "viewer/display/PictureFolders.h"

#include <QImage>
#include <QKeySequence>
#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QString>

#include <functional>

class IFormUser;
class QPrinter;
class QQuickWidget;
class TDisplayView;

namespace PageExport {

// The tallest and the widest whole-page picture, in pixels: a page taller or wider than this is drawn down
// or across to here. They keep the picture within what the engine draws in one piece (the memory for its
// tiles: a page of 8192 x 16384 pixels is never drawn whole) and the file within a few tens of megabytes.
inline constexpr int kMaximumHeight = 16384;
inline constexpr int kMaximumPictureWidth = 4096;

// A PDF page in the paper size that the C library's LC_PAPER gives for the locale `locale` names
// ("en_US.UTF-8"; empty: the user's, from LC_ALL, else LC_PAPER, else LANG): Letter where that is the
// custom, A4 where the locale is not on the machine. Portrait and without margins of its own: the
// spread page keeps its own margins, and its background colour fills the sheet.
QPageLayout PaperLayout(const QByteArray& locale = {});

// Prints the page that `view` shows to a PDF and writes it to `fileName` at once or not at all.
// `done` gets an empty text, or why nothing was written.
void WritePdf(TDisplayView& view, const QString& fileName, std::function<void(const QString&)> done);

// The widest picture of a page for a post (voorbeeld.png): a wider drawing is scaled down to it.
inline constexpr int kPreviewWidth = 1200;

// Draws `text` whole, as --png draws a document, in a display of its own that is never on screen, at
// the display's start size (900 x 815), with its pictures from `folders` as the window finds them, over
// `background`. `done` gets the picture in PNG, at most kPreviewWidth wide, or nothing where the page
// could not be drawn; it runs once, from the event loop.
void DrawPreview(const QString& text, const TPictureFolders& folders, const QString& background,
                 std::function<void(const QByteArray&)> done);

} // namespace PageExport

// Draws the whole page of the document that a display shows, however tall and wide: the display is made
// as large as its page (up to PageExport::kMaximumPictureWidth x PageExport::kMaximumHeight) and drawn.
// Meant for a display that is not on screen (Qt::WA_DontShowOnScreen), since it changes the display's size.
//
// The page is measured once, at the display's size, as soon as it has loaded: its scroll width and
// height, or for a page that fits in the display the height where its content ends. A page sized by the
// display (height: 100%, min-height: 100vh) is so measured at the display's height, and is never measured
// again as it grows with the display. The engine draws a new size some frames after it is asked to, the
// first of them sometimes with an older frame's content. So the display is made one row taller than the
// picture, and once the page has the new size and its pictures are decoded, a marker of two pixels of its
// own is shown in that row: the first frame that shows the marker is drawn at the new size, after the
// decoding, and is the picture. Nothing waits for the page to stop changing: an animated picture or a CSS
// animation is drawn as that frame shows it.
class TWholePageDrawing : public QObject {
    Q_OBJECT
public:
    struct TResult {
        QImage Picture; // null when the page could not be drawn
        QSize PageSize; // the page's full size; beyond the picture's where it was cut
    };

    // Made before `view` loads its document, at the size whose width the page is laid out to and whose
    // height a page sized by the display takes, and best before `view` is shown: the drawing shows it
    // once it has measured the page (a display shown before draws the page at its first size as well).
    // `done` runs once, from the event loop.
    TWholePageDrawing(TDisplayView& view, std::function<void(const TResult&)> done);

private:
    enum class TStep { Loading, Measuring, Sizing, Unmarked, Drawing, Done };

    void TitleChanged(const QString& title);
    void Measured(const QSize& pageSize);
    void FrameDrawn();
    bool ShowsMarker() const;
    void Draw();
    void Finish(const TResult& result);

    TDisplayView& m_view;
    std::function<void(const TResult&)> m_done;
    TStep m_step = TStep::Loading;
    // What the scripts of the drawing start the page's title with, which the page's own title is not: it
    // ends with a number drawn for this drawing.
    QString m_token;
    QSize m_pageSize;
    QSize m_pictureSize;
    QPointer<QQuickWidget> m_quick; // draws the display's page
};

// The window's export of the shown page: the three entries of the display's context menu, with their keys.
class TPageExporter : public QObject {
    Q_OBJECT
public:
    // The name a save dialog offers for the shown page, given the suffix of its file.
    using TOfferedName = std::function<QString(const QString& suffix)>;

    // The entries are added to `display`, whose context menu then offers them.
    TPageExporter(TDisplayView& display, IFormUser& user, TOfferedName offeredName = {});

    // "Opslaan als PDF…", Ctrl+Shift+P.
    void SavePdf();
    // "Hele pagina als plaatje…", Ctrl+Shift+S.
    void SaveWholePagePicture();
    // "Afdrukken…", Ctrl+P.
    void Print();

    bool Busy() const { return m_busy; }

Q_SIGNALS:
    // A PDF (`pdf`) or a picture of the whole page has been written to `fileName`; Finished follows.
    void Written(const QString& fileName, bool pdf);
    // An export has ended: written (or printed), or not, as the user was told.
    void Finished(bool ok);

private:
    void AddAction(const char* name, const QString& text, const QKeySequence& keys,
                   void (TPageExporter::*handler)());
    // The file the user chooses for a save, and the exporter busy with it; empty, and nothing asked,
    // while an export runs, and empty when the user chose none.
    QString StartSave(QString (IFormUser::*choose)(const QString&), const QString& suffix);
    void End(bool ok);
    void Fail(const QString& what, const QString& fileName, const QString& reason);

    TDisplayView& m_display;
    IFormUser& m_user;
    TOfferedName m_offeredName;
    bool m_busy = false;
};
