#pragma once
// The real viewer window with Qt WebEngine: what the user sees in the display and what the buttons do,
// what a page may load, and how the window starts and takes files. Three classes, so that they can
// run side by side.

#include <QObject>

// The display and the buttons.
class TestViewerWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsStandWhereTheyBelong();
    void pasteRendersThePicturesOfASpread();
    void colourButtonChangesThePageBackground();
    void shownTextReadsBackExactly();
    void ctrlVPastesInTheDisplayOnly();
    void pasteOfAPictureOnlyClipboardChangesNothing();
    void savedPictureHasTheSizeAndShowsThePage();
    void bmpClipLeavesTheScrollBarOut();
    void widePageScrollsSideways_data();
    void widePageScrollsSideways();
    void qtsOwnTextsAreDutch();
    void noOpenGlDriverIsLoaded();
};

// What a page may load: its own folder only, nothing from the network, no navigation.
class TestViewerPageBounds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void largeDocumentDisplays();
    void nothingIsLoadedFromTheNetwork_data();
    void nothingIsLoadedFromTheNetwork();
    void pageShowsOnlyItsOwnFolder_data();
    void pageShowsOnlyItsOwnFolder();
    void aClickDoesNotNavigateAway();
};

// The start, with or without a file, the help page, the companions and a dropped file.
class TestViewerStart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commandLineFileOpens();
    void commandLineFileOpensByTheBytesOfItsName_data();
    void commandLineFileOpensByTheBytesOfItsName();
    void helpFileShowsAtStartAndIsRenamedOnNo();
    void companionsStartFromTheProgramFolder();
    void startFileIsShownNotTheHelp();
    void droppedFileOpensAsOpenHtmlDoes();
};
