/*
 * Reads a filter text of titles and pattern lists taking turns between "|", with patterns
 * separated by ";". It renders that text as Qt's "Title (patterns)" name filters, finds which
 * entry a dialog reported as chosen, and from that entry derives a suffix for a typed file name.
 */
#include "common/text/DialogFilters.h"

QList<TDialogFilter> ParseDialogFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QList<TDialogFilter> filters;
    // Taken two at a time; a title left without patterns is dropped. Example:
    // "PNG|*.png;*.PNG|Alle|*" gives PNG with two patterns and Alle with one.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append({parts[i], parts[i + 1].split(u';', Qt::SkipEmptyParts)});
    return filters;
}

QStringList QtNameFilters(const QString& filter) {
    QStringList result;
    for (const TDialogFilter& entry : ParseDialogFilters(filter))
        result.append(entry.Title + QStringLiteral(" (") + entry.Patterns.join(u' ') + u')');
    return result;
}

QStringList TitledNameFilters(const QString& filter) {
    QStringList result;
    for (const TDialogFilter& entry : ParseDialogFilters(filter)) {
        const QString title = entry.Title.trimmed();
        // A title that already shows something in brackets is used as it stands.
        result.append(title.contains(u'(') ? title
                                           : title + QStringLiteral(" (") + entry.Patterns.join(u' ') + u')');
    }
    return result;
}

qsizetype ChosenFilterIndex(const QString& filter, const QString& chosen) {
    const QList<TDialogFilter> filters = ParseDialogFilters(filter);
    const QStringList qtFilters = QtNameFilters(filter);
    const QStringList titledFilters = TitledNameFilters(filter);
    // The dialog may report the Qt form, the titled form or just the title; the first entry that
    // matches any of them wins.
    for (qsizetype i = 0; i < filters.size(); ++i)
        if (chosen == qtFilters[i] || chosen == titledFilters[i] ||
            chosen.simplified() == filters[i].Title.simplified())
            return i;
    return -1;
}

TDialogFilter ChosenFilter(const QString& filter, const QString& chosen) {
    // An index of -1 gives a default filter with no patterns, and so no suffix.
    return ParseDialogFilters(filter).value(ChosenFilterIndex(filter, chosen));
}

QString FilterSuffix(const TDialogFilter& filter) {
    if (filter.Patterns.isEmpty())
        return {};
    const QString pattern = filter.Patterns.constFirst().trimmed();
    // Only a plain "*.ext" yields a suffix; "*.tar.gz" and "*.pn?" yield none.
    if (!pattern.startsWith(QStringLiteral("*.")))
        return {};
    const QString suffix = pattern.mid(2);
    for (const QChar c : suffix)
        if (c == u'*' || c == u'?' || c == u'[' || c == u'.' || c.isSpace())
            return {};
    return suffix;
}

QString SaveSuffix(const TDialogFilter& chosen, const QString& fallbackSuffix) {
    const QString suffix = FilterSuffix(chosen);
    return suffix.isEmpty() ? fallbackSuffix : suffix;
}

QString SavedFileName(const QString& typedName, const TDialogFilter& chosen, const QString& fallbackSuffix) {
    // The name's own part, after the last folder separator; a dot in it is a suffix of its own,
    // as Qt's file dialog counts it.
    const QString ownName = typedName.mid(typedName.lastIndexOf(u'/') + 1);
    // Example: "map" gets ".png" when a PNG filter is chosen, while "map.v2" and "maps/" stay as
    // typed.
    if (ownName.isEmpty() || ownName.contains(u'.'))
        return typedName;
    const QString suffix = SaveSuffix(chosen, fallbackSuffix);
    return suffix.isEmpty() ? typedName : typedName + u'.' + suffix;
}
