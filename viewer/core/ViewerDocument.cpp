/*
 * Keeps the viewer's document as three texts and turns each user action into changes of them. The
 * original is the text as it came in, the work text is what restyling rebuilds, and the shown text
 * goes to the display. Public operations first open a TUpdate, so however often SetShown runs, the
 * display gets one ShowDocument when the operation returns, and User() flushes before any question
 * so the dialog sits over the current page. New documents pass through AdoptDocument, which counts
 * them and fixes the original, and most then pass through NormaliseDocumentEnd. Display,
 * clipboard, files, window and user are reached only through the injected interfaces.
 */
#include "viewer/core/ViewerDocument.h"

#include "viewer/core/ColourSchemes.h"
#include "viewer/core/HandedCode.h"
#include "viewer/core/TextRules.h"

#include "common/text/LineEnds.h"
#include "common/text/TextDecoding.h"
#include "common/text/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ViewerTexts {
// Each text is looked up under the context "TViewerDocument", so a catalogue must list it there;
// without a translation the source text itself comes back.
QString PasteCaption() {
    return QCoreApplication::translate("TViewerDocument", "HTML Viewer: LeNormand, Tarot & Speelkaarten");
}
QString OpenFilter() {
    return QCoreApplication::translate(
        "TViewerDocument",
        "Html tekst (*.html / *.htm)|*.html;*.htm|Html tekst (*.htm)|*.htm|Tekst (*.txt)|*.txt|"
        "Van alles (*.*)|*.*");
}
QString AppendFilter() {
    return QCoreApplication::translate("TViewerDocument",
                                       "Html tekst (*.htm)|*.htm|Tekst (*.txt)|*.txt|Van alles (*.*)|*.*");
}
QString RgbFound() {
    return QCoreApplication::translate("TViewerDocument", "RGB codes gevonden - geen kleur verandering.");
}
QString BacksToSpacesQuestion() {
    return QCoreApplication::translate(
        "TViewerDocument",
        "Vervang de 0-Kaarten (Backs) door spaties.\rHerstel door Reset-knop daarna PlakHtml-knop.");
}
QString HelpQuestion() {
    return QCoreApplication::translate(
        "TViewerDocument",
        "Dit Helpbestand bij elke start tonen?\rHELP bestand staat in de map:\rHELP-HtmlKaartlegging.html\r");
}
QString RefusedFile() {
    return QCoreApplication::translate("TViewerDocument", "Dit is geen geldig .htm bestand");
}
QString RefusedClip() {
    return QCoreApplication::translate("TViewerDocument", "Dit is geen geldige Clip");
}
QString NoClipboardText() {
    return QCoreApplication::translate("TViewerDocument", "Er staat geen tekst op het klembord.");
}
QString TypedTextCaption() {
    return QCoreApplication::translate("TViewerDocument", "Extra Tekst Toevoegen");
}
QString TypedTextPrompt() {
    return QCoreApplication::translate("TViewerDocument", "Max aantal letters = 256");
}
// The help is shown at start only while it has this name: when the user declines it, Activate
// renames it to kDeclinedHelpName, and from then on the Exists check fails.
const QString kHelpFileName = QStringLiteral("HELP-HTML-RozarOdudiri.html");
const QString kDeclinedHelpName = QStringLiteral("HELP-HTMLKaartLegging.html");
} // namespace ViewerTexts

namespace {

// Searched for in appended texts, where a text holding it is refused as a whole page rather than
// appended.
const QString kDocTypeWord = QStringLiteral("DOCTYPE");

// Builds an error text in three parts: the operation and a colon, the file name with the
// platform's separators on the next line, then the reason after a blank line.
QString Failure(const QString& what, const QString& fileName, const QString& reason) {
    return what + QStringLiteral(":\n") + QDir::toNativeSeparators(fileName) + QStringLiteral("\n\n") +
           reason;
}

} // namespace

// Sends the shown text to the display once, when an operation ends, however often it changed.
class TViewerDocument::TUpdate {
public:
    // Holds only a reference, so the document must outlive it, as a local inside a member function
    // does.
    explicit TUpdate(TViewerDocument& document) : m_document(document) {}
    // Runs on every return path, early refusals included, so a change made before a refusal still
    // reaches the display.
    ~TUpdate() { m_document.Flush(); }
    TUpdate(const TUpdate&) = delete;
    TUpdate& operator=(const TUpdate&) = delete;

private:
    TViewerDocument& m_document;
};

