#pragma once
// The card folder, the message bar of missing pictures and the folder for the website, in the real
// window with Qt WebEngine. Two classes, so that the window tests' parts take about as long.

#include <QObject>

class TestCardFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cardFolderShowsWhatThePageFolderLacks_data();
    void cardFolderShowsWhatThePageFolderLacks();
    void chosenCardFolderIsRememberedForTheNextStart();
    void freshStartUsesTheDemoDeckAndSaysSoOncePerDocument();
    void theBarListsExactlyTheMissingPictures();
    void namesInTheBarCannotTurnItAround_data();
    void namesInTheBarCannotTurnItAround();
    void theBarStaysOutOfTheSavedPicture();
};

// Where a page's pictures come from, and the folder for the website.
class TestPicturesAndWebsite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPicturePutInPlaceShowsOnTheNextLoad_data();
    void aPicturePutInPlaceShowsOnTheNextLoad();
    void nothingComesFromOutsideTheTwoFolders_data();
    void nothingComesFromOutsideTheTwoFolders();
    void publishedFolderHoldsThePageAndItsPicturesAndShowsTheSame();
    void publishingSaysWhatWasNotCopied();
    void publishingIntoAFolderThatIsNotEmptyChangesNothing();
};
