#include "decks/EditionList.h"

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
    for (const TEditionEntry& edition : Editions())
        if (!kind.isEmpty() && edition.DemoKind == kind)
            return &edition;
    return nullptr;
}

QString EditionProgramsText(QStringView lastJoin) {
    QString text;
    const QList<TEditionEntry>& editions = Editions();
    for (qsizetype i = 0; i < editions.size(); ++i) {
        if (i > 0)
            text += i + 1 == editions.size() ? lastJoin.toString() : QStringLiteral(", ");
        text += editions[i].Program;
    }
    return text;
}
