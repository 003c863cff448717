#pragma once
// What the viewer's scripted users share, whatever the interface they stand in for: the questions
// they are asked and the messages they are shown are recorded, and the questions are answered
// as the test set beforehand.

#include <QString>
#include <QStringList>

template <class TUserInterface> class TRecordingUser : public TUserInterface {
public:
    bool Confirm(const QString& question) override {
        Asked << question;
        return ConfirmAnswer;
    }
    bool AskNoOrOk(const QString& question) override {
        Asked << question;
        return NoOrOkAnswer;
    }
    void ShowMessage(const QString& message) override { Messages << message; }
    void ShowError(const QString& message) override { Errors << message; }

    bool ConfirmAnswer = true;
    bool NoOrOkAnswer = true;

    QStringList Asked;
    QStringList Messages;
    QStringList Errors;
};
