/*
 * Builds the deck-button switches once from the deck registry. It also rewrites a text by
 * replacing each source folder of a switch with the switch's target.
 */
#include "viewer/core/PictureSets.h"

#include "decks/DeckRegistry.h"
#include "viewer/core/TextRules.h"

const QList<TPictureSetSwitch>& PictureSetSwitches() {
    static const QList<TPictureSetSwitch> switches = [] {
        QList<TPictureSetSwitch> all;
        for (const TDeck& deck : Decks())
            for (const TPictureSet& set : deck.Sets) {
                // The trailing slash makes "len/leno1/" miss "len/leno10/", so only a whole folder
                // name is replaced.
                TPictureSetSwitch change{set.Button, set.Caption, set.Folder + u'/', {}};
                for (const QString& source : set.Sources)
                    change.Sources.append(source + u'/');
                all.append(change);
            }
        return all;
    }();
    return switches;
}

QString SwitchedPictureSetText(const QString& text, const TPictureSetSwitch& change) {
    QString result = text;
    for (const QString& source : change.Sources)
        ReplaceEveryIn(result, source, change.Target);
    return result;
}
