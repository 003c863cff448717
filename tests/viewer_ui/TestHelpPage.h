#pragma once
// The help page that comes with the viewer, as the window shows it at start.

#include <QObject>

class TestHelpPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void helpPageNamesEveryKeyOfTheWindow();
    void helpPageNamesEveryDeckAndItsSets();
};
