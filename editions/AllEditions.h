#pragma once
// Every edition of the generator with the window profile its program pairs it with, as the
// programs' starts do: for the tools and the tests that show every edition's window.

#include "decks/EditionList.h"

#include <QList>
#include <QString>
#include <QStringView>

class TEdition;
struct TWindowProfile;

struct TEditionProgram {
    QString Program; // the program's name, as in the edition list
    const TEdition& (*Edition)();
    const TWindowProfile& (*Window)();
};

// In the edition list's order.
const QList<TEditionProgram>& EditionPrograms();

// The edition of `program`; nullptr for a name that is not in the list.
const TEditionProgram* EditionProgramNamed(QStringView program);

// The window profile that goes with `edition`. An edition that is not in the list is a fault of
// the caller and stops the program: it never falls back to another edition's window.
const TWindowProfile& WindowProfileOf(const TEdition& edition);
