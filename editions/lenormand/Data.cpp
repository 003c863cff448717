/*
 * Builds the Lenormand deck table once, from numbered Dutch titles and the picture folder
 * len/leno1.
 */
#include "Data.h"

const TDeckTable& LenormandDeck() {
    static const TDeckTable deck = [] {
        const char* titles[] = {
            "Ruiter", "Klaverblad", "Schip",  "Huis",   "Boom",    "Wolken",  "Slang",  "Lijkkist", "Ruiker",
            "Zeisen", "Roede",      "Vogels", "Kindje", "Vosje",   "Beer",    "Ster",   "Ooievaar", "Hond",
            "Toren",  "Tuin",       "Berg",   "Wegen",  "Muizen",  "Hart",    "Ring",   "Boek",     "Brief",
            "Heer",   "Vrouw",      "Lelie",  "Zonne",  "Maantje", "Sleutel", "Vissen", "Anker",    "Kruis"};
        QStringList names;
        int number = 1;
        for (const char* title : titles)
            names.append(QStringLiteral("%1) %2").arg(number++).arg(QLatin1String(title)));
        return MakeDeckTable(QStringLiteral("len/leno1"), names);
    }();
    return deck;
}
