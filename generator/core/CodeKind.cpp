/*
 * Maps code kinds to their command-line names and back through one fixed table of eleven pairs.
 * Both lookups search it linearly.
 */
#include "CodeKind.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<TCodeKind, const char*>, 11> kNames = {{
    {TCodeKind::ckCardsNames, "cards-names"},
    {TCodeKind::ckPyramidNames, "pyramid-names"},
    {TCodeKind::ckCardsTable, "cards-table"},
    {TCodeKind::ckHouseChart32, "house-chart-32"},
    {TCodeKind::ckHouseChart36, "house-chart-36"},
    {TCodeKind::ckTwelveHouses, "twelve-houses"},
    {TCodeKind::ckGrandTableau, "grand-tableau"},
    {TCodeKind::ckGrandTableauHouses, "grand-tableau-houses"},
    {TCodeKind::ckHoroscopeCircle, "horoscope-circle"},
    {TCodeKind::ckAstroHoroscope, "astro-horoscope"},
    {TCodeKind::ckYearOverview, "year-overview"},
}};
} // namespace

QString CodeKindName(TCodeKind kind) {
    // The first pair whose kind matches gives the name. A kind missing from the table gives an
    // empty string.
    for (const auto& [k, name] : kNames)
        if (k == kind)
            return QString::fromLatin1(name);
    return {};
}

std::optional<TCodeKind> CodeKindFromName(const QString& name) {
    // The match is exact and case-sensitive against the Latin-1 names. An unknown name gives
    // nullopt.
    for (const auto& [k, n] : kNames)
        if (name == QLatin1String(n))
            return k;
    return std::nullopt;
}
