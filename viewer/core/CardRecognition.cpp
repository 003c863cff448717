#include "viewer/core/CardRecognition.h"

#include "decks/CardWords.h"

#include <QRegularExpression>

#include <map>

namespace {

// The name reduced to what counts: lower case, accents dropped, letters and digits only.
QString Folded(QStringView name) {
    QString folded;
    for (const QChar c : name.toString().normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber())
            folded += c.toLower();
    return folded;
}

// The name without a leading article or Roman numeral of the tarot's trumps: "XIII De Dood" -> "Dood".
QStringList ShortForms(const QString& name) {
    static const QRegularExpression numeral(QStringLiteral("^(?:[0-9]+\\)?|[IVXLC]+)\\s+"));
    static const QRegularExpression article(QStringLiteral("^(?:The|De|Het)\\s+"));
    QStringList forms{name};
    QString rest = name;
    rest.remove(numeral);
    forms.append(rest);
    rest.remove(article);
    forms.append(rest);
    return forms;
}

// Every folded name of every card of a deck, to its card; a name that two cards share names neither.
class TDeckNames {
public:
    explicit TDeckNames(const TDeck& deck) {
        for (int number = 1; number <= deck.CardCount(); ++number) {
            for (const QString& form : ShortForms(deck.CardName(number)))
                Add(form, number);
            for (const QString& english : EnglishCardNames(deck, number))
                for (const QString& form : ShortForms(english))
                    Add(form, number);
        }
        for (const QString& word : BackWords(deck))
            Add(word, 0);
    }

    int CardOf(const QString& folded) const {
        const auto found = m_cards.find(folded);
        return found == m_cards.end() ? kNoCard : found->second;
    }

private:
    void Add(const QString& name, int number) {
        const QString folded = Folded(name);
        if (folded.isEmpty())
            return;
        const auto [place, added] = m_cards.emplace(folded, number);
        if (!added && place->second != number)
            place->second = kNoCard;
    }

    std::map<QString, int> m_cards;
};

// The file's name without its folder and suffix.
QStringView Stem(QStringView fileName) {
    const qsizetype slash = fileName.lastIndexOf(u'/');
    QStringView name = fileName.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

int CardNamedBy(const TDeck& deck, const TDeckNames& names, QStringView fileName) {
    const QString folded = Folded(Stem(fileName));
    if (const int card = names.CardOf(folded); card != kNoCard)
        return card;
    // A number, maybe after "kaart" or "card", maybe before the card's name.
    static const QRegularExpression numbered(QStringLiteral("^(?:kaart|card|nr)?([0-9]{1,3})(\\D.*)?$"));
    const QRegularExpressionMatch match = numbered.match(folded);
    if (!match.hasMatch())
        return kNoCard;
    const int number = match.captured(1).toInt();
    const QString rest = match.captured(2);
    if (!rest.isEmpty()) {
        const int named = names.CardOf(rest);
        if (named == kNoCard)
            return kNoCard;
        // A tarot's number follows one of many orders; the name decides. Elsewhere both must agree.
        return !NumbersNameCards(deck) || named == number ? named : kNoCard;
    }
    if (!NumbersNameCards(deck) || number > deck.CardCount())
        return kNoCard;
    return number;
}

} // namespace

int RecognisedCard(const TDeck& deck, QStringView fileName) {
    return CardNamedBy(deck, TDeckNames(deck), fileName);
}

QList<int> TCardFiles::MissingCards(const TDeck& deck) const {
    QList<int> missing;
    for (int number = 1; number <= deck.CardCount(); ++number)
        if (!Files.contains(number))
            missing.append(number);
    return missing;
}

TCardFiles RecogniseCardFiles(const TDeck& deck, const QStringList& fileNames) {
    TCardFiles result;
    const TDeckNames names(deck);
    QMap<int, QStringList> claims;
    for (const QString& fileName : fileNames) {
        const int card = CardNamedBy(deck, names, fileName);
        if (card == kNoCard)
            result.Unrecognised.append(fileName);
        else
            claims[card].append(fileName);
    }
    for (auto claim = claims.cbegin(); claim != claims.cend(); ++claim) {
        if (claim.value().size() == 1)
            result.Files.insert(claim.key(), claim.value().constFirst());
        else
            result.Contested.insert(claim.key(), claim.value());
    }
    return result;
}

QString CardLabel(const TDeck& deck, int number) {
    if (number == 0)
        return QStringLiteral("00 (achterkant)");
    // The Lenormand names carry their number already: "25) Ring".
    const QString name = deck.CardName(number);
    const QString prefix = QString::number(number) + u')';
    return name.startsWith(prefix) ? name : prefix + u' ' + name;
}
