#pragma once
// What the viewer's document needs of the world around it: the display, the clipboard, files,
// the window and the user. The window implements them with Qt; the tests with fakes.

#include <QByteArray>
#include <QString>

// The HTML display.
class IViewerDisplay {
public:
    virtual ~IViewerDisplay() = default;
    // Shows `text` as an HTML document whose relative picture paths start at `baseFolder`.
    virtual void ShowDocument(const QString& text, const QString& baseFolder) = 0;
    // The next ShowDocument loads its document anew, every picture looked for again, even when it is
    // the document shown already.
    virtual void LoadNextAnew() = 0;
    // The colour the display shows where the page paints no background, "#RRGGBB".
    virtual void SetDefaultBackground(const QString& colour) = 0;
};

// The clipboard's text. A clipboard without text (empty, or holding only a picture) reads as "".
class IViewerClipboard {
public:
    virtual ~IViewerClipboard() = default;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
};

// Files. Each operation that can fail returns the reason, or an empty text on success.
class IViewerFiles {
public:
    virtual ~IViewerFiles() = default;
    virtual bool Exists(const QString& fileName) const = 0;
    virtual QString Read(const QString& fileName, QByteArray& bytes) const = 0;
    // Replaces the file's content atomically: a failed write leaves an existing file whole.
    virtual QString Write(const QString& fileName, const QByteArray& bytes) = 0;
    // Fails when `to` exists.
    virtual QString Rename(const QString& from, const QString& to) = 0;
};

// The window around the document.
class IViewerWindow {
public:
    virtual ~IViewerWindow() = default;
    virtual void SetCaption(const QString& caption) = 0;
    // Shows the state of the check box cbTrans after the document changed it.
    virtual void ShowTransparentBacks(bool ticked) = 0;
};

// The user's answers. Every question is modal; a cancelled file dialog gives an empty name.
class IViewerUser {
public:
    virtual ~IViewerUser() = default;
    // The open dialog "Open Html bestand" with a filter in the form "Text|*.a;*.b|Text|*.c".
    virtual QString ChooseOpenFile(const QString& filter) = 0;
    // The save dialog "Bewaar als Html Tekst".
    virtual QString ChooseSaveFile() = 0;
    // A one-line input box; returns whether OK was pressed, with the text in `text`.
    virtual bool AskText(const QString& caption, const QString& prompt, int maxLength, QString& text) = 0;
    // A question with the confirmation icon and the buttons OK and Cancel; true for OK.
    virtual bool Confirm(const QString& question) = 0;
    // A question without icon with the buttons No and OK; true for OK.
    virtual bool AskNoOrOk(const QString& question) = 0;
    // A message with an OK button.
    virtual void ShowMessage(const QString& message) = 0;
    // A failed operation: the message box with the error icon.
    virtual void ShowError(const QString& message) = 0;
};