// Both picture folders start at the working folder and the body line at colour scheme 1's, so a
// page shown before anything is opened finds its pictures there.
TViewerDocument::TViewerDocument(IViewerDisplay& display, IViewerClipboard& clipboard, IViewerFiles& files,
                                 IViewerWindow& window, IViewerUser& user, const QString& workingFolder,
                                 qint64 maxTextBytes)
    : m_display(display), m_clipboard(clipboard), m_files(files), m_window(window), m_user(user),
      m_workingFolder(workingFolder), m_maxTextBytes(maxTextBytes), m_bodyLine(ColourScheme(1).BodyLine),
      m_documentBase(workingFolder), m_shownBase(workingFolder) {}

// Only records the text; the display is reached in Flush. The base is copied from m_documentBase
// at this moment, so callers set m_documentBase before calling, as LoadFromFile and Paste do.
void TViewerDocument::SetShown(const QString& text) {
    m_shown = text;
    m_shownBase = m_documentBase;
    m_displayOutdated = true;
}

void TViewerDocument::Flush() {
    if (!m_displayOutdated)
        return;
    // Cleared before showing, so a second flush with no change in between sends nothing.
    m_displayOutdated = false;
    m_display.ShowDocument(m_shown, m_shownBase);
}

// The user sees the display as it stands before being asked anything.
IViewerUser& TViewerDocument::User() {
    Flush();
    return m_user;
}

QString TViewerDocument::Resolved(const QString& fileName) const {
    // An absolute name stays as it is, and a relative one goes under the working folder: "a.htm"
    // with working folder "/w" becomes "/w/a.htm".
    return QDir(m_workingFolder).absoluteFilePath(fileName);
}

// Reports either failure itself and returns false, leaving `text` untouched; bytes that IsBinary
// rejects are refused before any decoding.
bool TViewerDocument::ReadTextFile(const QString& fileName, QString& text, const QString& shownName) {
    const QString named = shownName.isEmpty() ? fileName : shownName;
    QByteArray bytes;
    const QString reason = m_files.Read(Resolved(fileName), bytes);
    if (!reason.isEmpty()) {
        User().ShowError(Failure(QCoreApplication::translate("TViewerDocument", "Kan het bestand niet lezen"),
                                 named, reason));
        return false;
    }
    if (IsBinary(bytes)) {
        User().ShowError(
            Failure(QCoreApplication::translate("TViewerDocument", "Kan het bestand niet lezen"), named,
                    QCoreApplication::translate("TViewerDocument", "Het bestand bevat geen tekst.")));
        return false;
    }
    text = DecodeText(bytes);
    return true;
}

bool TViewerDocument::LoadFromFile(const QString& fileName, const QString& shownName, const QString& folder) {
    QString text;
    if (!ReadTextFile(fileName, text, shownName))
        return false;
    // Set only after a successful read, so a failed load keeps the earlier picture folder.
    // Example: "sub/k.htm" under "/w" with no `folder` gives "/w/sub".
    m_documentBase = folder.isEmpty() ? QFileInfo(Resolved(fileName)).absolutePath() : folder;
    SetShown(text);
    return true;
}

void TViewerDocument::AdoptDocument(const QString& caption) {
    // Pictures put in place since the last document show: nothing of an earlier load is kept.
    m_display.LoadNextAnew();
    // The original is taken from the shown text before ApplyZeroCard restyles it, so Reset brings
    // back the text as it came in.
    ++m_arrivals;
    m_work = m_shown;
    m_original = m_work;
    // A new document always starts with the transparent-backs box ticked; when it was unticked,
    // the window is told and the text is restyled for it.
    if (!m_transparentBacks) {
        m_transparentBacks = true;
        m_window.ShowTransparentBacks(true);
        TransparentBacksChanged();
    }
    SetCaption(caption);
    ApplyZeroCard();
}

void TViewerDocument::SetCaption(const QString& caption) {
    m_caption = caption;
    m_window.SetCaption(caption);
}

void TViewerDocument::ApplyZeroCard() {
    // Starts from m_work, not m_shown, and the result is both shown and kept as the work text.
    m_work = ZeroCardText(m_work, m_transparentBacks);
    SetShown(m_work);
}

void TViewerDocument::ApplyTableBorders() {
    m_work = TableBordersText(m_work, m_hideTableBorders);
    SetShown(m_work);
}

void TViewerDocument::ApplyBodyLine() {
    // The reverse of ApplyZeroCard: it starts from the shown text and copies the result into
    // m_work. The RGB message only informs, and the returned text is shown in either case.
    const TBodyLineResult result = BodyLineText(m_shown, kHeadText, m_bodyLine);
    if (result.RgbFound)
        User().ShowMessage(ViewerTexts::RgbFound());
    SetShown(result.Text);
    m_work = m_shown;
}

