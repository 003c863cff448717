#include "YearOverview.h"

#include "CommonKinds.h"

namespace {
TRowTemplate MonthRow(const char* left, const char* right) {
    return {QStringLiteral("<tr><td>") + QLatin1String(left), TRowPiece::AstroCells,
            QStringLiteral("<td>") + QLatin1String(right) + QStringLiteral("</td></tr>\r\n")};
}
} // namespace

TTableKind YearOverviewKind() {
    return {TCodeKind::ckYearOverview,
            kBorderedTable,
            {
                MonthRow("Jan", "Dec"),
                MonthRow("Feb", "Nov"),
                MonthRow("Mrt", "Okt"),
                {kBlankRow + kCrLf, TRowPiece::None, QString()},
                MonthRow("Apr", "Sep"),
                MonthRow("Mei", "Aug"),
                MonthRow("Jun", "Jul"),
            }};
}
