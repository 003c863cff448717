/*
 * Builds the playing-card name table once: four suits of thirteen ranks, suit by suit, so the 14th
 * name is "Klaver 1". The names then go with the picture path to MakeDeckTable.
 */
#include "Data.h"

const TDeckTable& PlayingDeck() {
    static const TDeckTable deck = [] {
        const char* suits[] = {"Harten", "Klaver", "Ruiten", "Schoppen"};
        const char* ranks[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Bo.", "Vr.", "Hr."};
        QStringList names;
        for (const char* suit : suits)
            for (const char* rank : ranks)
                names.append(QStringLiteral("%1 %2").arg(QLatin1String(suit), QLatin1String(rank)));
        return MakeDeckTable(QStringLiteral("spk/spka1"), names);
    }();
    return deck;
}
