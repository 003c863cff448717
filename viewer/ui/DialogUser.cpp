#include "DialogUser.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>

namespace {

const QString kSaveFilter =
    QStringLiteral("Html Tekst (*.html)|*.html|Html Tekst (*.htm)|*.htm| Tekst (*.txt)|*.txt");
const QString kPictureFilter = QStringLiteral("Bitmaps (*.bmp)|*.bmp|PNG (*.png)|*.png");
const QString kPdfFilter = QStringLiteral("PDF (*.pdf)|*.pdf");
const QString kWholePageFilter = QStringLiteral("PNG (*.png)|*.png");

// Message texts break their lines with a lone CR, which a Qt message box does not show as a break.
QString ShownText(const QString& text) {
    QString shown = text;
    return shown.replace(u'\r', u'\n').trimmed();
}

QString SuffixOf(const QString& nameFilter) {
    const qsizetype open = nameFilter.lastIndexOf(u'(');
    const QString pattern = nameFilter.mid(open + 1).section(u' ', 0, 0);
    return pattern.startsWith(QStringLiteral("*.")) && pattern.indexOf(u'*', 2) < 0 ? pattern.mid(2)
                                                                                    : QString();
}

int Ask(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, QApplication::applicationName(), ShownText(text), buttons, parent);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

QStringList QtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        filters << parts[i] + QStringLiteral(" (") + patterns.replace(u';', u' ') + u')';
    }
    return filters;
}

QString TDialogUser::ChooseFile(const QString& title, const QString& filter, const QString& defaultSuffix,
                                bool save) {
    QFileDialog dialog(m_parent, title, m_lastFolder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The filter texts name their patterns themselves.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(QtNameFilters(filter));
    dialog.setDefaultSuffix(defaultSuffix);
    if (save)
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& nameFilter) {
                             const QString suffix = SuffixOf(nameFilter);
                             if (!suffix.isEmpty())
                                 dialog.setDefaultSuffix(suffix);
                         });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString fileName = dialog.selectedFiles().constFirst();
    m_lastFolder = QFileInfo(fileName).absolutePath();
    return fileName;
}

QString TDialogUser::ChooseOpenFile(const QString& filter) {
    return ChooseFile(QStringLiteral("Open Html bestand"), filter, QStringLiteral("html"), false);
}

QString TDialogUser::ChooseSaveFile() {
    return ChooseFile(QStringLiteral("Bewaar als Html Tekst"), kSaveFilter, QStringLiteral("html"), true);
}

QString TDialogUser::ChoosePictureFile() {
    return ChooseFile(QStringLiteral("Bewaar Plaatje"), kPictureFilter, QStringLiteral("bmp"), true);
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

bool TDialogUser::AskText(const QString& caption, const QString& prompt, int maxLength, QString& text) {
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString());
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMaxLength(maxLength);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.textValue();
    return true;
}

bool TDialogUser::Confirm(const QString& question) {
    return Ask(m_parent, QMessageBox::Question, question, QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Ok) == QMessageBox::Ok;
}

bool TDialogUser::AskNoOrOk(const QString& question) {
    return Ask(m_parent, QMessageBox::NoIcon, question, QMessageBox::No | QMessageBox::Ok, QMessageBox::Ok) ==
           QMessageBox::Ok;
}

void TDialogUser::ShowMessage(const QString& message) {
    Ask(m_parent, QMessageBox::NoIcon, message, QMessageBox::Ok, QMessageBox::Ok);
}

void TDialogUser::ShowError(const QString& message) {
    Ask(m_parent, QMessageBox::Critical, message, QMessageBox::Ok, QMessageBox::Ok);
}
