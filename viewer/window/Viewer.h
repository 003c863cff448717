#pragma once
// The viewer window TForm1: the controls, their places and looks, and the events that pass the
// user's actions to the document, the picture export and the companion programs.

#include "viewer/core/DiskFiles.h"
#include "viewer/core/FormUser.h"
#include "viewer/core/ViewerDocument.h"
#include "viewer/display/DisplayView.h"
#include "viewer/window/Companions.h"
#include "viewer/window/MessageBar.h"

#include <QImage>
#include <QKeySequence>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QDropEvent;
class QScrollArea;
class TArrivals;
class TControlColumn;
class THoldingUser;
class TPageKeeper;
struct TViewerControl;
struct TViewerControlDef;

// What the window is started with.
struct TViewerSetup {
    TStartFile CommandLineFile; // the command line's file, an empty name for none
    QString WorkingFolder;      // relative file names and the pictures of pasted text start here
    QString HelpFolder;         // where the help file is looked for at start
    QString ProgramFolder;      // where the generators lie: the viewer's own folder
    QStringList EditorCommand;  // empty: the desktop's default text editor
    QString CardsOption;        // the card folder that the command line names for this run; empty for none
    QString SettingsFile;       // an INI file for the remembered settings; empty: the user's own
    QString DemoDeck; // the demo deck that came with the program: the card folder until one is chosen
    // Code another program handed over at the start (ViewerService.h), shown as pasted.
    std::optional<QString> HandedCode;
    QString DataFolder; // where the page is kept for the next session; empty: nowhere
};

class TForm1 : public QWidget, private IViewerWindow, private IViewerClipboard {
    Q_OBJECT
public:
    // The caption at start.
    static QString StartCaption();

    // `user` answers the questions; without one, the desktop's dialogs do.
    explicit TForm1(const TViewerSetup& setup, IFormUser* user = nullptr);
    ~TForm1() override;

    TViewerDocument& Document() { return *m_document; }
    TDisplayView& Display() { return *HtmlViewer; }
    bool Activated() const { return m_activated; }

    const QString& CardFolder() const { return m_cardFolder; }
    TMessageBar& MessageBar() { return *m_messageBar; }
    // Pages from outside: the bus's messages and hand-overs come in here.
    TArrivals& Arrivals() { return *m_arrivals; }
    TPageKeeper& PageKeeper() { return *m_pageKeeper; }
    // Shows `text` in the message bar, placed over the bottom of the display.
    void SayInMessageBar(const QString& text);

    // The window as it is new, on the same setup: the document started anew (TViewerDocument::StartAnew),
    // the start caption, both boxes ticked, the message bar closed and nothing said of any document yet.
    // The card folder, the window's place and size, and the clipboard stay as they are.
    void StartAnew();

    // "Kaartenmap kiezen…": the user chooses the card folder, which is remembered, and the page is
    // shown anew with it.
    void ChooseCardFolder();
    // "Eigen kaarten toevoegen…": the user chooses a folder of card pictures, and the import's dialog
    // (CardImportDialog.h) opens on it; the set it writes shows on the page at once.
    void ImportOwnCards();
    // "Klaarzetten voor website…", Ctrl+Shift+W: the folder for the website (WebsiteFolder.h).
    void PublishForWebsite();

    // The picture of the page: the client area without the left column of buttons (80 pixels) and
    // without the top 45 pixels, drawn from the window's own widgets.
    QImage CapturePage();

Q_SIGNALS:
    // Bmp>Clip has put its picture on the clipboard.
    void PictureCopied();
    // The pictures of the shown document have been looked for, and the message bar says what it must.
    void PicturesChecked();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // IViewerWindow
    void SetCaption(const QString& caption) override;
    void ShowTransparentBacks(bool ticked) override;
    // IViewerClipboard
    QString Text() const override;
    void SetText(const QString& text) override;

    void PlaceWindow(const QMargins& frame);
    void KeepOnScreen();
    void CreateControls();
    void CreatePageControls(QWidget* page);
    void CreateControl(QWidget* page, const TViewerControl& control);
    // What a designed button does when clicked; a box is given its tick.
    std::function<void(bool)> Handler(const TViewerControlDef& design);
    void CreateDisplay(QWidget* page, const QRect& place);
    void FormCreate();
    void FormActivate();
    void FormResize();
    bool HtmlViewerKeyDown(int key, Qt::KeyboardModifiers shift);
    bool FormDrop(QDropEvent* event);
    void btBitmapClick();
    void btBmpClipClick();
    void StartCompanion(const QString& programName);
    void btRun0Click();
    void CreateDisplayActions();
    void AddDisplayAction(const char* name, const QString& text, const QKeySequence& keys,
                          const std::function<void()>& handler);
    void PlaceMessageBar();
    // Says `text` in the message bar with the button of `action`, until the next document.
    void SayWithAction(const QString& text, bool offerCardFolder, const TMessageAction& action);
    // "Openen" of a file or folder just written.
    TMessageAction OpenAction(const QString& path) const;
    // At a start without a page of its own, the page kept by the last session is offered in the bar.
    void OfferKeptPage();
    void CheckPictures();
    void SetCardFolder(const QString& folder);
    // The card folder's meanings into the display's tooltips; the wrong lines of their files are said
    // in the message bar after the next render.
    void ReadCardMeanings();
    // "Betekenissen bewerken…": the meanings file of the shown page's deck, written from the registry
    // when the card folder has none, opened in the text editor.
    void EditCardMeanings();

    TViewerSetup m_setup;
    std::unique_ptr<IFormUser> m_ownUser;
    TArrivals* m_arrivals;
    // Every part of the window asks the user through it, so that no page from outside arrives while
    // the user answers.
    std::unique_ptr<THoldingUser> m_holdingUser;
    IFormUser* m_user;
    QScrollArea* m_clientArea = nullptr;
    TControlColumn* m_column = nullptr;
    TDisplayView* HtmlViewer = nullptr;
    QCheckBox* cbTabel = nullptr;
    QCheckBox* cbTrans = nullptr;
    TDiskFiles m_diskFiles;
    std::unique_ptr<TViewerDocument> m_document;
    TPageKeeper* m_pageKeeper = nullptr;
    TCompanions m_companions;
    QStringList m_meaningFaults; // the wrong lines of the card folder's meanings files
    TMessageBar* m_messageBar = nullptr;
    QString m_cardFolder;
    int m_barArrival = -1;      // the document the bar speaks of
    int m_actionArrival = -1;   // the document shown when the bar's message with a button was said
    int m_demoSaidArrival = -1; // the document for which the bar said that the pictures are the demo deck's
    QString m_dismissed;        // what the user closed the bar on, for this document
    bool m_activated = false;
    bool m_activationPending = false;
};
