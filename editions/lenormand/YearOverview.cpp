/*
 * Defines the year overview kind. MonthRow makes one table row with a month before the astro cells
 * and its counterpart month after them. YearOverviewItem stacks six such rows into a bordered
 * table, with a blank row in the middle. It then ties in the cross-pattern preset and its
 * question.
 */
#include "editions/lenormand/YearOverview.h"

#include "generator/core/CommonKinds.h"

namespace {
TRowTemplate MonthRow(const char* left, const char* right) {
    return {QStringLiteral("<tr><td>") + QLatin1String(left), &kAstroCells,
            QStringLiteral("<td>") + QLatin1String(right) + QStringLiteral("</td></tr>\r\n")};
}
} // namespace

// QT_TRANSLATE_NOOP only marks the text for translation; the stored value stays the Dutch literal,
// with each sentence ending in a \r.
const QString kYearQuestion =
    QStringLiteral(QT_TRANSLATE_NOOP("TWindowProfile", "Cellen wissen en voorbeeldpatroon maken?\r"
                                                       "Vul de kaartnummers in op de groene cellen.\r"
                                                       "Begin bovenaan met 3 kaarten voor Januari.\r"
                                                       "Vul de rest naar beneden in een cirkel in.\r"
                                                       "Laat de blauwgekleurde cellen op 0 staan.\r"));

TKindItem YearOverviewItem(const QString& text, const QString& title) {
    // The left column runs Jan to Jun downward and the right column Dec to Jul, so the months go
    // round the table. The blank row has no cells and no suffix, and it splits the year after Mrt
    // and Okt.
    TTableKind months{kBorderedTable,
                      {
                          MonthRow("Jan", "Dec"),
                          MonthRow("Feb", "Nov"),
                          MonthRow("Mrt", "Okt"),
                          {kBlankRow + kCrLf, nullptr, QString()},
                          MonthRow("Apr", "Sep"),
                          MonthRow("Mei", "Aug"),
                          MonthRow("Jun", "Jul"),
                      }};
    return {.Text = text,
            .Kind = kYearOverview,
            .Title = title,
            .Table = std::move(months),
            .Preset = {kYearQuestion, &CrossPattern()}};
}
