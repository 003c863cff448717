#include "viewer/core/PictureSets.h"

#include "decks/DeckRegistry.h"
#include "viewer/core/TextRules.h"

#include <QtGlobal>

const std::array<TPictureSetSwitch, kPictureSetSwitchCount>& PictureSetSwitches() {
    static const std::array<TPictureSetSwitch, kPictureSetSwitchCount> switches = [] {
        qsizetype sets = 0;
        for (const TDeck& deck : Decks())
            sets += deck.Sets.size();
        // Each button has its place on the window, so a set without one is a fault of the build.
        if (sets != kPictureSetSwitchCount)
            qFatal("The decks have %lld picture sets and the viewer %d set buttons", qlonglong(sets),
                   kPictureSetSwitchCount);
        std::array<TPictureSetSwitch, kPictureSetSwitchCount> all;
        auto change = all.begin();
        for (const TDeck& deck : Decks())
            for (const TPictureSet& set : deck.Sets) {
                change->Button = set.Button;
                change->Caption = set.Caption;
                change->Target = set.Folder + u'/';
                for (const QString& source : set.Sources)
                    change->Sources.append(source + u'/');
                ++change;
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
