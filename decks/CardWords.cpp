/*
 * Gives the English names that card pictures are commonly saved under, by deck folder. Lenormand
 * names come from a fixed list plus aliases. Tarot and playing cards split the number into suit
 * and rank, suit by suit, in the order the registry lists its cards, so these tables must stay in
 * step with DeckRegistry's card lists. BackWords and NumbersNameCards treat tarot apart.
 */
#include "decks/CardWords.h"

#include <QString>

#include <initializer_list>

namespace {

// Lenormand cards 1..36, in the registry's order.
const char* const kLenormand[] = {
    "Rider",  "Clover", "Ship",     "House",      "Tree", "Clouds", "Snake", "Coffin", "Bouquet",
    "Scythe", "Whip",   "Birds",    "Child",      "Fox",  "Bear",   "Stars", "Stork",  "Dog",
    "Tower",  "Garden", "Mountain", "Crossroads", "Mice", "Heart",  "Ring",  "Book",   "Letter",
    "Man",    "Woman",  "Lily",     "Sun",        "Moon", "Key",    "Fish",  "Anchor", "Cross"};

// Further names some Lenormand decks use, by card number.
struct TAlias {
    int Number;
    const char* Name;
};
// EditionEnglishCardNames scans the whole list, so the order here only sets the order of a card's
// aliases: card 22 gets "Crossroads", then "Paths", then "Roads".
const TAlias kLenormandAliases[] = {{1, "Cavalier"}, {9, "Flowers"},    {11, "Broom"}, {22, "Paths"},
                                    {22, "Roads"},   {28, "Gentleman"}, {29, "Lady"},  {12, "Owls"}};

// The tarot's trumps in the registry's order: I..XXI, then 0.
const char* const kTrumps[] = {"The Magician",   "The High Priestess",
                               "The Empress",    "The Emperor",
                               "The Hierophant", "The Lovers",
                               "The Chariot",    "Strength",
                               "The Hermit",     "Wheel of Fortune",
                               "Justice",        "The Hanged Man",
                               "Death",          "Temperance",
                               "The Devil",      "The Tower",
                               "The Star",       "The Moon",
                               "The Sun",        "Judgement",
                               "The World",      "The Fool"};
const char* const kTarotRanks[] = {"Ace",   "Two",  "Three", "Four", "Five",   "Six",   "Seven",
                                   "Eight", "Nine", "Ten",   "Page", "Knight", "Queen", "King"};

// The suits as the registry orders them: Harten, Klaver, Ruiten, Schoppen; a rank's word and its
// short form, as the registry orders them: 1..10, Bo., Vr., Hr.
const char* const kPlayingSuits[] = {"hearts", "clubs", "diamonds", "spades"};
const char* const kPlayingRanks[] = {"ace", "2", "3",  "4",    "5",     "6",   "7",
                                     "8",   "9", "10", "jack", "queen", "king"};
const char* const kPlayingShortRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// 1..22 are trumps, with 22 the Fool. From 23 on, the number less 23 splits into suit (divided by
// 14) and rank (modulo 14). Example: 78 gives 55, which is suit 3 and rank 13, so "King of
// Swords".
QStringList TarotNames(int number) {
    constexpr int trumps = int(std::size(kTrumps));
    if (number <= trumps) {
        QStringList names{QLatin1String(kTrumps[number - 1])};
        if (number == 20) // Judgement is spelt both ways
            names.append(QStringLiteral("Judgment"));
        return names;
    }
    const int suit = (number - trumps - 1) / int(std::size(kTarotRanks));
    const QLatin1String rank(kTarotRanks[(number - trumps - 1) % int(std::size(kTarotRanks))]);
    // The registry's suits: Bekers, Staven, Munten, Zwaarden; each suit's other usual names after it.
    static const std::initializer_list<const char*> suits[] = {
        {"Cups", "Chalices"}, {"Wands", "Rods", "Staves"}, {"Pentacles", "Coins", "Disks"}, {"Swords"}};
    QStringList names;
    // One name per alias of the suit, the first alias first: card 23 gives "Ace of Cups", then
    // "Ace of Chalices".
    for (const char* name : suits[suit])
        names.append(QStringLiteral("%1 of %2").arg(rank, QLatin1String(name)));
    return names;
}

// Splits 1..52 into suit (divided by 13) and rank (modulo 13), then gives the long name and the
// short form: the rank letter plus the suit's upper-cased first letter. Example: 14 gives suit 1
// and rank 0, so "ace_of_clubs", "AC" and, for an ace, "1_of_clubs".
QStringList PlayingNames(int number) {
    const int suit = (number - 1) / int(std::size(kPlayingRanks));
    const int rank = (number - 1) % int(std::size(kPlayingRanks));
    const QLatin1String suitName(kPlayingSuits[suit]);
    const QChar suitLetter = QChar(suitName.at(0)).toUpper();
    QStringList names{QStringLiteral("%1_of_%2").arg(QLatin1String(kPlayingRanks[rank]), suitName),
                      QLatin1String(kPlayingShortRanks[rank]) + suitLetter};
    if (rank == 0)
        names.append(QStringLiteral("1_of_%1").arg(suitName));
    return names;
}

} // namespace

// The range check comes first, so the helpers index their tables without checks of their own; any
// folder other than the three named gets no names.
QStringList EnglishCardNames(const TDeck& deck, int number) {
    if (number < 1 || number > deck.CardCount())
        return {};
    if (deck.Folder == u"len") {
        QStringList names{QLatin1String(kLenormand[number - 1])};
        for (const TAlias& alias : kLenormandAliases)
            if (alias.Number == number)
                names.append(QLatin1String(alias.Name));
        return names;
    }
    if (deck.Folder == u"tar")
        return TarotNames(number);
    if (deck.Folder == u"spk")
        return PlayingNames(number);
    return {};
}

QStringList BackWords(const TDeck& deck) {
    QStringList words{QStringLiteral("00"), QStringLiteral("back"), QStringLiteral("achterkant"),
                      QStringLiteral("rug")};
    if (NumbersNameCards(deck))
        words.append(QStringLiteral("0"));
    return words;
}

// Tarot is the only folder that gives false; every other folder, including one that has no deck,
// gives true.
bool NumbersNameCards(const TDeck& deck) {
    return deck.Folder != u"tar";
}
