/*
 * Answers the viewer's questions through modal Qt dialogs parented to the given widget. The file
 * choosers share ChooseFile, which turns a pipe-separated filter string into Qt name filters and,
 * when saving, keeps the default suffix in step with the selected filter so a bare name gets the
 * right extension. The folder of each accepted file or website choice is kept in m_lastFolder and
 * opens the next such dialog. The message boxes go through Ask, which titles them with the
 * application name and turns CR breaks into line breaks.
 */
#include "viewer/ui/DialogUser.h"

#include "common/text/DialogFilters.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>

const QString kSaveTextFilter =
    QStringLiteral("Html Tekst (*.html)|*.html|Html Tekst (*.htm)|*.htm| Tekst (*.txt)|*.txt");
const QString kSavePictureFilter = QStringLiteral("Bitmaps (*.bmp)|*.bmp|PNG (*.png)|*.png");

namespace {

const QString kPdfFilter = QStringLiteral("PDF (*.pdf)|*.pdf");
const QString kWholePageFilter = QStringLiteral("PNG (*.png)|*.png");

// Message texts break their lines with a lone CR, which a Qt message box does not show as a break.
QString ShownText(const QString& text) {
    QString shown = text;
    // Example: "one\rtwo\r" becomes "one\ntwo"; trimming also drops the trailing break.
    return shown.replace(u'\r', u'\n').trimmed();
}

// The suffix for a bare name under the filter the dialog has chosen (it reports the title as shown).
QString SuffixOfChoice(const QFileDialog& dialog, const QString& filter, const QString& defaultSuffix) {
    return SaveSuffix(ChosenFilter(filter, dialog.selectedNameFilter()), defaultSuffix);
}

int Ask(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, QApplication::applicationName(), ShownText(text), buttons, parent);
    box.setDefaultButton(defaultButton);
    // exec blocks in a local event loop and returns the pressed button as a StandardButton value.
    return box.exec();
}

} // namespace

QString ChosenFileName(const QFileDialog& dialog, const QString& filter, const QString& defaultSuffix) {
    // value(0) gives an empty name instead of failing when nothing is selected.
    return SavedFileName(dialog.selectedFiles().value(0), ChosenFilter(filter, dialog.selectedNameFilter()),
                         defaultSuffix);
}

QString TDialogUser::ChooseFile(const QString& title, const QString& filter, const QString& defaultSuffix,
                                bool save) {
    QFileDialog dialog(m_parent, title, m_lastFolder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet; opening only takes an existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The filter texts name their patterns themselves.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(QtNameFilters(filter));
    if (save) {
        // A bare name gets the suffix of the filter chosen at the moment it is accepted.
        dialog.setDefaultSuffix(SuffixOfChoice(dialog, filter, defaultSuffix));
        // The dialog is captured by reference; the connection ends with the dialog, which lives on
        // this stack frame.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filter, defaultSuffix] {
            dialog.setDefaultSuffix(SuffixOfChoice(dialog, filter, defaultSuffix));
        });
    } else {
        dialog.setDefaultSuffix(defaultSuffix);
    }
    // A cancel, or an accept with no file, yields an empty string and leaves m_lastFolder
    // unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Only a save name goes through ChosenFileName, which adds the chosen filter's suffix to a
    // bare name; an opened file is taken as selected.
    const QString fileName =
        save ? ChosenFileName(dialog, filter, defaultSuffix) : dialog.selectedFiles().constFirst();
    // The next dialog of ChooseFile or ChooseWebsiteFolder starts in this folder.
    m_lastFolder = QFileInfo(fileName).absolutePath();
    return fileName;
}

QString TDialogUser::ChooseOpenFile(const QString& filter) {
    return ChooseFile(QStringLiteral("Open Html bestand"), filter, QStringLiteral("html"), false);
}

QString TDialogUser::ChooseSaveFile() {
    return ChooseFile(QStringLiteral("Bewaar als Html Tekst"), kSaveTextFilter, QStringLiteral("html"), true);
}

QString TDialogUser::ChoosePictureFile() {
    return ChooseFile(QStringLiteral("Bewaar Plaatje"), kSavePictureFilter, QStringLiteral("bmp"), true);
}

QString TDialogUser::ChoosePdfFile() {
    return ChooseFile(QStringLiteral("Opslaan als PDF"), kPdfFilter, QStringLiteral("pdf"), true);
}

QString TDialogUser::ChooseWholePagePictureFile() {
    return ChooseFile(QStringLiteral("Hele pagina als plaatje"), kWholePageFilter, QStringLiteral("png"),
                      true);
}

bool TDialogUser::ChoosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

QString TDialogUser::ChooseCardFolder(const QString& current) {
    // Unlike the other choosers, this one starts at `current` rather than m_lastFolder and does
    // not update it; it returns an empty string on cancel.
    return QFileDialog::getExistingDirectory(m_parent, QStringLiteral("Kaartenmap kiezen"), current);
}

QString TDialogUser::ChooseWebsiteFolder(bool& withMeanings) {
    // The folder is new: its name is typed as a file's would be.
    QFileDialog dialog(m_parent, QStringLiteral("Klaarzetten voor website"), m_lastFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The named folder may already exist, so no overwrite question is asked.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Qt's own dialog, which takes a box of ours below its controls; a desktop's dialog would not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nieuwe map:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Klaarzetten"));
    // The dialog owns the box, so it is deleted with the dialog.
    auto* meanings = new QCheckBox(QStringLiteral("Betekenissen onder de legging"), &dialog);
    meanings->setObjectName(QStringLiteral("cbMeanings"));
    meanings->setChecked(withMeanings);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(meanings, grid->rowCount(), 0, 1, grid->columnCount());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Written only on accept, so a cancel leaves the caller's value as it was.
    withMeanings = meanings->isChecked();
    const QString folder = dialog.selectedFiles().constFirst();
    m_lastFolder = QFileInfo(folder).absolutePath();
    return folder;
}

bool TDialogUser::AskText(const QString& caption, const QString& prompt, int maxLength, QString& text) {
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    // Starts empty each time, so nothing typed earlier is offered again.
    dialog.setTextValue(QString());
    // The length cap goes on the dialog's own line edit; if none is found, the text has no limit.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(maxLength);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.textValue();
    return true;
}

bool TDialogUser::Confirm(const QString& question) {
    // Ok is the default, so Enter confirms; any other close, such as Escape, counts as no.
    return Ask(m_parent, QMessageBox::Question, question, QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Ok) == QMessageBox::Ok;
}

bool TDialogUser::AskNoOrOk(const QString& question) {
    // As with Confirm, only Ok answers yes; No and closing the box both give false.
    return Ask(m_parent, QMessageBox::NoIcon, question, QMessageBox::No | QMessageBox::Ok, QMessageBox::Ok) ==
           QMessageBox::Ok;
}

void TDialogUser::ShowMessage(const QString& message) {
    Ask(m_parent, QMessageBox::NoIcon, message, QMessageBox::Ok, QMessageBox::Ok);
}

void TDialogUser::ShowError(const QString& message) {
    Ask(m_parent, QMessageBox::Critical, message, QMessageBox::Ok, QMessageBox::Ok);
}
