/*
 * Serves the edition list that the build generates, built once on the first call, with lookups
 * that return a pointer into that list, valid for the program's lifetime, or nullptr.
 */
#include "decks/EditionList.h"

#include "common/text/Enumeration.h"

const QList<TEditionEntry>& Editions() {
    static const QList<TEditionEntry> editions = {
#include "editions/EditionList.inc"
    };
    return editions;
}

const TEditionEntry* EditionOfProgram(QStringView program) {
    for (const TEditionEntry& edition : Editions())
        if (edition.Program == program)
            return &edition;
    return nullptr;
}

const TEditionEntry* EditionOfDemo(QStringView kind) {
    // An empty kind never matches, so editions without a demo cannot be found through it.
    for (const TEditionEntry& edition : Editions())
        if (!kind.isEmpty() && edition.DemoKind == kind)
            return &edition;
    return nullptr;
}

QString EditionProgramsText(QStringView lastJoin) {
    QStringList programs;
    for (const TEditionEntry& edition : Editions())
        programs.append(edition.Program);
    return Enumerated(programs, lastJoin);
}
