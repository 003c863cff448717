#pragma once
// The window's import of card pictures, "Eigen kaarten toevoegen…": every card of the deck as a small
// picture with its name, the cards that no file names marked, the files that name no card (or the
// same card as another) listed. A click on a card gives it a file by hand; "Toevoegen" writes the set
// (CardImport.h), after a question when the set exists.

#include "viewer/core/CardRecognition.h"

#include <QDialog>
#include <QMap>
#include <QString>

class IFormUser;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QSpinBox;
struct TDeck;

struct TCardImportSetup {
    QString Source;     // the folder of pictures
    QString CardFolder; // where the set is written
    QString DemoDeck;   // the demo deck, whose back stands in for a missing one
    int Height = 0;     // the card height the dialog starts with
};

class TCardImportDialog : public QDialog {
    Q_OBJECT
public:
    TCardImportDialog(const TCardImportSetup& setup, IFormUser& user, QWidget* parent);

    const TDeck& Deck() const;
    // The file each card has now, by its path: the one its name gave it, or the one given by hand.
    QMap<int, QString> ChosenFiles() const;
    const TCardFiles& Recognised() const { return m_recognised; }
    // What a click on the card does: the user chooses its picture.
    void ChoosePictureFor(int card);

Q_SIGNALS:
    // The set has been written into `cardFolder`, its cards `height` pixels high.
    void SetWritten(const QString& cardFolder, int height);

private:
    void Recognise();
    void ShowCards();
    void btToevoegenClick();

    TCardImportSetup m_setup;
    IFormUser& m_user;
    QComboBox* cbDeck = nullptr;
    QComboBox* cbSet = nullptr;
    QSpinBox* seHeight = nullptr;
    QListWidget* lvCards = nullptr;
    QLabel* lbProblems = nullptr;
    TCardFiles m_recognised;
    QMap<int, QString> m_byHand; // card -> the path the user gave it
};
