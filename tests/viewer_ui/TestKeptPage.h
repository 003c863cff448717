#pragma once
// The page that the viewer window keeps when it closes, brought back in the next session from the
// display's context menu and its key.

#include <QObject>

class TestKeptPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void restyledPageComesBackInTheNextSession();
    void nothingKeptIsSaid();
    void closingIsNotHeldUpWhenThePageCannotBeKept();
    void theHelpPageAloneLeavesTheKeptPage();
    void anEmptyStartOffersTheKeptPageInTheBar();
    void aStartWithAPageOffersNothing();
};
