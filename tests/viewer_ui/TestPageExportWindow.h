#pragma once
// The shown page as a PDF, as a picture of the whole page and on paper, from the display's context
// menu and keys in the real window.

#include <QObject>

#include <memory>

class TExportWindow;

// The cases share one window, which init() makes as a new window is.
class TestPageExportWindow : public QObject {
    Q_OBJECT
public:
    TestPageExportWindow();
    ~TestPageExportWindow() override;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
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
    void exportsOfferANameOfThePage();
    void theBarSaysWhatWasWrittenAndOpensIt();

private:
    std::unique_ptr<TExportWindow> m_window;
};
