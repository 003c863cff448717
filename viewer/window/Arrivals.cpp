/*
 * Receives pages that come from outside the window (a file name or handed code), reports refused
 * ones in the message bar, and shows accepted ones from the event loop. While THoldingUser has a
 * question open, or the exporter is busy, an arrival is parked in m_waiting. Only the latest one
 * is kept, and Release or the exporter's Finished signal tries it again later. While a page is
 * being shown, THoldingUser sends messages to the bar instead of to a dialog.
 */
#include "viewer/window/Arrivals.h"

#include "common/text/FileReading.h"
#include "viewer/core/HandedCode.h"
#include "viewer/core/ViewerDocument.h"
#include "viewer/display/PageExport.h"
#include "viewer/window/PageKeeper.h"
#include "viewer/window/Viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <utility>

namespace ArrivalTexts {

QString Refused(const QString& message, int count) {
    // Joins the lines with spaces so that a multi-line message fits in the one-line bar; with a
    // count of 3, the count suffix is appended with 3 in it.
    QString line = message.split(u'\n', Qt::SkipEmptyParts).join(u' ');
    if (count > 1)
        line += QCoreApplication::translate("TArrivals", " (%1 berichten geweigerd)").arg(count);
    return line;
}

} // namespace ArrivalTexts

TArrivals::TArrivals(TForm1& form) : QObject(&form), m_form(form) {}

void TArrivals::ShowCode(const QString& code, const QString& folder) {
    const QString refusal = HandedCodeRefusal(code, folder);
    if (!refusal.isEmpty()) {
        Refuse(refusal);
        return;
    }
    const TPage page{false, code, folder};
    // Deferred through the event loop so that the caller returns before the page is shown; the
    // lambda holds a copy of the page.
    QTimer::singleShot(0, this, [this, page] { Show(page); });
}

void TArrivals::OpenFile(const QString& fileName) {
    // The document would refuse it as well, but a refused file must not take the place of a page
    // that waits.
    const QString refusal = RefusedSource(fileName);
    if (!refusal.isEmpty()) {
        Refuse(QCoreApplication::translate("TArrivals", "Kan het bestand niet lezen:\n") +
               QDir::toNativeSeparators(fileName) + QStringLiteral("\n") + refusal);
        return;
    }
    const TPage page{true, fileName, {}};
    QTimer::singleShot(0, this, [this, page] { Show(page); });
}

void TArrivals::Refuse(const QString& message) {
    TMessageBar& bar = m_form.MessageBar();
    // When the bar still shows exactly what the previous refusal put there, this refusal adds to
    // the count; otherwise the count restarts at 1.
    m_refusals = !bar.isHidden() && bar.Text() == m_said ? m_refusals + 1 : 1;
    m_form.SayInMessageBar(ArrivalTexts::Refused(message, m_refusals));
    // Stores the text as it is shown, count suffix included, because that text is what the next
    // comparison sees.
    m_said = bar.Text();
    ShowWindow();
}

void TArrivals::ShowWindow() {
    // Clears only the minimized bit, so a maximized or full-screen state survives.
    if (m_form.isMinimized())
        m_form.setWindowState(m_form.windowState() & ~Qt::WindowMinimized);
    m_form.show();
    m_form.raise();
    m_form.activateWindow();
}

void TArrivals::Hold() {
    ++m_holds;
}

void TArrivals::Release() {
    // Each Release matches one Hold; ShowWaitingLater checks Held again before it shows anything.
    --m_holds;
    ShowWaitingLater();
}

void TArrivals::HoldDuring(const TPageExporter& exporter) {
    // Arrivals also wait while this exporter reports Busy; its Finished signal retries the waiting
    // page.
    m_exporter = &exporter;
    connect(&exporter, &TPageExporter::Finished, this, &TArrivals::ShowWaitingLater);
}

bool TArrivals::Held() const {
    return m_holds > 0 || (m_exporter && m_exporter->Busy());
}

