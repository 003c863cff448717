#pragma once
// The display shows each picture as its file is at the load, from the page's folder, the card folder
// or the demo deck, in the real window with Qt WebEngine: after F5, a paste, an Open, a code through the
// viewer's service, a new card folder, a picture-set button, and in the whole-page picture.

#include <QObject>

#include <memory>

class TFreshPicturesWindow;

// The cases share one window, which init() gives empty folders and its card folder.
class TestFreshPictures : public QObject {
    Q_OBJECT
public:
    TestFreshPictures();
    ~TestFreshPictures() override;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void aReplacedPictureShowsOnTheNextLoad_data();
    void aReplacedPictureShowsOnTheNextLoad();
    void anotherCardFolderShowsItsPictures_data();
    void anotherCardFolderShowsItsPictures();
    void theDemoDeckStandsInForTheDecksTheCardFolderLacks();
    void setButtonsFallBackToTheDemoDeck();
    void wholePagePictureHoldsThePicturesOfEachFolder();

private:
    std::unique_ptr<TFreshPicturesWindow> m_window;
};
