#pragma once
// Answers the viewer window's questions from a script that a test sets beforehand, and records
// what the window asked and said.

#include "viewer/core/FormUser.h"

#include "tests/shared/RecordingUser.h"

#include <QList>
#include <QPrinter>
#include <QStringList>

#include <functional>
#include <optional>

class TScriptedUser : public TRecordingUser<IFormUser> {
public:
    QString ChooseOpenFile(const QString&) override { return Take(OpenNames); }
    QString ChooseSaveFile() override { return Take(SaveNames); }
    QString ChoosePictureFile() override { return Take(PictureNames); }
    QString ChoosePdfFile(const QString& offeredName) override {
        OfferedNames << offeredName;
        return Take(PdfNames);
    }
    QString ChooseWholePagePictureFile(const QString& offeredName) override {
        OfferedNames << offeredName;
        return Take(WholePageNames);
    }
    // Prints to a PDF file in place of a printer, so that the test can read what was printed.
    bool ChoosePrinter(QPrinter& printer) override {
        const QString fileName = Take(PrintNames);
        if (fileName.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        printer.setPageOrientation(PrintOrientation);
        return true;
    }
    QString ChooseCardFolder(const QString&) override { return Take(CardFolders); }
    QString ChooseWebsiteFolder() override { return Take(WebsiteFolders); }
    QString ChooseImportFolder() override { return Take(ImportFolders); }
    QString ChooseCardPicture(const QString&, const QString&) override { return Take(CardPictures); }
    // Records what the dialog offered, and takes it as it stands unless a choice is scripted.
    bool AskWebsitePage(TWebsiteChoice& choice) override {
        OfferedWebsitePages.append(choice);
        MeaningsOffered.append(choice.WithMeanings);
        if (!WebsitePages.isEmpty()) {
            const std::optional<TWebsiteChoice> answer = WebsitePages.takeFirst();
            if (!answer)
                return false;
            choice = *answer;
        }
        if (!MeaningsTicked.isEmpty())
            choice.WithMeanings = MeaningsTicked.takeFirst();
        return true;
    }
    bool AskText(const QString&, const QString&, int, QString& text) override {
        text = TypedText;
        return true;
    }

    QStringList OpenNames;
    QStringList SaveNames;
    QStringList PictureNames;
    QStringList PdfNames;
    QStringList WholePageNames;
    QStringList OfferedNames; // what the PDF and whole-page dialogs offered, in order
    QStringList PrintNames;
    QPageLayout::Orientation PrintOrientation = QPageLayout::Portrait; // as the print dialog chooses it
    QStringList CardFolders;
    QStringList WebsiteFolders;
    QStringList ImportFolders;
    QStringList CardPictures;
    QList<std::optional<TWebsiteChoice>> WebsitePages; // none: cancelled
    QList<TWebsiteChoice> OfferedWebsitePages;
    QList<bool> MeaningsOffered; // how the box of "Betekenissen onder de legging" stood at each publish
    QList<bool> MeaningsTicked;  // how the user leaves it, one a publish; untouched when empty
    QString TypedText;
    // Runs while a file, folder or printer dialog is open, before it is answered: what happens on the
    // desktop meanwhile.
    std::function<void()> WhileChoosing;

private:
    QString Take(QStringList& names) {
        if (WhileChoosing)
            WhileChoosing();
        return names.isEmpty() ? QString() : names.takeFirst();
    }
};
