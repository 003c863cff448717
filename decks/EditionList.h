#pragma once
// The editions of the generator, as the rest of the suite knows them: written once, in
// editions/EditionList.txt, from which the build writes these entries. The viewer starts them as
// its companions, the packaging makes their manual pages, the artwork tool draws their icons.

#include <QList>
#include <QString>
#include <QStringView>

struct TEditionEntry {
    QString Program;     // "Ludaven": the program, its data folder and its manual page
    QString Stem;        // "Playing": editions/playing, PlayingEdition(), PlayingWindowProfile()
    QString DeckFolder;  // "spk": its deck in the deck registry
    int CompanionButton; // its place among the viewer's companion buttons, 1 at the top
    quint32 IconColour;  // 0xRRGGBB: the colour of its icon
    QString IconMark;    // the mark on its icon: "♥"
    QString Summary;     // the one-line summary of its manual page
};

// The editions in the list's order.
const QList<TEditionEntry>& Editions();

// The edition of `program` ("Ludaven"); nullptr for a name that is not in the list.
const TEditionEntry* EditionOfProgram(QStringView program);

// The programs in the list's order, joined as a sentence names them: "Ludaven, Miravox or Corbalin"
// with `lastJoin` " or ".
QString EditionProgramsText(QStringView lastJoin);
