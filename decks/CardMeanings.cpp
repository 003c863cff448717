/*
 * Holds Dutch meanings for three card decks in static tables of UTF-8 literals and serves them by
 * the deck's folder code. CardMeanings turns a table into a QList of TCardMeaning once, on its
 * first call, and returns a reference to that list. CardMeaning picks the entry for a card number
 * counted from 1 and chooses its reversed or upright text. Two of the decks have upright meanings
 * alone; only the tarot table pairs each card with a reversed meaning.
 */
#include "decks/CardMeanings.h"

#include <utility>

namespace {

// The 36 entries are in card order, so card k reads entry k - 1 and card 36 reads the last one.
const char* const kLenormand[] = {
    "nieuws, bezoek, snelheid",
    "klein geluk, kans",
    "reis, verlangen, handel",
    "thuis, gezin, geborgenheid",
    "gezondheid, groei, wortels",
    "onzekerheid, verwarring, twijfel",
    "list, omweg, rivale",
    "einde, afsluiting, ziekte",
    "geschenk, vreugde, uitnodiging",
    "plotselinge beslissing, snijden",
    "ruzie, discussie, herhaling",
    "gepraat, zenuwen, kort gesprek",
    "nieuw begin, onschuld",
    "sluwheid, werk, voorzichtigheid",
    "kracht, macht, financiën",
    "hoop, inspiratie, richting",
    "verandering, verhuizing",
    "vriendschap, trouwe vriend",
    "instanties, eenzaamheid, afstand",
    "gezelschap, openbaarheid, feest",
    "hindernis, vertraging",
    "keuze, tweesprong",
    "verlies, zorgen, slijtage",
    "liefde, genegenheid",
    "trouw, verbintenis",
    "geheim, kennis, studie",
    "bericht, document",
    "de vraagsteller, een man",
    "de vraagstelster, een vrouw",
    "rust, rijpheid, harmonie",
    "succes, energie, warmte",
    "erkenning, gevoelens, roem",
    "oplossing, zekerheid",
    "geld, zaken, overvloed",
    "stabiliteit, werk, houvast",
    "last, lot, beproeving",
};

// The 52 entries are read the same way, so this table alone decides how many numbers the
// playing-card deck answers; 53 and above give an empty text.
const char* const kPlaying[] = {
    "liefde, thuis, nieuw gevoel",
    "partnerschap, wederzijdse liefde",
    "vreugde, feest, vriendschap",
    "rust, verlangen naar verandering",
    "jaloezie, wankel gevoel",
    "oude liefde, nostalgie",
    "valse hoop, dromerij",
    "bezoek, uitnodiging, warmte",
    "wens vervuld",
    "geluk in het gezin",
    "jonge vriend, verliefdheid",
    "liefdevolle vrouw, moederlijkheid",
    "warme man, goede raad",
    "succes, nieuwe onderneming",
    "samenwerking, steun bij werk",
    "tweede kans, voorspoed",
    "tegenvaller, wantrouwen",
    "nieuwe vrienden, netwerk",
    "zakelijk succes, hulp",
    "kleine zorgen, uitstel",
    "tegenwerking, drukte",
    "koppigheid, onverwacht geld",
    "reis, grote meevaller",
    "ijverige jongeman, betrouwbaar",
    "zelfstandige vrouw, charme",
    "edelmoedige man, beschermer",
    "bericht over geld",
    "liefdesbrief, zakelijke afspraak",
    "juridische zaak, papieren",
    "erfenis, financiële verbetering",
    "voorspoed, goede zaken",
    "ruzie over geld",
    "speculatie, kritiek",
    "kort reisje, late liefde",
    "verrassing met geld",
    "verandering, reis, rijkdom",
    "onbetrouwbare bode, nieuws",
    "flirterige vrouw, praatgraag",
    "zakenman, koppige man",
    "tegenslag, einde, transformatie",
    "scheiding, moeilijke keuze",
    "verdriet, breuk, ontrouw",
    "ziekte, rust nemen",
    "angst, ergernis, strijd",
    "langzame verbetering",
    "kleine verliezen, advies",
    "teleurstelling, slecht nieuws",
    "pech, zorgen, onrust",
    "zware last, ongeluk",
    "lastige jongere, afgunst",
    "weduwe, scherpe vrouw",
    "strenge man, autoriteit",
};

// Upright, then reversed.
const std::pair<const char*, const char*> kTarot[] = {
    {"wilskracht, vaardigheid, begin", "manipulatie, onbenut talent"},
    {"intuïtie, geheime kennis", "verborgen motieven, afgesloten"},
    {"vruchtbaarheid, overvloed, zorg", "afhankelijkheid, creatieve blokkade"},
    {"gezag, structuur, orde", "starheid, overheersing"},
    {"traditie, geloof, leraar", "rebellie, nieuwe wegen"},
    {"liefde, keuze, harmonie", "onbalans, verkeerde keuze"},
    {"overwinning, doorzetten", "richtingloos, gebrek aan controle"},
    {"moed, innerlijke kracht, geduld", "twijfel aan jezelf, zwakte"},
    {"bezinning, eenzaamheid, wijsheid", "isolement, terugtrekken"},
    {"keerpunt, lot, kringloop", "pech, weerstand tegen verandering"},
    {"eerlijkheid, waarheid, oorzaak en gevolg", "oneerlijkheid, ontlopen verantwoordelijkheid"},
    {"overgave, ander perspectief", "uitstel, nutteloos offer"},
    {"einde, transformatie, nieuw begin", "vastklampen, angst voor verandering"},
    {"evenwicht, geduld, matigheid", "overdaad, onevenwicht"},
    {"verslaving, gebondenheid, verleiding", "bevrijding, losmaken"},
    {"omwenteling, plotse ommekeer", "ramp afgewend, uitgestelde crisis"},
    {"hoop, heling, vertrouwen", "wanhoop, ontmoediging"},
    {"illusie, angst, onderbewuste", "verwarring klaart op"},
    {"vreugde, succes, vitaliteit", "tijdelijke somberheid, overmoed"},
    {"wedergeboorte, innerlijke roep", "zelfkritiek, twijfel"},
    {"voltooiing, vervulling, heelheid", "onafgemaakt, gemiste afsluiting"},
    {"nieuw avontuur, spontaniteit, onschuld", "roekeloosheid, naïviteit"},
    {"nieuwe liefde, emotionele vervulling", "geblokkeerde gevoelens, leegte"},
    {"verbondenheid, partnerschap", "verbroken band, disharmonie"},
    {"vriendschap, viering", "roddel, te veel feesten"},
    {"apathie, gemiste kans", "nieuwe interesse, ontwaken"},
    {"verlies, spijt, rouw", "aanvaarding, verder gaan"},
    {"herinneringen, jeugd, nostalgie", "vastzitten in het verleden"},
    {"dagdromen, vele keuzes", "helderheid, realistische keuze"},
    {"vertrek, zoeken naar meer", "angst om los te laten"},
    {"wens vervuld, tevredenheid", "zelfgenoegzaamheid, onvervulde wens"},
    {"gezinsgeluk, harmonie thuis", "ruzie thuis, verstoorde harmonie"},
    {"gevoelig bericht, creatieve opening", "emotionele onrijpheid"},
    {"romantisch aanbod, charme", "humeurig, onrealistische verwachtingen"},
    {"medeleven, intuïtieve zorg", "emotionele afhankelijkheid"},
    {"emotionele rust, diplomatie", "manipulatie van gevoelens"},
    {"inspiratie, nieuw initiatief", "uitstel, gebrek aan vuur"},
    {"planning, toekomstvisie", "angst voor het onbekende"},
    {"uitbreiding, vooruitzien", "tegenvallende resultaten"},
    {"viering, thuiskomst, stabiliteit", "onrust thuis, gebrek aan steun"},
    {"strijd, competitie", "conflict vermijden"},
    {"erkenning, triomf", "ijdelheid, gebrek aan erkenning"},
    {"verdediging, standhouden", "opgeven, overweldigd"},
    {"snelle vooruitgang, beweging", "vertraging, frustratie"},
    {"veerkracht, volharding", "uitputting, wantrouwen"},
    {"zware last, overbelasting", "lasten afwerpen"},
    {"enthousiasme, ontdekking", "ongeduld, valse start"},
    {"avontuur, actie, hartstocht", "onbezonnenheid, haast"},
    {"zelfvertrouwen, warmte, vastberadenheid", "jaloezie, onzekerheid"},
    {"leiderschap, visie, ondernemerschap", "dwingend, impulsief"},
    {"nieuwe financiële kans", "gemiste kans, slecht plan"},
    {"balans, jongleren", "overbelast, financiële chaos"},
    {"vakmanschap, samenwerking", "slordig werk, slechte samenwerking"},
    {"zuinigheid, vasthouden", "hebzucht, gierigheid"},
    {"armoede, uitsluiting", "herstel, hulp vinden"},
    {"vrijgevigheid, delen", "schulden, ongelijkheid"},
    {"geduld, investering", "ongeduld, slechte oogst"},
    {"vlijt, leren, toewijding", "perfectionisme, gebrek aan focus"},
    {"zelfstandigheid, luxe", "overwerkt, schijnrijkdom"},
    {"rijkdom, erfenis, familie", "familieruzie, financieel verlies"},
    {"studie, nieuw doel", "luiheid, uitstelgedrag"},
    {"betrouwbaarheid, hard werk", "sleur, verveling"},
    {"zorgzaamheid, praktisch, gezellig huis", "verwaarlozing, werk boven gezin"},
    {"welvaart, zekerheid, zakelijk succes", "materialisme, koppigheid"},
    {"helderheid, doorbraak", "verwarring, chaos"},
    {"besluiteloosheid, patstelling", "informatie-overvloed, besluit genomen"},
    {"liefdesverdriet, pijn", "herstel van verdriet"},
    {"rust, herstel, bezinning", "rusteloosheid, opgebrand"},
    {"conflict, winnen tegen elke prijs", "verzoening, spijt na ruzie"},
    {"overgang, verder trekken", "vastzitten, onafgemaakte zaken"},
    {"bedrog, sluwheid", "bekentenis, geweten"},
    {"gevangen gevoel, beperking", "zelfbevrijding, nieuw inzicht"},
    {"angst, slapeloosheid, zorgen", "hoop, angst loslaten"},
    {"bodem bereikt, pijnlijk einde", "herstel, ergste voorbij"},
    {"nieuwsgierigheid, waakzaamheid", "roddelen, achterdocht"},
    {"ambitie, snelheid, vastberaden actie", "roekeloze haast, agressie"},
    {"onafhankelijkheid, scherp oordeel", "bitterheid, kilte"},
    {"verstand, autoriteit, waarheid", "machtsmisbruik, manipulatie"},
};

// The array size N comes from the table by template deduction, so adding or removing an entry
// needs no count elsewhere. Each entry becomes a TCardMeaning with an empty reversed text.
// fromUtf8 reads each literal's bytes as UTF-8, which entries with accented letters such as
// "financiën" rely on.
template <size_t N> QList<TCardMeaning> Upright(const char* const (&meanings)[N]) {
    QList<TCardMeaning> list;
    for (const char* meaning : meanings)
        list.append({QString::fromUtf8(meaning), {}});
    return list;
}

// Builds the 78 tarot entries from the pairs in kTarot, upright first and reversed second, both
// read as UTF-8. Every pair in that table has a non-empty reversed text, so a reversed tarot card
// always gets a meaning of its own.
QList<TCardMeaning> Tarot() {
    QList<TCardMeaning> list;
    for (const auto& [upright, reversed] : kTarot)
        list.append({QString::fromUtf8(upright), QString::fromUtf8(reversed)});
    return list;
}

} // namespace

