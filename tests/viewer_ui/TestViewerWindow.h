#pragma once
// The real viewer window with Qt WebEngine: what the user sees in the display and what the buttons do.

#include <QObject>

class TestViewerWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsStandWhereTheyBelong();
    void pasteRendersThePicturesOfASpread();
    void colourButtonChangesThePageBackground();
    void shownTextReadsBackExactly();
    void ctrlVPastesInTheDisplayOnly();
    void pasteOfAPictureOnlyClipboardChangesNothing();
    void commandLineFileOpens();
    void commandLineFileOpensByTheBytesOfItsName_data();
    void commandLineFileOpensByTheBytesOfItsName();
    void helpFileShowsAtStartAndIsRenamedOnNo();
    void savedPictureHasTheSizeAndShowsThePage();
    void bmpClipLeavesTheScrollBarOut();
    void largeDocumentDisplays();
    void nothingIsLoadedFromTheNetwork_data();
    void nothingIsLoadedFromTheNetwork();
    void pageShowsOnlyItsOwnFolder_data();
    void pageShowsOnlyItsOwnFolder();
    void aClickDoesNotNavigateAway();
    void companionsStartFromTheProgramFolder();
    void qtsOwnTextsAreDutch();
    void startFileIsShownNotTheHelp();
    void droppedFileOpensAsOpenHtmlDoes();
};