void TViewerDocument::NormaliseDocumentEnd() {
    // The body line is read from the work text, with the current line as the fallback. Only the
    // shown text gets the closing; m_work stays as it was.
    m_bodyLine = BodyLineFrom(m_work, m_bodyLine);
    SetShown(ClosedDocumentText(m_shown));
}

void TViewerDocument::AppendClipboardText(const QString& added) {
    // The limit applies to the sum in UTF-8: with a limit of 100 bytes, 70 shown plus 40 added is
    // refused and nothing changes. After appending, the zero-card rule runs over the whole result,
    // appended part included.
    if (RefusedAsTooLarge(Utf8Size(m_shown) + Utf8Size(added)))
        return;
    SetShown(AppendedText(m_shown, added));
    m_work = m_shown;
    ApplyZeroCard();
}

// A text that cannot come in changes nothing, and the user is told why.
bool TViewerDocument::Refused(bool refused, const QString& message) {
    // Returns its input so callers can test and report in one condition.
    if (refused)
        User().ShowMessage(message);
    return refused;
}

// A text larger than a file the viewer opens is refused as such a file is, with the same message.
bool TViewerDocument::RefusedAsTooLarge(qint64 bytes) {
    // RefusedSize gives an empty text for an acceptable size and the message otherwise.
    const QString refused = RefusedSize(bytes, m_maxTextBytes);
    if (!refused.isEmpty())
        User().ShowError(refused);
    return !refused.isEmpty();
}

void TViewerDocument::Paste() {
    TUpdate update(*this);
    // A clipboard without text (empty, or holding only a picture) would leave an empty document and
    // lose the shown one for good, as Reset+Clip brings back only what was pasted.
    const QString pasted = m_clipboard.Text();
    // With ||, an empty clipboard gets one message and the size check is skipped.
    if (Refused(pasted.isEmpty(), ViewerTexts::NoClipboardText()) || RefusedAsTooLarge(Utf8Size(pasted)))
        return;
    // Set before SetShown, which copies it into the shown base; a pasted page has no file name.
    // The clipboard is not written back, as the text came from it.
    m_documentBase = m_workingFolder;
    m_fileName.clear();
    SetShown(pasted);
    AdoptDocument(ViewerTexts::PasteCaption());
    NormaliseDocumentEnd();
}

// Has no TUpdate of its own: Open and OpenFile supply it. The opened text is also put on the
// clipboard, and the caption is the name as given, not the resolved path.
void TViewerDocument::OpenDocument(const QString& fileName) {
    if (!LoadFromFile(fileName))
        return;
    m_fileName = fileName;
    m_clipboard.SetText(m_shown);
    AdoptDocument(fileName);
    NormaliseDocumentEnd();
}

void TViewerDocument::Open() {
    TUpdate update(*this);
    const QString fileName = User().ChooseOpenFile(ViewerTexts::OpenFilter());
    if (!fileName.isEmpty())
        OpenDocument(fileName);
}

void TViewerDocument::OpenFile(const QString& fileName) {
    TUpdate update(*this);
    OpenDocument(fileName);
}

void TViewerDocument::OpenCommandLine(const QString& argument) {
    // The argument is both the name read and the name shown, with no picture folder of its own, so
    // pictures start at the file's folder.
    OpenCommandLine(TStartFile{argument, argument, {}});
}

void TViewerDocument::OpenCommandLine(const TStartFile& file) {
    TUpdate update(*this);
    // Unlike OpenDocument it skips NormaliseDocumentEnd, which Activate runs. m_startDocument then
    // stops Activate from replacing this document with the help.
    if (!LoadFromFile(file.Name, file.Caption, file.Folder))
        return;
    m_fileName = file.Caption;
    m_clipboard.SetText(m_shown);
    AdoptDocument(file.Caption);
    m_startDocument = true;
}

void TViewerDocument::ShowCode(const QString& code, const QString& folder) {
    TUpdate update(*this);
    // HandedCodeRefusal gives an empty text for acceptable code. Like OpenCommandLine, this marks
    // the start's document, and the clipboard is left alone.
    const QString refusal = HandedCodeRefusal(code, folder);
    if (Refused(!refusal.isEmpty(), refusal))
        return;
    m_documentBase = QDir::cleanPath(folder);
    SetShown(code);
    AdoptDocument(ViewerTexts::PasteCaption());
    NormaliseDocumentEnd();
    m_startDocument = true;
}

