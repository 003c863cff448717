#pragma once
// The editions of the generator, as the rest of the suite knows them: written once, in
// editions/EditionList.txt, from which the build writes these entries. The viewer starts them as
// its companions, the packaging makes their manual pages, the artwork tool draws their icons.

#include <QList>
#include <QString>
#include <QStringView>

struct TEditionEntry {
    QString Program;     // the program's name: also its data folder and its manual page
    QString Stem;        // "Playing": editions/playing, PlayingEdition(), PlayingWindowProfile()
    QString DeckFolder;  // "spk": its deck in the deck registry
    int CompanionButton; // its place among the viewer's companion buttons, 1 at the top
    quint32 IconColour;  // 0xRRGGBB: the colour of its icon
    QString IconMark;    // the mark on its icon: "♥"
    QString Summary;     // the one-line summary of its manual page
    QString DemoKind;    // the kind of its demo spread in the demo deck, "grand-tableau"; empty for none
};

// The editions in the list's order.
const QList<TEditionEntry>& Editions();

// The edition of `program`, by its exact name; nullptr for a name that is not in the list.
const TEditionEntry* EditionOfProgram(QStringView program);

// The edition whose demo spread is of `kind`; nullptr when no edition has one of that kind.
const TEditionEntry* EditionOfDemo(QStringView kind);

// The programs in the list's order, joined as a sentence names them: "A, B or C" with `lastJoin`
// " or ".
QString EditionProgramsText(QStringView lastJoin);
