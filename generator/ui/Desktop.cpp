/*
 * Implements the real desktop with Qt message boxes and file dialogs, built by free Make and
 * Configure helpers that TSystemDesktop then shows. Questions and errors block in exec and are
 * deleted through a unique_ptr when it returns; notices and offers return at once and delete
 * themselves when closed. The save dialog's texts come from the window profile through WindowText,
 * its default suffix follows whichever filter the user picks, and ChosenFileName applies that
 * suffix to the result. The reading folder lives under one key of the per-program QSettings,
 * opened afresh on each access.
 */
#include "generator/ui/Desktop.h"

#include "common/desktop/ProgramFolder.h"
#include "common/desktop/ProgramSettings.h"
#include "generator/ui/ControlBuilder.h"
#include "generator/ui/ShowInViewer.h"
#include "generator/ui/WindowProfile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include <memory>
#include <utility>

namespace {

// The suffix for a bare name under the filter the dialog has chosen.
QString SuffixOfChoice(const QFileDialog& dialog, const TSaveDialogSettings& settings) {
    // ChosenFilter matches the dialog's selected Qt name filter against the filter as written;
    // SaveSuffix takes that choice's suffix, with DefaultSuffix passed for a filter that names no
    // single one.
    return SaveSuffix(ChosenFilter(settings.Filter, dialog.selectedNameFilter()), settings.DefaultSuffix);
}

} // namespace

TSaveDialogSettings SaveDialogSettings(const TWindowProfile& window) {
    // The filter is translated once and kept in both forms: as Qt name filters for the dialog, and
    // as written so that ChosenFilter can later match the two. StartFile stays empty, so no file
    // is preselected.
    const QString filter = WindowText(window.SaveFilter);
    return {WindowText(window.SaveTitle), TitledNameFilters(filter), filter, window.SaveDefaultExtension,
            QString()};
}

QString DisplayText(const QString& text) {
    QString shown = text;
    // The pair must go first: replacing lone carriage returns first would turn "a\r\nb" into
    // "a\n\nb", an empty line too many.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

QMessageBox* MakeQuestionBox(QWidget* parent, const QString& title, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, DisplayText(text),
                                QMessageBox::Yes | QMessageBox::No, parent);
    // Enter answers Yes.
    box->setDefaultButton(QMessageBox::Yes);
    return box;
}

QMessageBox* MakeErrorBox(QWidget* parent, const QString& title, const QString& text) {
    return new QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
}

QMessageBox* MakeNoticeBox(QWidget* parent, const QString& title, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // NonModal keeps the window usable, WA_ShowWithoutActivating leaves the keyboard focus where
    // it was, and WA_DeleteOnClose frees the box, because callers only show it and keep no
    // pointer.
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

QMessageBox* MakeOfferBox(QWidget* parent, const QString& title, const QString& text, const QString& button,
                          std::function<void()> action) {
    QMessageBox* box = MakeNoticeBox(parent, title, text);
    box->setIcon(QMessageBox::Information);
    // A QMessageBox closes on any of its buttons, so the offered button runs the action and then
    // closes; the RejectRole "Sluiten" also answers Escape.
    QPushButton* offered = box->addButton(button, QMessageBox::AcceptRole);
    box->addButton(QCoreApplication::translate("TMyForm", "Sluiten"), QMessageBox::RejectRole);
    box->setDefaultButton(offered);
    // The box is the connection's context, so the action is dropped together with the box.
    QObject::connect(offered, &QPushButton::clicked, box, std::move(action));
    return box;
}

void ConfigureSaveDialog(QFileDialog& dialog, const TSaveDialogSettings& settings) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!settings.Title.isEmpty())
        dialog.setWindowTitle(settings.Title);
    dialog.setNameFilters(settings.Filters);
    // Set once for the filter shown at first, since filterSelected only fires on a later change;
    // the lambda copies settings, so it does not depend on the caller's object outliving the call.
    dialog.setDefaultSuffix(SuffixOfChoice(dialog, settings));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, settings] { dialog.setDefaultSuffix(SuffixOfChoice(dialog, settings)); });
    // QFileDialog asks before overwriting unless told otherwise.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (!settings.StartFile.isEmpty())
        dialog.selectFile(settings.StartFile);
}

QString ChosenFileName(const QFileDialog& dialog, const TSaveDialogSettings& settings) {
    // value(0) yields an empty name when nothing is selected; AskSaveFileName checks for that
    // before calling.
    return SavedFileName(dialog.selectedFiles().value(0),
                         ChosenFilter(settings.Filter, dialog.selectedNameFilter()), settings.DefaultSuffix);
}

bool TSystemDesktop::AskYesNo(QWidget* parent, const QString& title, const QString& text) {
    std::unique_ptr<QMessageBox> box(MakeQuestionBox(parent, title, text));
    // The unique_ptr deletes the box once exec returns; otherwise it would live on as a child of
    // parent.
    return box->exec() == QMessageBox::Yes;
}

void TSystemDesktop::ShowError(QWidget* parent, const QString& title, const QString& text) {
    std::unique_ptr<QMessageBox> box(MakeErrorBox(parent, title, text));
    box->exec();
}

void TSystemDesktop::ShowNotice(QWidget* parent, const QString& title, const QString& text) {
    // Returns at once; the box deletes itself when closed.
    MakeNoticeBox(parent, title, text)->show();
}

void TSystemDesktop::ShowOffer(QWidget* parent, const QString& title, const QString& text,
                               const QString& button, std::function<void()> action) {
    MakeOfferBox(parent, title, text, button, std::move(action))->show();
}

QString TSystemDesktop::AskSaveFileName(QWidget* parent, const TSaveDialogSettings& settings) {
    QFileDialog dialog(parent);
    ConfigureSaveDialog(dialog, settings);
    // Cancel, or an accept with no selection, both give the empty text the interface promises.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return ChosenFileName(dialog, settings);
}

QString TSystemDesktop::AskOpenFileName(QWidget* parent, const QString& title, const QStringList& filters,
                                        const QString& folder) {
    QFileDialog dialog(parent, title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // ExistingFile mode allows one file, so the first is the only one.
    return dialog.selectedFiles().constFirst();
}

void TSystemDesktop::OpenUrl(const QUrl& url) {
    // The browser's answer is of no use to the window: a failure is not reported.
    QDesktopServices::openUrl(url);
}

QDateTime TSystemDesktop::Now() {
    return QDateTime::currentDateTime();
}

TDataFolder TSystemDesktop::DataFolder() {
    return ProgramDataFolder();
}

namespace {
// The settings of the program: per user, of the suite's own, named after the program.
std::unique_ptr<QSettings> Settings() {
    return ProgramSettings(QCoreApplication::applicationName());
}
const QString kReadingFolderKey = QStringLiteral("readings/folder");
} // namespace

QString TSystemDesktop::ReadingFolder() {
    // Each call opens its own QSettings, destroyed at the end of the statement; a key never
    // written gives an invalid value, whose toString is empty.
    return Settings()->value(kReadingFolderKey).toString();
}

void TSystemDesktop::SetReadingFolder(const QString& folder) {
    Settings()->setValue(kReadingFolderKey, folder);
}

QString TSystemDesktop::ProgramFolder() {
    return ::ProgramFolder();
}

// Unlike its other answers, the quiet desktop gives the real program folder.
QString TQuietDesktop::ProgramFolder() {
    return ::ProgramFolder();
}
