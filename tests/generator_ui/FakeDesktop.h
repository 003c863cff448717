#pragma once
// A desktop that answers the window's questions from a list and records what it was asked,
// with a clock that stands still and a data folder of its own.

#include "common/desktop/ProgramFolder.h"
#include "generator/ui/Desktop.h"

#include <QDateTime>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <utility>
#include <vector>

struct TAsked {
    QString Title;
    QString Text;
};

class TFakeDesktop : public IDesktop {
public:
    bool AskYesNo(QWidget*, const QString& title, const QString& text) override {
        Questions.append({title, text});
        if (Answers.isEmpty()) {
            Unanswered = true;
            return false;
        }
        return Answers.takeFirst();
    }
    void ShowError(QWidget*, const QString& title, const QString& text) override {
        Errors.append({title, text});
    }
    void ShowNotice(QWidget*, const QString& title, const QString& text) override {
        Notices.append({title, text});
    }
    void ShowOffer(QWidget*, const QString& title, const QString& text, const QString& button,
                   std::function<void()> action) override {
        Offers.append({title, text + u'|' + button});
        OfferActions.push_back(std::move(action));
    }
    QString AskSaveFileName(QWidget*, const TSaveDialogSettings& settings) override {
        SaveDialogs.append(settings);
        return SaveAnswer;
    }
    QString AskOpenFileName(QWidget*, const QString& title, const QStringList& filters,
                            const QString& folder) override {
        OpenDialogs.append({title, filters.join(u'\n')});
        OpenFolders.append(folder);
        return OpenAnswer;
    }
    void OpenUrl(const QUrl& url) override { OpenedUrls.append(url); }
    QDateTime Now() override { return Clock; }
    TDataFolder DataFolder() override { return {KeptFolder, DataFault}; }
    QString ReadingFolder() override { return LastReadingFolder; }
    void SetReadingFolder(const QString& folder) override { LastReadingFolder = folder; }
    // The test program's folder, where the build puts the programs beside it.
    QString ProgramFolder() override { return ::ProgramFolder(); }

    QList<bool> Answers;     // answers to the coming questions, true = Yes
    bool Unanswered = false; // a question came when no answer was left
    QString SaveAnswer;      // the file name the save dialog returns; empty = cancelled
    QString OpenAnswer;      // the file name the open dialog returns; empty = cancelled
    QDateTime Clock{QDate(2024, 3, 5), QTime(9, 7, 3)};
    QTemporaryDir Home;               // a data folder of the test's own, never the user's
    QString KeptFolder = Home.path(); // where the window keeps its grid between sessions
    QString DataFault;                // with no KeptFolder: why there is none
    QString LastReadingFolder;        // the settings' folder of the readings, kept as long as the desktop

    QList<TAsked> Questions;
    QList<TAsked> Errors;
    QList<TAsked> Notices;
    QList<TAsked> Offers;                            // title, and the text and the button's text after "|"
    std::vector<std::function<void()>> OfferActions; // what each offer's button does
    QList<TSaveDialogSettings> SaveDialogs;
    QList<TAsked> OpenDialogs; // title, and the filters one a line
    QStringList OpenFolders;   // the folder each open dialog started in
    QList<QUrl> OpenedUrls;
};
