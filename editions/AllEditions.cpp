/*
 * Pairs each edition program from a build-generated list with the functions that return its
 * edition and its window profile, and looks an entry up by program name or by edition.
 */
#include "editions/AllEditions.h"

#include "generator/core/Edition.h"
#include "generator/ui/WindowProfile.h"

// The editions' headers, as the edition list names them.
#include "editions/AllEditionHeaders.inc"

const QList<TEditionProgram>& EditionPrograms() {
    static const QList<TEditionProgram> programs = {
#include "editions/AllEditions.inc"
    };
    return programs;
}

const TEditionProgram* EditionProgramNamed(QStringView program) {
    for (const TEditionProgram& entry : EditionPrograms())
        if (entry.Program == program)
            return &entry;
    return nullptr;
}

const TWindowProfile& WindowProfileOf(const TEdition& edition) {
    for (const TEditionProgram& entry : EditionPrograms())
        if (&entry.Edition() == &edition)
            return entry.Window();
    qFatal("The edition \"%s\" is not in the edition list", qPrintable(edition.Profile().ApplicationTitle));
}
