#pragma once
// The window under an English locale: with the English catalogue installed, the display's menu, the
// message bar, the card import dialog and the website dialog show none of their Dutch texts, and the
// document says its refusals and the reasons under them in English.

#include <QObject>

class QTranslator;

class TestEnglishTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void theDisplaysMenuIsEnglish();
    void theMessageBarIsEnglish();
    void theCardImportDialogIsEnglish();
    void theWebsiteDialogIsEnglish();
    void theDocumentsRefusalsAreEnglish();

private:
    QTranslator* m_english = nullptr;
};
