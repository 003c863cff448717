#pragma once
// The user's answers through the desktop's dialogs and message boxes.

#include "viewer/core/FormUser.h"

#include <QString>
#include <QStringList>

#include <utility>

class QFileDialog;
class QWidget;

// The filters of the viewer's save dialogs, in the form "Title|*.a;*.b|Title|*.c"; the text's titles
// in the language of the installed catalogue.
QString SaveTextFilter();
extern const QString kSavePictureFilter;

// The file name the accepted dialog stands for: the name as chosen, with the chosen filter's
// suffix where the name has none of its own.
QString ChosenFileName(const QFileDialog& dialog, const QString& filter, const QString& defaultSuffix);

// Where the export and website dialogs remember their folders, and which folders they never start in.
struct TDialogPlaces {
    QString SettingsFile;     // an INI file for the remembered folders; empty: the user's own settings
    QStringList SuiteFolders; // the installed suite's own (its programs, its demo deck)
};

// The folder an export or website dialog starts in: the `remembered` one while it is a folder, else
// the user's `documents` folder, else the home folder; never one that lies in a folder of the suite,
// where a typed name would land among the suite's own files.
QString DialogStartFolder(const QString& remembered, const QString& documents,
                          const QStringList& suiteFolders);

class TDialogUser : public IFormUser {
public:
    explicit TDialogUser(QWidget* parent, TDialogPlaces places = {})
        : m_parent(parent), m_places(std::move(places)) {}

    QString ChooseOpenFile(const QString& filter) override;
    QString ChooseSaveFile() override;
    QString ChoosePictureFile() override;
    QString ChoosePdfFile(const QString& offeredName) override;
    QString ChooseWholePagePictureFile(const QString& offeredName) override;
    bool ChoosePrinter(QPrinter& printer) override;
    QString ChooseCardFolder(const QString& current) override;
    QString ChooseWebsiteFolder() override;
    QString ChooseImportFolder() override;
    QString ChooseCardPicture(const QString& folder, const QString& card) override;
    bool AskWebsitePage(TWebsiteChoice& choice) override;
    bool AskText(const QString& caption, const QString& prompt, int maxLength, QString& text) override;
    bool Confirm(const QString& question) override;
    bool AskNoOrOk(const QString& question) override;
    void ShowMessage(const QString& message) override;
    void ShowError(const QString& message) override;

private:
    QString ChooseFile(const QString& title, const QString& filter, const QString& defaultSuffix, bool save,
                       const QString& folder, const QString& offeredName = {});
    QString ChooseExportFile(const QString& title, const QString& filter, const QString& defaultSuffix,
                             const QString& offeredName);
    QString StartFolder(const QString& key) const;
    void RememberFolder(const QString& key, const QString& folder) const;

    QWidget* m_parent;
    TDialogPlaces m_places;
    QString m_lastFolder;
};