// Function-local statics are built once, on the first call, and C++ makes that first
// initialisation thread-safe; later calls only compare the folder code. The returned reference
// stays valid for the rest of the program, so a caller may keep it.
const QList<TCardMeaning>& CardMeanings(QStringView folder) {
    static const QList<TCardMeaning> lenormand = Upright(kLenormand);
    static const QList<TCardMeaning> playing = Upright(kPlaying);
    static const QList<TCardMeaning> tarot = Tarot();
    static const QList<TCardMeaning> none;
    // Folder codes are compared exactly, case included: "LEN" or "len " falls through to the empty
    // list.
    if (folder == u"len")
        return lenormand;
    if (folder == u"spk")
        return playing;
    if (folder == u"tar")
        return tarot;
    // An unknown folder gets the shared empty list, so every lookup in CardMeaning then fails its
    // range test and gives an empty text.
    return none;
}

QString CardMeaning(const TDeck& deck, int number, bool reversed) {
    const QList<TCardMeaning>& meanings = CardMeanings(deck.Folder);
    // Numbers are 1-based. For "len", 1 gives the first entry and 36 the last; 0, a negative
    // number or 37 gives an empty text rather than an out-of-range read.
    if (number < 1 || number > meanings.size())
        return {};
    const TCardMeaning& meaning = meanings.at(number - 1);
    // The reversed text is used only when it is asked for and present. A reversed Lenormand or
    // playing card has an empty Reversed, so it falls back to its upright meaning, while tarot
    // card 1 reversed returns its second text.
    return reversed && !meaning.Reversed.isEmpty() ? meaning.Reversed : meaning.Upright;
}

// CardMeaning never adds this text. It starts with a blank so that it can follow a card's name or
// meaning directly.
QString ReversedSuffix() {
    return QStringLiteral(" (omgekeerd)");
}
