#pragma once
// The deck registry: every deck of the suite, once. A deck lives in a folder of its own under the
// folder of a spread ("tar", "len", "spk") and has picture sets in subfolders of it ("tar/taro1").
// A set's pictures are 00.jpg (the card back), 01.jpg .. NN.jpg for cards 1..N, and 00.gif (the
// transparent back). The generator of a deck names the pictures of one of its sets; the viewer has
// one button a set that switches a spread to it. Adding a deck means adding its entry here.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// One picture set of a deck, with the viewer's button that switches a spread to it.
struct TPictureSet {
    QString Folder;      // relative to the spread, no trailing slash: "len/leno1"
    QString Button;      // the viewer's button: "btKaart2"
    QString Caption;     // that button's caption: "LenCartaM"
    QStringList Sources; // the other sets of the deck, as folders, in the order the button replaces them
    quint32 DemoColour;  // 0xRRGGBB: the colour the demo deck draws this set's placeholder pictures in
};

struct TDeck {
    QString Folder;      // "len"
    const char* Caption; // the deck's Dutch name, "Lenormand"; a window shows it translated, context "TDeck"
    QList<TPictureSet> Sets; // in the order of their buttons on the viewer, from top to bottom
    qsizetype GeneratedSet;  // index in Sets of the set whose pictures the deck's generator names
    QStringList CardNames;   // cards 1..N as the generator writes them: CardNames[0] is card 1

    int CardCount() const { return int(CardNames.size()); }
    QString CardName(int number) const { return CardNames.at(number - 1); } // number 1..CardCount()
    const TPictureSet& GeneratorSet() const { return Sets.at(GeneratedSet); }
};

// The decks in the order of their buttons on the viewer, from top to bottom.
const QList<TDeck>& Decks();

// The decks' folders in the order of Decks(): "len", "spk", "tar".
QStringList DeckFolders();

// The deck in `folder` ("tar", "len", "spk"); a folder without a deck is a fault of the caller and
// stops the program.
const TDeck& DeckIn(QStringView folder);

// The file of card `number` in a set: "07.jpg"; card 0 is the card back, "00.jpg".
QString CardPictureFile(int number);
// The card back's file: "00.jpg".
QString BackPictureFile();
// The transparent card back's file: "00.gif".
QString TransparentBackFile();
