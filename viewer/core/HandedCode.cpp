/*
 * Checks text that another program hands in before it is shown. Reason tries the refusal grounds
 * in a fixed order and returns the first one that applies. HandedCodeRefusal puts the general
 * message before that reason, or returns an empty text when none applies.
 */
#include "viewer/core/HandedCode.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

bool IsControlCharacter(QChar c) {
    // Below U+0020 only tab, line feed, carriage return and form feed pass, so a zero character or
    // an escape character refuses the text.
    return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f';
}

QString Reason(const QString& code, const QString& folder, qsizetype maxCharacters) {
    // Size is tested first, so an oversized text is not scanned further. The limit is shown in
    // whole megabytes, rounded down: 1572864 characters shows as 1.
    if (code.size() > maxCharacters)
        return QCoreApplication::translate("HandedCode", "De tekst is groter dan %1 MB.")
            .arg(maxCharacters / (1024 * 1024));
    if (code.trimmed().isEmpty())
        return QCoreApplication::translate("HandedCode", "De tekst is leeg.");
    if (std::any_of(code.begin(), code.end(), IsControlCharacter))
        return QCoreApplication::translate(
            "HandedCode", "De tekst bevat tekens die niet in een tekst horen (zoals een nul-teken).");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return QCoreApplication::translate("HandedCode",
                                           "De map van de pagina is geen volledige mapnaam: \"%1\".")
            .arg(folder);
    if (!QFileInfo(folder).isDir())
        return QCoreApplication::translate("HandedCode", "De map van de pagina bestaat niet: %1")
            .arg(QDir::toNativeSeparators(folder));
    return {};
}

} // namespace

QString HandedCodeRefusal(const QString& code, const QString& folder, qsizetype maxCharacters) {
    const QString reason = Reason(code, folder, maxCharacters);
    return reason.isEmpty()
               ? QString()
               : QCoreApplication::translate("HandedCode",
                                             "Vistarel kan de toegestuurde legging niet tonen; het beeld "
                                             "blijft zoals het was.\n\n") +
                     reason;
}
