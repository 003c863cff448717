#pragma once
// The viewer's talk with the desktop that needs no window: desktop entries, dialog filters, the help
// folder and the data folder.

#include <QObject>

class TestDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void desktopExecCommand_data();
    void desktopExecCommand();
    void dialogFilters();
    void helpFolderIsTheWorkingFolderWhenItHoldsTheHelp();
    void helpFolderOfTheUserGetsTheInstalledHelpOnce();
    void dataFolderNeedsAHome_data();
    void dataFolderNeedsAHome();
    void missingProgramIsReported();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
};
