#pragma once
// The shown page as a PDF, as a picture of the whole page and on paper, from the display's context
// menu and keys in the real window.

#include <QObject>

class TestPageExportWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contextMenuOffersTheExportsWithTheirKeys();
    void pdfKeyWritesTheShownPageInItsColours();
    void failedPdfLeavesTheOldFileAndSaysWhy();
    void wholePagePictureHoldsWhatTheDisplayDoesNotShow();
    void wholePagePictureHoldsAPageWiderThanTheDisplay();
    void wholePagePictureOfAPageThatNeverSettles_data();
    void wholePagePictureOfAPageThatNeverSettles();
    void printGoesToThePrinterOfThePrintDialog();
    void grandTableauFitsOnOneSheet_data();
    void grandTableauFitsOnOneSheet();
    void saveDialogsGiveABareNameTheFiltersSuffix_data();
    void saveDialogsGiveABareNameTheFiltersSuffix();
};
