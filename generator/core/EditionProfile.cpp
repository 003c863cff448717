/*
 * Looks up an edition's kind items by kind or command-line name; the first match wins. Also turns
 * a '|'-separated filter text into the list Qt's file dialogs take.
 */
#include "EditionProfile.h"

const TKindItem* TEditionProfile::Item(TCodeKind kind) const {
    for (const TKindItem& item : KindItems)
        if (item.Kind == kind)
            return &item;
    return nullptr;
}

const TKindItem* TEditionProfile::ItemByCliName(const QString& name) const {
    for (const TKindItem& item : KindItems)
        if (item.CliName == name)
            return &item;
    return nullptr;
}

int TEditionProfile::IndexOf(TCodeKind kind) const {
    for (size_t i = 0; i < KindItems.size(); ++i)
        if (KindItems[i].Kind == kind)
            return int(i);
    return -1;
}

QStringList DialogFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList result;
    // The text alternates title and pattern, so a trailing title without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString title = parts[i].trimmed();
        // Qt reads the patterns from the parentheses of the title; add them where the title lacks them.
        result.append(title.contains(u'(') ? title : QStringLiteral("%1 (%2)").arg(title, parts[i + 1]));
    }
    return result;
}
