#pragma once
// Card meanings in the real window with Qt WebEngine: the tooltips the display gives the card pictures,
// the user's own meanings file and "Betekenissen bewerken…", and the published page's titles and list.

#include <QObject>

class TestCardMeanings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tooltipsShowNameAndMeaning_data();
    void tooltipsShowNameAndMeaning();
    void editMeaningsWritesTheFileAndOpensTheEditor();
    void publishedPageTitlesAndListsTheCards();
};
