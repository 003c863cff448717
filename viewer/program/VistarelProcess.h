#pragma once
// What every start of Vistarel that draws pages sets up in its process, the window's and the export's
// without a window alike.

#include <QString>

class QApplication;

// Turns Qt WebEngine's Chromium sandbox off when the program runs as root, where it cannot run; for
// any other user it stays on. Must run before the application object is created.
void TurnOffSandboxForRoot();

// Before the application object: the sandbox for root and the display's own process settings.
void PrepareVistarelProcess();

// On the application object: the program's name, by which its data folder and settings are found, its
// version, and its texts' language (common/desktop/Translations.h).
void SetUpVistarelApplication(QApplication& app);

// The demo deck that came with the program, beside it or where it is installed.
QString VistarelDemoDeck();
