/*
 * Builds the tarot name table once. The 22 major arcana come first, then the 56 minor arcana suit
 * by suit with fourteen ranks each. That gives 78 names, which go to MakeDeckTable together with
 * the picture path tar/taro1.
 */
#include "Data.h"

const TDeckTable& TarotDeck() {
    static const TDeckTable deck = [] {
        // The Fool stands at position 22, after XXI rather than at the front; the card list in
        // TarotEdition numbers it 22 as well.
        QStringList names = {
            QStringLiteral("I De Magiër"),       QStringLiteral("II De Hogepriesteres"),
            QStringLiteral("III De Keizerin"),   QStringLiteral("IV De Heerser"),
            QStringLiteral("V De Hogepriester"), QStringLiteral("VI De Geliefden"),
            QStringLiteral("VII De Zegewagen"),  QStringLiteral("VIII De Kracht"),
            QStringLiteral("IX De Kluizenaar"),  QStringLiteral("X Rad van Fortuin"),
            QStringLiteral("XI Gerechtigheid"),  QStringLiteral("XII De Gehangene"),
            QStringLiteral("XIII De Dood"),      QStringLiteral("XIV Gematigdheid"),
            QStringLiteral("XV De Duivel"),      QStringLiteral("XVI De Toren"),
            QStringLiteral("XVII De Ster"),      QStringLiteral("XVIII De Maan"),
            QStringLiteral("XIX De Zon"),        QStringLiteral("XX Het Oordeel"),
            QStringLiteral("XXI De Wereld"),     QStringLiteral("0 De Dwaas"),
        };
        const char* suits[] = {"Bekers", "Staven", "Munten", "Zwaarden"};
        const char* ranks[] = {"Aas",  "Twee",  "Drie", "Vier", "Vijf",   "Zes",   "Zeven",
                               "Acht", "Negen", "Tien", "Page", "Ridder", "Vrouw", "Heer"};
        // The minors are appended after the majors, so "Bekers Aas" is the 23rd name and "Zwaarden
        // Heer" the 78th.
        for (const char* suit : suits)
            for (const char* rank : ranks)
                names.append(QStringLiteral("%1 %2").arg(QLatin1String(suit), QLatin1String(rank)));
        return MakeDeckTable(QStringLiteral("tar/taro1"), names);
    }();
    return deck;
}
