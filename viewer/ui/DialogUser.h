#pragma once
// The user's answers through the desktop's dialogs and message boxes.

#include "FormUser.h"

#include <QStringList>

class QWidget;

// Turns a filter in the form "Text|*.a;*.b|Text|*.c" into Qt name filters; each keeps its text as
// shown and gets its patterns in the form Qt reads, "Text (*.a *.b)".
QStringList QtNameFilters(const QString& filter);

class TDialogUser : public IFormUser {
public:
    explicit TDialogUser(QWidget* parent) : m_parent(parent) {}

    QString ChooseOpenFile(const QString& filter) override;
    QString ChooseSaveFile() override;
    QString ChoosePictureFile() override;
    QString ChoosePdfFile() override;
    QString ChooseWholePagePictureFile() override;
    bool ChoosePrinter(QPrinter& printer) override;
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
