#pragma once
// The viewer's document: the texts it keeps about the shown document and every operation of the
// viewer window on them. The window only passes the user's actions in; what the texts become is
// decided here, over the interfaces of ViewerInterfaces.h.

#include "viewer/core/KeptPage.h"
#include "viewer/core/PictureSets.h"
#include "viewer/core/StartFile.h"
#include "viewer/core/ViewerInterfaces.h"

#include "common/text/FileReading.h"

#include <QString>

#include <optional>

// The fixed texts of the viewer that the user sees, in the language of the installed catalogue.
namespace ViewerTexts {
QString PasteCaption();
QString OpenFilter();
QString AppendFilter();
QString RgbFound();
QString BacksToSpacesQuestion();
QString HelpQuestion();
QString RefusedFile();
QString RefusedClip();
QString NoClipboardText();
QString TypedTextCaption();
QString TypedTextPrompt();
inline constexpr int kTypedTextMaxLength = 255;
// File names, the same in every language.
extern const QString kHelpFileName;     // shown at start while it has this name
extern const QString kDeclinedHelpName; // its name once the user declined it
} // namespace ViewerTexts

class TViewerDocument {
public:
    // Relative file names and the pictures of a pasted document start at `workingFolder`. A pasted text,
    // and the shown text together with an appended one, may be as large as a file that is opened:
    // `maxTextBytes` in UTF-8.
    TViewerDocument(IViewerDisplay& display, IViewerClipboard& clipboard, IViewerFiles& files,
                    IViewerWindow& window, IViewerUser& user, const QString& workingFolder,
                    qint64 maxTextBytes = kMaxTextFileBytes);

    // The document texts.
    const QString& ShownText() const { return m_shown; }
    const QString& WorkText() const { return m_work; }
    const QString& OriginalText() const { return m_original; }
    const QString& BodyLine() const { return m_bodyLine; }
    // The two check boxes: cbTrans (card backs as the transparent "00.gif") and cbTabel (no table borders).
    bool TransparentBacks() const { return m_transparentBacks; }
    bool HideTableBorders() const { return m_hideTableBorders; }
    // The folder where the shown text's relative picture paths start.
    const QString& ShownBaseFolder() const { return m_shownBase; }
    // The file the document came from (opened, dropped or named at start); empty for a pasted one.
    const QString& FileName() const { return m_fileName; }
    // Counts the documents that came in (paste, open, drop, command line): a new count, a new document.
    int Arrivals() const { return m_arrivals; }
    // What Save writes, before its encoding: the shown text with the head and body line that Save
    // gives it, and CR LF. The document does not change.
    QString PageText() const;
    // The page that the display shows, before its encoding: the shown text, with the head that Save gives
    // a bare fragment but without the colour scheme's body line that Save gives it; the display's
    // background behind a page that sets none is DisplayBackground().
    QString ShownPageText() const;
    QString DisplayBackground() const;

    // Document operations.
    void Paste();                                  // btPlak, and Ctrl+V in the display
    void Open();                                   // btOpen
    void OpenFile(const QString& fileName);        // a file dropped on the window, opened as btOpen does
    void OpenCommandLine(const QString& argument); // a file named on the command line, at creation
    void OpenCommandLine(const TStartFile& file);  // the same, by the bytes of its name
    void Activate(const QString& helpFolder);      // the window's activation at start
    void Save();                                   // btBewaar
    void CopyText();                               // btClip, "TxT>Clip"
    void Reset();                                  // btClep, "Reset+Clip"
    void Clear();                                  // btWis
    void Refresh();                                // F5: the document shown anew, pictures looked for again
    // The document as a new window has it: no text, no file, colour scheme 1, both boxes ticked, no
    // caption of its own, nothing counted as come in; shown so. The clipboard stays as it is.
    void StartAnew();

    // Code another program hands over (a generator's "Toon in Vistarel"), shown as "Plak Html" shows
    // the clipboard's text, with its pictures from `folder`; the clipboard stays the user's. Before
    // the activation it is the start's document, shown instead of the help.
    void ShowCode(const QString& code, const QString& folder);

    // Restyling.
    void ChooseColourScheme(int number);                    // btKleur1..btKleur9
    void SetTransparentBacks(bool ticked);                  // cbTrans changed
    void SetHideTableBorders(bool ticked);                  // cbTabel changed
    void BacksToSpaces();                                   // btSpace
    void SwitchPictureSet(const TPictureSetSwitch& change); // the ten deck buttons

    // Appending.
    void AppendFile();      // btVoegHtm
    void AppendClipboard(); // btVoegToe
    void AppendTypedText(); // btVoegText

    // The page to keep for the next session when the window closes; none while nothing of the user's
    // has come in (the help page at start is not the user's).
    std::optional<TKeptPage> PageToKeep() const;
    // Shows a kept page as it was left. Its picture folder, when empty, is the working folder. A page
    // whose text is larger than the viewer takes in is refused as a pasted text is, and changes nothing.
    void RestorePage(const TKeptPage& page);

private:
    class TUpdate;

    void SetShown(const QString& text);
    void Flush();
    IViewerUser& User();
    QString Resolved(const QString& fileName) const;
    // `shownName` names the file in a message, when that is not `fileName` itself.
    bool ReadTextFile(const QString& fileName, QString& text, const QString& shownName = {});
    // `folder`, when given, is the folder of its pictures instead of the one that the name gives.
    bool LoadFromFile(const QString& fileName, const QString& shownName = {}, const QString& folder = {});
    void OpenDocument(const QString& fileName);
    void AdoptDocument(const QString& caption);
    void SetCaption(const QString& caption);
    void TransparentBacksChanged();
    void ApplyZeroCard();
    void ApplyTableBorders();
    void ApplyBodyLine();
    void NormaliseDocumentEnd();
    void AppendClipboardText(const QString& added);
    bool Refused(bool refused, const QString& message);
    bool RefusedAsTooLarge(qint64 bytes);

    IViewerDisplay& m_display;
    IViewerClipboard& m_clipboard;
    IViewerFiles& m_files;
    IViewerWindow& m_window;
    IViewerUser& m_user;
    QString m_workingFolder;
    qint64 m_maxTextBytes;

    QString m_shown;
    QString m_work;
    QString m_original;
    QString m_bodyLine;
    int m_colourScheme = 1;
    QString m_caption;
    bool m_transparentBacks = true;
    bool m_hideTableBorders = true;
    QString m_documentBase; // the opened file's folder, else the working folder
    QString m_shownBase;
    bool m_displayOutdated = false;
    bool m_startDocument = false; // the command line's file came in
    QString m_fileName;
    int m_arrivals = 0;
};
