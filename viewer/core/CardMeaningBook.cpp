/*
 * Parses a deck's meanings file line by line into upright and reversed meanings by card number,
 * with one error for each unusable line. It writes the registry's meanings out in the same form,
 * and answers a card's meaning from the user's file first and the registry second. ReadOwnMeanings
 * feeds TCardMeaningBook::SetOwn, whose map is keyed by the deck's folder.
 */
#include "viewer/core/CardMeaningBook.h"

#include "decks/CardMeanings.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// "13", "13r" and "13 r": the card and whether it lies reversed; nothing for any other form.
bool ReadCardKey(const QString& key, int& number, bool& reversed) {
    QString digits = key;
    // Only a lower-case "r" marks reversal: "13R" keeps its "R" and fails the digit check. For "13
    // r", chopping gives "13 ", trimming gives "13", and the result is number 13, reversed.
    reversed = digits.endsWith(u'r');
    if (reversed)
        digits = digits.chopped(1).trimmed();
    // At most three digits, so "0001" fails; the caller checks whether the number lies inside the
    // deck.
    if (digits.isEmpty() || digits.size() > 3)
        return false;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return false;
    number = digits.toInt();
    return true;
}

} // namespace

QString OwnMeaningsFile(const TDeck& deck) {
    return deck.Folder + QStringLiteral("/betekenissen.txt");
}

TOwnMeanings ReadOwnMeanings(const QString& text, int cardCount) {
    TOwnMeanings own;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // Everything from "#" on is dropped, so a meaning itself cannot contain "#".
        if (const qsizetype hash = line.indexOf(u'#'); hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // Numbers count from 1 and include blank and comment lines, so they match the file as an
        // editor shows it.
        const int lineNumber = int(i + 1);
        const qsizetype equals = line.indexOf(u'=');
        int number = 0;
        bool reversed = false;
        const QString meaning = equals < 0 ? QString() : line.mid(equals + 1).trimmed();
        // A line without "=", with nothing after it, or with a key other than digits and an
        // optional "r" gets the same message.
        if (equals < 0 || meaning.isEmpty() || !ReadCardKey(line.left(equals).trimmed(), number, reversed)) {
            own.Errors.append({lineNumber, QCoreApplication::translate(
                                               "CardMeaningBook", "regel %1 is geen \"nummer = betekenis\"")
                                               .arg(lineNumber)});
            continue;
        }
        if (number < 1 || number > cardCount) {
            own.Errors.append({lineNumber, QCoreApplication::translate(
                                               "CardMeaningBook", "regel %1: kaart %2 bestaat niet (1-%3)")
                                               .arg(lineNumber)
                                               .arg(number)
                                               .arg(cardCount)});
            continue;
        }
        (reversed ? own.Reversed : own.Upright).insert(number, meaning);
    }
    return own;
}

QString OwnMeaningsFileText(const TDeck& deck) {
    QString text =
        QStringLiteral("# Betekenissen van de kaarten: nummer = betekenis, nummer r = omgekeerd.\n");
    const QList<TCardMeaning>& meanings = CardMeanings(deck.Folder);
    // Card numbers are the list's positions plus one; an upright line is written for each card,
    // and a reversed line only where the registry has a reversed meaning.
    for (qsizetype i = 0; i < meanings.size(); ++i)
        text += QStringLiteral("%1 = %2\n").arg(i + 1).arg(meanings.at(i).Upright);
    for (qsizetype i = 0; i < meanings.size(); ++i)
        if (!meanings.at(i).Reversed.isEmpty())
            text += QStringLiteral("%1 r = %2\n").arg(i + 1).arg(meanings.at(i).Reversed);
    return text;
}

void TCardMeaningBook::SetOwn(const QString& folder, const TOwnMeanings& own) {
    m_own.insert(folder, own);
}

QString TCardMeaningBook::Meaning(const TDeck& deck, int number, bool reversed) const {
    // Decks without an own file skip straight to the registry.
    if (const auto own = m_own.constFind(deck.Folder); own != m_own.constEnd()) {
        if (reversed && own->Reversed.contains(number))
            return own->Reversed.value(number);
        // A reversed card without its own reversed meaning takes the user's upright meaning only
        // when the registry has no reversed meaning for it either; otherwise the registry's
        // reversed meaning is used. The index is number - 1 because the list counts from 0, and
        // value() gives an empty meaning out of range.
        if (!reversed || CardMeanings(deck.Folder).value(number - 1).Reversed.isEmpty())
            if (own->Upright.contains(number))
                return own->Upright.value(number);
    }
    return CardMeaning(deck, number, reversed);
}