void TViewerDocument::Activate(const QString& helpFolder) {
    TUpdate update(*this);
    // Reset to scheme 1 before NormaliseDocumentEnd, which falls back to it when the work text
    // yields no body line.
    m_bodyLine = ColourScheme(1).BodyLine;
    NormaliseDocumentEnd();
    // The file the user started the viewer with is what the user wants to see, not the help.
    if (m_startDocument)
        return;

    const QString helpFile = QDir(helpFolder).filePath(ViewerTexts::kHelpFileName);
    // A missing help file is no error, and nothing is said.
    if (!m_files.Exists(helpFile))
        return;
    QString help;
    if (!ReadTextFile(helpFile, help))
        return;
    // Set directly rather than through SetShown, which would take m_documentBase as the base, so
    // the help's pictures start in the help folder. m_work and m_original stay empty, so
    // PageToKeep does not keep the help.
    m_shown = help;
    m_shownBase = helpFolder;
    m_displayOutdated = true;
    // OK keeps the help for the next start. No renames it, and the rename fails with an error
    // shown when a file of the declined name already exists.
    if (User().AskNoOrOk(ViewerTexts::HelpQuestion()))
        return;
    const QString declined = QDir(helpFolder).filePath(ViewerTexts::kDeclinedHelpName);
    const QString reason = m_files.Rename(helpFile, declined);
    if (!reason.isEmpty())
        User().ShowError(
            Failure(QCoreApplication::translate("TViewerDocument", "Kan het helpbestand niet hernoemen"),
                    helpFile, reason));
}

void TViewerDocument::Save() {
    TUpdate update(*this);
    // Runs before the dialog, so the document carries the body line even when the save is
    // cancelled.
    ApplyBodyLine();
    const QString text = m_shown;
    const QString fileName = User().ChooseSaveFile();
    if (fileName.isEmpty())
        return;
    const QString reason =
        m_files.Write(Resolved(fileName), EncodeWindows1252WithReferences(text + QStringLiteral("\r\n")));
    if (!reason.isEmpty()) {
        User().ShowError(
            Failure(QCoreApplication::translate("TViewerDocument", "Kan het bestand niet bewaren"), fileName,
                    reason));
        return;
    }
    SetCaption(fileName);
}

QString TViewerDocument::PageText() const {
    // The same text that Save writes, computed without changing m_shown and without the RGB
    // message.
    return BodyLineText(m_shown, kHeadText, m_bodyLine).Text + QStringLiteral("\r\n");
}

QString TViewerDocument::ShownPageText() const {
    // The head is added only when "!DOCTYPE" is absent: "<p>a</p>" becomes kHeadText, then that
    // fragment, then CR LF, while a full page passes as it is.
    return (m_shown.contains(u"!DOCTYPE") ? m_shown : kHeadText + m_shown) + QStringLiteral("\r\n");
}

QString TViewerDocument::DisplayBackground() const {
    return ColourScheme(m_colourScheme).Background;
}

void TViewerDocument::CopyText() {
    TUpdate update(*this);
    ApplyBodyLine();
    m_clipboard.SetText(m_shown);
}

void TViewerDocument::Reset() {
    TUpdate update(*this);
    // The original goes to both the clipboard and the display; m_work is left as it is.
    m_clipboard.SetText(m_original);
    SetShown(m_original);
}

void TViewerDocument::Clear() {
    TUpdate update(*this);
    // Only the shown text empties; work and original stay, so Reset still brings the document
    // back.
    SetShown(QString());
}

void TViewerDocument::StartAnew() {
    TUpdate update(*this);
    m_display.LoadNextAnew();
    m_work.clear();
    m_original.clear();
    m_colourScheme = 1;
    m_bodyLine = ColourScheme(1).BodyLine;
    m_display.SetDefaultBackground(ColourScheme(1).Background);
    m_caption.clear();
    // The window's box is told only when it was unticked. m_work is emptied above, so
    // NormaliseDocumentEnd below falls back to scheme 1's body line.
    if (!m_transparentBacks)
        m_window.ShowTransparentBacks(true);
    m_transparentBacks = true;
    m_hideTableBorders = true;
    m_documentBase = m_workingFolder;
    m_startDocument = false;
    m_fileName.clear();
    m_arrivals = 0;
    // The empty document with its closing, as the activation at start shows it.
    SetShown(QString());
    NormaliseDocumentEnd();
}

void TViewerDocument::Refresh() {
    TUpdate update(*this);
    m_display.LoadNextAnew();
    // The text stays the same. The flag alone makes TUpdate's flush show it again, and
    // LoadNextAnew makes that showing look for every picture again.
    m_displayOutdated = true;
}

