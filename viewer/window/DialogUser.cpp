/*
 * Answers the window's questions to the user with Qt dialogs: files, folders, the printer, the
 * website page, a short text and message boxes. ChooseFile carries the file dialogs, turning the
 * "title|pattern" filter texts into Qt name filters and, on save, keeping the default suffix in
 * step with the chosen filter. The folder of each chosen file becomes m_lastFolder for the next
 * open, save or picture dialog. Export and website dialogs start instead from a folder remembered
 * in the viewer's settings, falling back to Documents and then home, and store the newly chosen
 * folder back.
 */
#include "viewer/window/DialogUser.h"

#include "common/text/DialogFilters.h"
#include "viewer/cards/ViewerSettings.h"
#include "viewer/core/DisplayPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

QString SaveTextFilter() {
    return QCoreApplication::translate(
        "TDialogUser", "Html Tekst (*.html)|*.html|Html Tekst (*.htm)|*.htm| Tekst (*.txt)|*.txt");
}
const QString kSavePictureFilter = QStringLiteral("Bitmaps (*.bmp)|*.bmp|PNG (*.png)|*.png");

namespace {

const QString kPdfFilter = QStringLiteral("PDF (*.pdf)|*.pdf");
const QString kExportFolderKey = QStringLiteral("LastExportFolder");
const QString kWebsiteFolderKey = QStringLiteral("LastWebsiteFolder");
const QString kWholePageFilter = QStringLiteral("PNG (*.png)|*.png");

// Message texts break their lines with a lone CR, which a Qt message box does not show as a break.
QString ShownText(const QString& text) {
    QString shown = text;
    return shown.replace(u'\r', u'\n').trimmed();
}

// The suffix for a bare name under the filter the dialog has chosen (it reports the title as shown).
QString SuffixOfChoice(const QFileDialog& dialog, const QString& filter, const QString& defaultSuffix) {
    return SaveSuffix(ChosenFilter(filter, dialog.selectedNameFilter()), defaultSuffix);
}

// Returns the button pressed; the box's title is the application's name.
int Ask(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, QApplication::applicationName(), ShownText(text), buttons, parent);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

// The dialog reports the filter by its shown title; ChosenFilter maps it back to the original
// filter text, whose suffix SavedFileName adds to the first selected name.
QString ChosenFileName(const QFileDialog& dialog, const QString& filter, const QString& defaultSuffix) {
    return SavedFileName(dialog.selectedFiles().value(0), ChosenFilter(filter, dialog.selectedNameFilter()),
                         defaultSuffix);
}

// A folder is passed over when empty, not an existing folder, or when its canonical path lies in
// any non-empty suite folder. Example: a remembered folder since deleted, with Documents present,
// gives Documents.
QString DialogStartFolder(const QString& remembered, const QString& documents,
                          const QStringList& suiteFolders) {
    const auto usable = [&suiteFolders](const QString& folder) {
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return false;
        // A link to a folder of the suite leads into the suite.
        const QString real = QFileInfo(folder).canonicalFilePath();
        for (const QString& suite : suiteFolders)
            if (!suite.isEmpty() && LiesInFolder(real, suite))
                return false;
        return true;
    };
    if (usable(remembered))
        return QDir(remembered).absolutePath();
    if (usable(documents))
        return QDir(documents).absolutePath();
    return QDir::homePath();
}

// Reads the settings file anew on each call, so a folder remembered by another dialog is seen at
// once.
QString TDialogUser::StartFolder(const QString& key) const {
    return DialogStartFolder(ViewerSettings(m_places.SettingsFile)->value(key).toString(),
                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                             m_places.SuiteFolders);
}

void TDialogUser::RememberFolder(const QString& key, const QString& folder) const {
    ViewerSettings(m_places.SettingsFile)->setValue(key, folder);
}

QString TDialogUser::ChooseFile(const QString& title, const QString& filter, const QString& defaultSuffix,
                                bool save, const QString& folder, const QString& offeredName) {
    QFileDialog dialog(m_parent, title, folder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only an existing file; saving accepts any name.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The filter texts name their patterns themselves.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(QtNameFilters(filter));
    if (save) {
        // A bare name gets the suffix of the filter chosen at the moment it is accepted.
        dialog.setDefaultSuffix(SuffixOfChoice(dialog, filter, defaultSuffix));
        // The lambda holds the dialog by reference; the dialog is also its context, so it is
        // disconnected when the dialog goes.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filter, defaultSuffix] {
            dialog.setDefaultSuffix(SuffixOfChoice(dialog, filter, defaultSuffix));
        });
    } else {
        dialog.setDefaultSuffix(defaultSuffix);
    }
    if (!offeredName.isEmpty())
        dialog.selectFile(offeredName);
    // Cancelling, or accepting with nothing selected, returns an empty text and leaves
    // m_lastFolder as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString fileName =
        save ? ChosenFileName(dialog, filter, defaultSuffix) : dialog.selectedFiles().constFirst();
    // Only a chosen file moves m_lastFolder, which the open, save and picture dialogs start from.
    m_lastFolder = QFileInfo(fileName).absolutePath();
    return fileName;
}

