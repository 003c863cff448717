#pragma once
// The viewer's save dialogs, the real ones: every filter, a bare name typed, and the file written; the
// name and the folder that the export and website dialogs start with.

#include <QObject>

class TestSaveDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyFilterNamesABareFileAfterItself();
    void saveHtmlWritesUnderEveryFilter();
    void saveBmpWritesTheFormatOfTheSuffix();
    void exportDialogsOfferThePageInTheLastExportFolder();
    void dialogsStartOutsideTheSuite_data();
    void dialogsStartOutsideTheSuite();
    void websiteDialogStartsInTheLastWebsiteFolder();
};
