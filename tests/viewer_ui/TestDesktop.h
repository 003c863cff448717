#pragma once
// The viewer's talk with the desktop that needs no window: dialog filters, the help folder, the data
// folder and the companions that are missing.

#include <QObject>

class TestDesktop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialogFilters();
    void helpFolderIsTheWorkingFolderWhenItHoldsTheHelp();
    void helpFolderOfTheUserGetsTheInstalledHelpOnce();
    void dataFolderNeedsAHome_data();
    void dataFolderNeedsAHome();
    void missingProgramIsReported();
    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
};