// Starts from the remembered export folder and writes the new folder back only when a file was
// chosen.
QString TDialogUser::ChooseExportFile(const QString& title, const QString& filter,
                                      const QString& defaultSuffix, const QString& offeredName) {
    const QString fileName =
        ChooseFile(title, filter, defaultSuffix, true, StartFolder(kExportFolderKey), offeredName);
    if (!fileName.isEmpty())
        RememberFolder(kExportFolderKey, QFileInfo(fileName).absolutePath());
    return fileName;
}

QString TDialogUser::ChooseOpenFile(const QString& filter) {
    return ChooseFile(QCoreApplication::translate("TDialogUser", "Open Html bestand"), filter,
                      QStringLiteral("html"), false, m_lastFolder);
}

QString TDialogUser::ChooseSaveFile() {
    return ChooseFile(QCoreApplication::translate("TDialogUser", "Bewaar als Html Tekst"), SaveTextFilter(),
                      QStringLiteral("html"), true, m_lastFolder);
}

QString TDialogUser::ChoosePictureFile() {
    return ChooseFile(QCoreApplication::translate("TDialogUser", "Bewaar Plaatje"), kSavePictureFilter,
                      QStringLiteral("bmp"), true, m_lastFolder);
}

QString TDialogUser::ChoosePdfFile(const QString& offeredName) {
    return ChooseExportFile(QCoreApplication::translate("TDialogUser", "Opslaan als PDF"), kPdfFilter,
                            QStringLiteral("pdf"), offeredName);
}

QString TDialogUser::ChooseWholePagePictureFile(const QString& offeredName) {
    return ChooseExportFile(QCoreApplication::translate("TDialogUser", "Hele pagina als plaatje"),
                            kWholePageFilter, QStringLiteral("png"), offeredName);
}

bool TDialogUser::ChoosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

QString TDialogUser::ChooseCardFolder(const QString& current) {
    return QFileDialog::getExistingDirectory(
        m_parent, QCoreApplication::translate("TDialogUser", "Kaartenmap kiezen"), current);
}

QString TDialogUser::ChooseImportFolder() {
    return QFileDialog::getExistingDirectory(
        m_parent, QCoreApplication::translate("TDialogUser", "Eigen kaarten toevoegen"), m_lastFolder);
}

QString TDialogUser::ChooseCardPicture(const QString& folder, const QString& card) {
    return QFileDialog::getOpenFileName(
        m_parent, card, folder,
        QCoreApplication::translate("TDialogUser", "Plaatjes (*.jpg *.jpeg *.png *.webp *.gif *.bmp "
                                                   "*.JPG *.JPEG *.PNG *.WEBP *.GIF *.BMP)"));
}

