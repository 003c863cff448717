#pragma once
// The code kinds a generator produces, with their stable command-line names.

#include <QString>

#include <optional>

enum class TCodeKind {
    ckCardsNames,
    ckPyramidNames,
    ckCardsTable,
    ckHoroscopeCircle,
    ckAstroHoroscope,
    ckHouseChart32,
    ckHouseChart36,
    ckTwelveHouses,
    ckGrandTableau,
    ckGrandTableauHouses,
    ckYearOverview,
};

QString CodeKindName(TCodeKind kind);
std::optional<TCodeKind> CodeKindFromName(const QString& name);
