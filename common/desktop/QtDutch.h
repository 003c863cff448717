#pragma once
// Qt's own texts in Dutch, the language of both programs' windows, from the translations that come
// with Qt (Debian: qt6-translations-l10n): the buttons of a message box, the file dialog, the edit
// menu of a field. They are Dutch when the windows' own texts are (common/desktop/Translations.h).

#include <QString>

// Installs Qt's Dutch catalogue `name` ("qtbase", "qtwebengine") into the running application.
// Returns false when it is not installed on this system; its texts then stay English.
bool InstallQtDutchCatalogue(const QString& name);

// The catalogue of Qt's base texts, all that a generator window needs.
bool InstallQtDutch();
