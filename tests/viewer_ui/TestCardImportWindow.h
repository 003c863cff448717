#pragma once
// "Eigen kaarten toevoegen…" in the real window: the dialog shows the deck's cards from a folder of
// the user's pictures, takes a card's file by hand, writes the set and the page shows it.

#include <QObject>

class TestCardImportWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void dialogShowsTheCardsTakesOneByHandAndThePageShowsTheSet();
    void anExistingSetIsReplacedOnlyAfterTheQuestion();
};
