/*
 * Builds the suite's three decks once, each from a compact table of set entries and a generated
 * list of Dutch card names, and serves them by position or by folder. MakeDeck turns each entry's
 * short names into folders under the deck's own folder and finds the index of the set the
 * generator names. SuitCards and the numbered Lenormand titles produce CardNames in the card order
 * that other tables key on. Decks() holds the only copy, so the references it hands out stay valid
 * for the program's lifetime.
 */
#include "decks/DeckRegistry.h"

#include <QtGlobal>

#include <initializer_list>
#include <utility>

namespace {

// A set as its deck's entry writes it: the folder's last part and the sources by their last part.
struct TSetEntry {
    const char* Name;
    const char* Button;
    const char* Caption; // Dutch, as designed; the viewer shows it through its catalogue
    std::initializer_list<const char*> Sources;
    quint32 DemoColour;
};

// GeneratedSet starts at -1 and takes the index the matching entry will have, read from
// Sets.size() before that entry is appended: with sets "leno1".."leno4" and generatedSet "leno1"
// it becomes 0. Caption keeps the untranslated pointer the caller passes.
TDeck MakeDeck(const char* folder, const char* caption, const char* generatedSet,
               std::initializer_list<TSetEntry> sets, QStringList cardNames) {
    const QString deckFolder = QLatin1String(folder);
    // Folder "len" and name "leno2" give "len/leno2", the form used by TPictureSet.Folder and its
    // Sources.
    auto folderOf = [&deckFolder](const char* name) { return deckFolder + u'/' + QLatin1String(name); };
    TDeck deck{deckFolder, caption, {}, -1, std::move(cardNames)};
    for (const TSetEntry& entry : sets) {
        // qstrcmp compares the strings' contents, not the pointers.
        if (qstrcmp(entry.Name, generatedSet) == 0)
            deck.GeneratedSet = deck.Sets.size();
        TPictureSet set{folderOf(entry.Name),
                        QLatin1String(entry.Button),
                        QLatin1String(entry.Caption),
                        {},
                        entry.DemoColour};
        // Sources keep the entry's order, which is the order in which the button replaces them.
        for (const char* source : entry.Sources)
            set.Sources.append(folderOf(source));
        deck.Sets.append(set);
    }
    return deck;
}

// Every name of `ranks` after every name of `suits`: "Harten 1", "Harten 2", ...
QStringList SuitCards(std::initializer_list<const char*> suits, std::initializer_list<const char*> ranks) {
    QStringList names;
    for (const char* suit : suits)
        for (const char* rank : ranks)
            names.append(QStringLiteral("%1 %2").arg(QLatin1String(suit), QLatin1String(rank)));
    return names;
}

// Names read "1) Ruiter" .. "36) Kruis": the counter fills %1 and the title fills %2.
TDeck LenormandDeck() {
    const char* titles[] = {
        "Ruiter", "Klaverblad", "Schip",  "Huis",   "Boom",    "Wolken",  "Slang",  "Lijkkist", "Ruiker",
        "Zeisen", "Roede",      "Vogels", "Kindje", "Vosje",   "Beer",    "Ster",   "Ooievaar", "Hond",
        "Toren",  "Tuin",       "Berg",   "Wegen",  "Muizen",  "Hart",    "Ring",   "Boek",     "Brief",
        "Heer",   "Vrouw",      "Lelie",  "Zonne",  "Maantje", "Sleutel", "Vissen", "Anker",    "Kruis"};
    QStringList names;
    int number = 1;
    for (const char* title : titles)
        names.append(QStringLiteral("%1) %2").arg(number++).arg(QLatin1String(title)));
    // The first two buttons are crossed: btKaart2 shows leno1 and btKaart1 leno2.
    return MakeDeck("len", QT_TRANSLATE_NOOP("TDeck", "Lenormand"), "leno1",
                    {
                        {"leno1",
                         "btKaart2",
                         QT_TRANSLATE_NOOP("TForm1", "LenCartaM"),
                         {"leno2", "leno3", "leno4"},
                         0x00695C},
                        {"leno2",
                         "btKaart1",
                         QT_TRANSLATE_NOOP("TForm1", "Lenor.Klein"),
                         {"leno1", "leno3", "leno4"},
                         0xC75B00},
                        {"leno3",
                         "btKaart3",
                         QT_TRANSLATE_NOOP("TForm1", "Lenorm. 3"),
                         {"leno2", "leno1", "leno4"},
                         0x5D6B00},
                        {"leno4",
                         "btKaart4",
                         QT_TRANSLATE_NOOP("TForm1", "Lenorm. 4"),
                         {"leno2", "leno1", "leno3"},
                         0x283593},
                    },
                    std::move(names));
}

// 52 names, suit after suit: "Harten 1" .. "Harten Hr.", then Klaver, Ruiten and Schoppen, so card
// 14 is "Klaver 1".
TDeck PlayingDeck() {
    return MakeDeck("spk", QT_TRANSLATE_NOOP("TDeck", "Speelkaarten"), "spka1",
                    {
                        {"spka1", "btSpeel1", QT_TRANSLATE_NOOP("TForm1", "SpeelKrt 1"), {"spka2"}, 0x37474F},
                        {"spka2", "btSpeel2", QT_TRANSLATE_NOOP("TForm1", "SpeelKrt 2"), {"spka1"}, 0xAD1457},
                    },
                    SuitCards({"Harten", "Klaver", "Ruiten", "Schoppen"},
                              {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Bo.", "Vr.", "Hr."}));
}

// 78 names: the 22 trumps, ending with the Fool as card 22, then 56 suit cards from "Bekers Aas"
// as card 23 to "Zwaarden Heer" as card 78. CardWords counts on this order.
TDeck TarotDeck() {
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
    names += SuitCards({"Bekers", "Staven", "Munten", "Zwaarden"},
                       {"Aas", "Twee", "Drie", "Vier", "Vijf", "Zes", "Zeven", "Acht", "Negen", "Tien",
                        "Page", "Ridder", "Vrouw", "Heer"});
    // Each set's Sources list the deck's other three sets.
    return MakeDeck("tar", QT_TRANSLATE_NOOP("TDeck", "Tarot"), "taro1",
                    {
                        {"taro1",
                         "btTar1",
                         QT_TRANSLATE_NOOP("TForm1", "RWS Tarot"),
                         {"taro2", "taro3", "taro4"},
                         0x8B1A1A},
                        {"taro2",
                         "btTar2",
                         QT_TRANSLATE_NOOP("TForm1", "Tarot Klein"),
                         {"taro1", "taro3", "taro4"},
                         0x1F4E9A},
                        {"taro3",
                         "btTar3",
                         QT_TRANSLATE_NOOP("TForm1", "Tarot 3"),
                         {"taro1", "taro2", "taro4"},
                         0x2E7D32},
                        {"taro4",
                         "btTar4",
                         QT_TRANSLATE_NOOP("TForm1", "Tarot 4"),
                         {"taro1", "taro2", "taro3"},
                         0x6A1B9A},
                    },
                    std::move(names));
}

} // namespace

// Built on the first call only, and C++ makes that initialisation happen once even with several
// threads.
const QList<TDeck>& Decks() {
    static const QList<TDeck> decks = {LenormandDeck(), PlayingDeck(), TarotDeck()};
    return decks;
}

QStringList DeckFolders() {
    QStringList folders;
    for (const TDeck& deck : Decks())
        folders.append(deck.Folder);
    return folders;
}

// A linear search; qFatal ends the program, so the function never returns without a deck.
const TDeck& DeckIn(QStringView folder) {
    for (const TDeck& deck : Decks())
        if (deck.Folder == folder)
            return deck;
    qFatal("No deck in the folder \"%s\"", qPrintable(folder.toString()));
}

// Pads to at least two digits: 7 gives "07.jpg", 0 gives "00.jpg", and 123 stays "123.jpg".
QString CardPictureFile(int number) {
    return QStringLiteral("%1.jpg").arg(number, 2, 10, QLatin1Char('0'));
}

QString BackPictureFile() {
    return CardPictureFile(0);
}

QString TransparentBackFile() {
    return QStringLiteral("00.gif");
}
