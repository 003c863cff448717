#pragma once
// Qt's own texts in a generator window (the buttons of a message box, the file dialog, the edit
// menu of a cell) in Dutch, the language of the window itself, from the translations that come with
// Qt (Debian: qt6-translations-l10n). They are Dutch whatever the desktop's language, as the
// window's own texts are.

// Installs the translations into the running application. Returns false when they are not
// installed on this system; Qt's texts then stay English.
bool InstallQtDutch();