// An existing name is accepted without an overwrite question.
QString TDialogUser::ChooseWebsiteFolder() {
    // The folder is new: its name is typed as a file's would be.
    QFileDialog dialog(m_parent, QCoreApplication::translate("TDialogUser", "Klaarzetten voor website"),
                       StartFolder(kWebsiteFolderKey));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::FileName, QCoreApplication::translate("TDialogUser", "Nieuwe map:"));
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("TDialogUser", "Klaarzetten"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString folder = dialog.selectedFiles().constFirst();
    // Both m_lastFolder and the settings get the folder that holds the new folder, not the new
    // folder itself.
    m_lastFolder = QFileInfo(folder).absolutePath();
    RememberFolder(kWebsiteFolderKey, m_lastFolder);
    return folder;
}

bool TDialogUser::AskWebsitePage(TWebsiteChoice& choice) {
    QDialog dialog(m_parent);
    dialog.setWindowTitle(QCoreApplication::translate("TDialogUser", "Klaarzetten voor website"));
    auto* title = new QLineEdit(choice.Title, &dialog);
    auto* pageName = new QLineEdit(choice.PageName, &dialog);
    auto* siteUrl = new QLineEdit(choice.SiteUrl, &dialog);
    title->setObjectName(QStringLiteral("edTitel"));
    pageName->setObjectName(QStringLiteral("edPaginanaam"));
    siteUrl->setObjectName(QStringLiteral("edSiteAdres"));
    siteUrl->setPlaceholderText(
        QCoreApplication::translate("TDialogUser", "https://…/legging/ (mag leeg blijven)"));
    auto* meanings =
        new QCheckBox(QCoreApplication::translate("TDialogUser", "Betekenissen onder de legging"), &dialog);
    meanings->setObjectName(QStringLiteral("cbMeanings"));
    meanings->setChecked(choice.WithMeanings);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("TDialogUser", "Klaarzetten"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QCoreApplication::translate("TDialogUser", "Titel:"), title);
    form->addRow(QCoreApplication::translate("TDialogUser", "Naam van de pagina:"), pageName);
    form->addRow(QCoreApplication::translate("TDialogUser", "Adres van de site:"), siteUrl);
    form->addRow(meanings);
    form->addRow(buttons);
    dialog.resize(520, dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The values follow TWebsiteChoice's member order, so reordering its fields changes what lands
    // where. On Cancel the choice is left untouched.
    choice = {title->text().trimmed(), pageName->text().trimmed(), siteUrl->text().trimmed(),
              meanings->isChecked()};
    return true;
}

bool TDialogUser::AskText(const QString& caption, const QString& prompt, int maxLength, QString& text) {
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    // Starts empty, whatever `text` holds on entry; `text` is changed only on OK.
    dialog.setTextValue(QString());
    // The length limit lies on the line edit inside the input dialog; if none is found, no limit
    // applies.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(maxLength);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.textValue();
    return true;
}

// OK is the default button; any other answer, including closing the box, is false.
bool TDialogUser::Confirm(const QString& question) {
    return Ask(m_parent, QMessageBox::Question, question, QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Ok) == QMessageBox::Ok;
}

bool TDialogUser::AskNoOrOk(const QString& question) {
    // Only OK gives true; OK is also the default, so Enter agrees.
    return Ask(m_parent, QMessageBox::NoIcon, question, QMessageBox::No | QMessageBox::Ok, QMessageBox::Ok) ==
           QMessageBox::Ok;
}

void TDialogUser::ShowMessage(const QString& message) {
    Ask(m_parent, QMessageBox::NoIcon, message, QMessageBox::Ok, QMessageBox::Ok);
}

void TDialogUser::ShowError(const QString& message) {
    Ask(m_parent, QMessageBox::Critical, message, QMessageBox::Ok, QMessageBox::Ok);
}
