#pragma once
// Answers the viewer window's questions from a script that a test sets beforehand, and records
// what the window asked and said.

#include "viewer/ui/FormUser.h"

#include "tests/shared/RecordingUser.h"

#include <QPrinter>
#include <QStringList>

class TScriptedUser : public TRecordingUser<IFormUser> {
public:
    QString ChooseOpenFile(const QString&) override { return Take(OpenNames); }
    QString ChooseSaveFile() override { return Take(SaveNames); }
    QString ChoosePictureFile() override { return Take(PictureNames); }
    QString ChoosePdfFile() override { return Take(PdfNames); }
    QString ChooseWholePagePictureFile() override { return Take(WholePageNames); }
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
    QString ChooseWebsiteFolder(bool& withMeanings) override {
        MeaningsOffered.append(withMeanings);
        if (!MeaningsTicked.isEmpty())
            withMeanings = MeaningsTicked.takeFirst();
        return Take(WebsiteFolders);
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
    QStringList PrintNames;
    QPageLayout::Orientation PrintOrientation = QPageLayout::Portrait; // as the print dialog chooses it
    QStringList CardFolders;
    QStringList WebsiteFolders;
    QList<bool> MeaningsOffered; // how the box of "Betekenissen onder de legging" stood at each publish
    QList<bool> MeaningsTicked;  // how the user leaves it, one a publish; untouched when empty
    QString TypedText;

private:
    static QString Take(QStringList& names) { return names.isEmpty() ? QString() : names.takeFirst(); }
};
