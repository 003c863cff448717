#pragma once
// The card folder, the message bar of missing pictures and the folder for the website, in the real
// window with Qt WebEngine. Two classes, so that the window tests' parts take about as long.

#include <QList>
#include <QObject>
#include <QUrl>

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
    void theDialogNamesThePageAndTheBarOpensIt();
};

// Takes the addresses that the desktop is asked to open, in place of a browser.
class TUrlRecorder : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void Open(const QUrl& url) { Opened.append(url); }

public:
    QList<QUrl> Opened;
};
