#pragma once
// Qt's own texts in the viewer in Dutch, like everything else in it: the file dialogs, the buttons of
// the message boxes, and the words of the display and its engine.

#include <QStringList>

class QCoreApplication;

// Installs Qt's Dutch catalogues on the application and makes Dutch the default locale, which the
// display's engine takes for its own texts. Runs before the first display is made. Returns the
// catalogues that were found (Debian's qt6-translations-l10n holds them).
QStringList UseDutchTexts(QCoreApplication& app);
