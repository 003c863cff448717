#pragma once
// The file dialogs' filters, written as "Title|*.a;*.b|Title|*.c": pairs of a title and its patterns
// separated by semicolons. Both programs' dialogs read them here, and a save dialog takes the
// suffix of a bare file name from the chosen filter.

#include <QList>
#include <QString>
#include <QStringList>

struct TDialogFilter {
    QString Title;        // as written, spaces included
    QStringList Patterns; // "*.a", "*.b"
};

QList<TDialogFilter> ParseDialogFilters(const QString& filter);

// Qt name filters that keep each title as written and add its patterns in the form Qt reads,
// "Title (*.a *.b)"; a dialog that shows them hides the added patterns.
QStringList QtNameFilters(const QString& filter);

// Qt name filters for titles that name their patterns themselves, "Title (*.a)": such a title is
// shown alone (trimmed); a title without patterns of its own gets them added.
QStringList TitledNameFilters(const QString& filter);

// Which filter a dialog names as chosen: one of the Qt name filters made above, or, where the
// dialog hides the patterns, a title as shown (Qt simplifies its spaces). -1 when none is.
qsizetype ChosenFilterIndex(const QString& filter, const QString& chosen);

// The filter a dialog names as chosen, or an empty one.
TDialogFilter ChosenFilter(const QString& filter, const QString& chosen);

// The suffix a filter gives a bare file name: that of its first pattern "*.x" ("x"), or empty
// when no pattern names one suffix ("*.*", "*").
QString FilterSuffix(const TDialogFilter& filter);

// The suffix a save dialog gives a bare name under the chosen filter: the filter's, else the
// fallback (the dialog's default suffix).
QString SaveSuffix(const TDialogFilter& chosen, const QString& fallbackSuffix);

// The name a save dialog writes: a name typed with a suffix of its own keeps it; a bare name gets
// the save suffix, or stays bare when there is none.
QString SavedFileName(const QString& typedName, const TDialogFilter& chosen, const QString& fallbackSuffix);
