/*
 * Assembles an edition's help text as a list of lines: shared lines in a fixed order, with the
 * edition's own lines and extras inserted. QT_TRANSLATE_NOOP only marks the Dutch lines for the
 * TFormHelp translation context; the list holds the source text.
 */
#include "generator/core/HelpLines.h"

QStringList EditionHelpLines(const QString& folderLine, const QStringList& own, const QStringList& extras,
                             const QString& caption) {
    QStringList lines = {
        folderLine,
        QStringLiteral(QT_TRANSLATE_NOOP(
            "TFormHelp", "  De 00.jpg is de kaartachterkant + 00.gif een transparante kaart.")),
        QStringLiteral(
            QT_TRANSLATE_NOOP("TFormHelp", "  De 0-waarden worden vervangen door de kaartachterkant")),
    };
    // The edition's own kind lines go right after the shared card-back lines.
    lines += own;
    lines += {
        QStringLiteral(
            QT_TRANSLATE_NOOP("TFormHelp", "  Kopieer met de Kopieerknop de code naar het geheugen en plak")),
        QStringLiteral(
            QT_TRANSLATE_NOOP("TFormHelp", "  de code vervolgens in de doellocatie met de toetsen Ctrl+V.")),
        QStringLiteral(
            QT_TRANSLATE_NOOP("TFormHelp", "  Verder kun je de basic code als htm tekstbestand opslaan.")),
    };
    // Extras come after the copy-and-save lines and before the closing lines.
    lines += extras;
    lines += {
        QStringLiteral(QT_TRANSLATE_NOOP("TFormHelp", "  - Toets Esc = Sluiten.")),
        QStringLiteral(
            QT_TRANSLATE_NOOP("TFormHelp", "  * Met mijn Vistarel programma kan het resultaat snel bekeken")),
        QStringLiteral(
            QT_TRANSLATE_NOOP("TFormHelp", "    worden en zijn er nog meer mogelijkheden voor bewerkingen.")),
        QStringLiteral("  (") + caption + QStringLiteral(" / 18.11.2023)"),
    };
    return lines;
}
