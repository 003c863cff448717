#pragma once
// A page's meta refresh, to itself, to another page of its folder or to about:blank: the display
// stays on the page it was given.

#include <QObject>

class TestPageRefresh : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theDisplayStaysOnItsPage_data();
    void theDisplayStaysOnItsPage();
};