void TViewerDocument::ChooseColourScheme(int number) {
    TUpdate update(*this);
    const TColourScheme& scheme = ColourScheme(number);
    // The display background and body line follow the scheme, and ApplyBodyLine then writes that
    // line into the shown text, which becomes the work text too.
    m_colourScheme = number;
    m_bodyLine = scheme.BodyLine;
    m_display.SetDefaultBackground(scheme.Background);
    ApplyBodyLine();
}

void TViewerDocument::SetTransparentBacks(bool ticked) {
    TUpdate update(*this);
    m_transparentBacks = ticked;
    TransparentBacksChanged();
}

void TViewerDocument::TransparentBacksChanged() {
    // Restyles from the shown text, so changes made since the last restyle, such as an append, are
    // kept.
    m_work = m_shown;
    ApplyZeroCard();
}

void TViewerDocument::SetHideTableBorders(bool ticked) {
    TUpdate update(*this);
    m_hideTableBorders = ticked;
    m_work = m_shown;
    ApplyTableBorders();
}

void TViewerDocument::BacksToSpaces() {
    TUpdate update(*this);
    // Works on m_work, not m_shown, and only after the user confirms.
    if (!User().Confirm(ViewerTexts::BacksToSpacesQuestion()))
        return;
    m_work = BacksToSpacesText(m_work);
    SetShown(m_work);
}

void TViewerDocument::SwitchPictureSet(const TPictureSetSwitch& change) {
    TUpdate update(*this);
    // Reads the shown text, and the zero-card rule runs afterwards so that the backs in the new
    // set follow the box.
    m_work = SwitchedPictureSetText(m_shown, change);
    ApplyZeroCard();
}

void TViewerDocument::AppendFile() {
    TUpdate update(*this);
    const QString fileName = User().ChooseOpenFile(ViewerTexts::AppendFilter());
    QString text;
    // A cancelled dialog or an unreadable file ends without change.
    if (fileName.isEmpty() || !ReadTextFile(fileName, text))
        return;
    const QString lines = LinesText(text);
    // Put on the clipboard before the DOCTYPE check, so even a refused file's text is left there.
    m_clipboard.SetText(lines);
    if (Refused(PositionOf(lines, kDocTypeWord) > 0, ViewerTexts::RefusedFile()))
        return;
    AppendClipboardText(lines);
}

void TViewerDocument::AppendClipboard() {
    TUpdate update(*this);
    // Unlike Paste, there is no refusal here for an empty clipboard.
    const QString added = m_clipboard.Text();
    if (Refused(PositionOf(added, kDocTypeWord) > 0, ViewerTexts::RefusedClip()))
        return;
    AppendClipboardText(added);
}

void TViewerDocument::AppendTypedText() {
    TUpdate update(*this);
    QString typed;
    // Cancel or an empty answer ends without change. The answer is cut to kTypedTextMaxLength
    // again, then put on the clipboard and appended.
    if (!User().AskText(ViewerTexts::TypedTextCaption(), ViewerTexts::TypedTextPrompt(),
                        ViewerTexts::kTypedTextMaxLength, typed) ||
        typed.isEmpty())
        return;
    typed.truncate(ViewerTexts::kTypedTextMaxLength);
    m_clipboard.SetText(typed);
    AppendClipboardText(typed);
}

std::optional<TKeptPage> TViewerDocument::PageToKeep() const {
    // Work and original are both empty only while nothing of the user's has come in: the start's
    // help sets only m_shown. The kept picture folder is the shown base.
    if (m_work.isEmpty() && m_original.isEmpty())
        return std::nullopt;
    return TKeptPage{m_shown,     m_original, m_colourScheme, m_bodyLine, m_transparentBacks,
                     m_shownBase, m_caption};
}

void TViewerDocument::RestorePage(const TKeptPage& page) {
    TUpdate update(*this);
    // A kept page comes in as an opened or pasted text does, within the same size.
    if (RefusedAsTooLarge(std::max(Utf8Size(page.Shown), Utf8Size(page.Original))))
        return;
    m_colourScheme = page.ColourScheme;
    const TColourScheme& scheme = ColourScheme(m_colourScheme);
    m_display.SetDefaultBackground(scheme.Background);
    // BodyLineFrom takes the scheme's line when the kept one yields none. The page counts as no
    // arrival and leaves m_fileName as it was.
    m_bodyLine = BodyLineFrom(page.BodyLine, scheme.BodyLine);
    if (m_transparentBacks != page.TransparentBacks) {
        m_transparentBacks = page.TransparentBacks;
        m_window.ShowTransparentBacks(m_transparentBacks);
    }
    m_documentBase = page.PictureFolder.isEmpty() ? m_workingFolder : page.PictureFolder;
    m_original = page.Original;
    m_work = page.Shown;
    SetShown(page.Shown);
    SetCaption(page.Caption);
}
