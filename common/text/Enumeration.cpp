/*
 * Joins names the way a sentence lists them, with commas and a last join.
 */
#include "common/text/Enumeration.h"

QString Enumerated(const QStringList& items, QStringView lastJoin) {
    if (items.size() < 2)
        return items.join(QString());
    // For A, B, C with " en ", every item but the last gives "A, B", and then " en C" is added.
    QString sentence = items.first(items.size() - 1).join(QStringLiteral(", "));
    sentence += lastJoin;
    sentence += items.constLast();
    return sentence;
}
