#pragma once
// The meanings the viewer shows beside the cards: the deck registry's, with the user's own over them.
// The user keeps them in betekenissen.txt in a deck's folder of the card folder ("len/betekenissen.txt"),
// a line a card: "25 = trouw, verbintenis", "13 r = ..." for the card reversed, "#" starts a comment.

#include "decks/DeckRegistry.h"

#include <QHash>
#include <QList>
#include <QString>

// A line of the user's file that says nothing the viewer can use; the lines around it still count.
struct TMeaningsLineError {
    int Line = 0; // from 1
    QString Message;
    friend bool operator==(const TMeaningsLineError&, const TMeaningsLineError&) = default;
};

struct TOwnMeanings {
    QHash<int, QString> Upright;  // by card number
    QHash<int, QString> Reversed; // by card number
    QList<TMeaningsLineError> Errors;
};

// The file of a deck's own meanings, relative to the card folder: "len/betekenissen.txt".
QString OwnMeaningsFile(const TDeck& deck);

// Reads the text of a meanings file (decoded as every text file of the suite) for a deck of
// `cardCount` cards. A later line for the same card wins.
TOwnMeanings ReadOwnMeanings(const QString& text, int cardCount);

// The registry's meanings of `deck` as a meanings file that the user starts from, a line a card, the
// reversed meanings after the upright ones.
QString OwnMeaningsFileText(const TDeck& deck);

class TCardMeaningBook {
public:
    // The user's own meanings of the deck in `folder`, instead of any read before.
    void SetOwn(const QString& folder, const TOwnMeanings& own);
    // The user's meaning of the card, else the registry's; a reversed card without a reversed meaning
    // means what it means upright.
    QString Meaning(const TDeck& deck, int number, bool reversed) const;

private:
    QHash<QString, TOwnMeanings> m_own;
};
