#pragma once
// The user's answers through the desktop's dialogs and message boxes.

#include "viewer/ui/FormUser.h"

#include <QString>

class QFileDialog;
class QWidget;

// The filters of the viewer's save dialogs, in the form "Title|*.a;*.b|Title|*.c".
extern const QString kSaveTextFilter;
extern const QString kSavePictureFilter;

// The file name the accepted dialog stands for: the name as chosen, with the chosen filter's
// suffix where the name has none of its own.
QString ChosenFileName(const QFileDialog& dialog, const QString& filter, const QString& defaultSuffix);

class TDialogUser : public IFormUser {
public:
    explicit TDialogUser(QWidget* parent) : m_parent(parent) {}

    QString ChooseOpenFile(const QString& filter) override;
    QString ChooseSaveFile() override;
    QString ChoosePictureFile() override;
    QString ChoosePdfFile() override;
    QString ChooseWholePagePictureFile() override;
    bool ChoosePrinter(QPrinter& printer) override;
    QString ChooseCardFolder(const QString& current) override;
    QString ChooseWebsiteFolder(bool& withMeanings) override;
    bool AskText(const QString& caption, const QString& prompt, int maxLength, QString& text) override;
    bool Confirm(const QString& question) override;
    bool AskNoOrOk(const QString& question) override;
    void ShowMessage(const QString& message) override;
    void ShowError(const QString& message) override;

private:
    QString ChooseFile(const QString& title, const QString& filter, const QString& defaultSuffix, bool save);

    QWidget* m_parent;
    QString m_lastFolder;
};