void TArrivals::Show(const TPage& page) {
    if (Held()) {
        // Overwrites any earlier waiting page, so only the latest arrival survives a hold.
        m_waiting = page;
        return;
    }
    ShowWindow();
    TViewerDocument& document = m_form.Document();
    // The current page is captured before loading and is handed to PageKeeper only when the
    // document's arrival count changed, that is, when the new page was taken.
    const std::optional<TKeptPage> replaced = document.PageToKeep();
    const int arrivals = document.Arrivals();
    // While this flag is set, THoldingUser turns messages from the load into bar refusals instead
    // of modal dialogs.
    m_showing = true;
    if (page.File)
        document.OpenFile(page.Text);
    else
        document.ShowCode(page.Text, page.Folder);
    m_showing = false;
    if (replaced && document.Arrivals() != arrivals)
        m_form.PageKeeper().KeepReplaced(*replaced);
}

void TArrivals::ShowWaitingLater() {
    if (!m_waiting)
        return;
    // From the event loop: what ended the hold (a dialog's answer, an export) finishes its work first.
    QTimer::singleShot(0, this, [this] {
        // Checked again because a new hold may have begun after scheduling; exchange clears
        // m_waiting before Show, which may park a page again.
        if (m_waiting && !Held())
            Show(*std::exchange(m_waiting, std::nullopt));
    });
}

// The hold lasts exactly as long as the question and is released on any exit from it; the
// question's result, which may be void, is returned unchanged.
template <class TQuestion> auto THoldingUser::Asked(TQuestion question) {
    struct THold {
        explicit THold(TArrivals& arrivals) : Arrivals(arrivals) { Arrivals.Hold(); }
        ~THold() { Arrivals.Release(); }
        TArrivals& Arrivals;
    } hold(m_arrivals);
    return question();
}

QString THoldingUser::ChooseOpenFile(const QString& filter) {
    return Asked([&] { return m_user.ChooseOpenFile(filter); });
}

QString THoldingUser::ChooseSaveFile() {
    return Asked([&] { return m_user.ChooseSaveFile(); });
}

QString THoldingUser::ChoosePictureFile() {
    return Asked([&] { return m_user.ChoosePictureFile(); });
}

QString THoldingUser::ChoosePdfFile(const QString& offeredName) {
    return Asked([&] { return m_user.ChoosePdfFile(offeredName); });
}

QString THoldingUser::ChooseWholePagePictureFile(const QString& offeredName) {
    return Asked([&] { return m_user.ChooseWholePagePictureFile(offeredName); });
}

bool THoldingUser::ChoosePrinter(QPrinter& printer) {
    return Asked([&] { return m_user.ChoosePrinter(printer); });
}

QString THoldingUser::ChooseCardFolder(const QString& current) {
    return Asked([&] { return m_user.ChooseCardFolder(current); });
}

bool THoldingUser::AskWebsitePage(TWebsiteChoice& choice) {
    return Asked([&] { return m_user.AskWebsitePage(choice); });
}

QString THoldingUser::ChooseImportFolder() {
    return Asked([&] { return m_user.ChooseImportFolder(); });
}

QString THoldingUser::ChooseCardPicture(const QString& folder, const QString& card) {
    return Asked([&] { return m_user.ChooseCardPicture(folder, card); });
}

QString THoldingUser::ChooseWebsiteFolder() {
    return Asked([&] { return m_user.ChooseWebsiteFolder(); });
}

bool THoldingUser::AskText(const QString& caption, const QString& prompt, int maxLength, QString& text) {
    return Asked([&] { return m_user.AskText(caption, prompt, maxLength, text); });
}

bool THoldingUser::Confirm(const QString& question) {
    return Asked([&] { return m_user.Confirm(question); });
}

bool THoldingUser::AskNoOrOk(const QString& question) {
    return Asked([&] { return m_user.AskNoOrOk(question); });
}

void THoldingUser::ShowMessage(const QString& message) {
    // While an arrival is being shown, the message goes to the bar and counts as a refusal instead
    // of opening a dialog.
    if (m_arrivals.Showing())
        m_arrivals.Refuse(message);
    else
        Asked([&] { m_user.ShowMessage(message); });
}

void THoldingUser::ShowError(const QString& message) {
    if (m_arrivals.Showing())
        m_arrivals.Refuse(message);
    else
        Asked([&] { m_user.ShowError(message); });
}
