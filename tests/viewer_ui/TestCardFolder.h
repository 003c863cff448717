#pragma once
// The card folder, the message bar of missing pictures and the folder for the website, in the real
// window with Qt WebEngine.

#include <QObject>

class TestCardFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cardFolderShowsWhatThePageFolderLacks_data();
    void cardFolderShowsWhatThePageFolderLacks();
    void chosenCardFolderIsRememberedForTheNextStart();
    void freshStartUsesTheDemoDeckAndSaysSoOncePerDocument();
    void theBarListsExactlyTheMissingPictures();
    void aPicturePutInPlaceShowsOnTheNextLoad_data();
    void aPicturePutInPlaceShowsOnTheNextLoad();
    void nothingComesFromOutsideTheTwoFolders_data();
    void nothingComesFromOutsideTheTwoFolders();
    void theBarStaysOutOfTheSavedPicture();
    void publishedFolderHoldsThePageAndItsPicturesAndShowsTheSame();
    void publishingIntoAFolderThatIsNotEmptyChangesNothing();
};
