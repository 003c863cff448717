#pragma once
// An edition's card tables, indexed by card number 0..MaxCardNumber; 0 is the card back.

#include <QString>
#include <QStringList>

struct TDeckTable {
    QStringList CardNames;  // CardNames[0] is "0"
    QStringList CardImages; // complete picture tags, CardImages[0] is the card back
    int MaxCardNumber() const { return int(CardNames.size()) - 1; }
};

// Builds the tables from the names of cards 1..N: the picture of card n is
// "<img src=\"" + folder + "/" + n with two digits + ".jpg\">".
TDeckTable MakeDeckTable(const QString& pictureFolder, const QStringList& namesFromOne);
