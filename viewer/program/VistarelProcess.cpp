/*
 * Sets up a Vistarel process in two stages: PrepareVistarelProcess must run before the application
 * object exists and SetUpVistarelApplication runs on it afterwards, while VistarelDemoDeck finds
 * the bundled deck from the program folder.
 */
#include "viewer/program/VistarelProcess.h"

#include "common/desktop/ProgramFolder.h"
#include "common/desktop/Translations.h"
#include "viewer/core/VistarelVersion.h"
#include "viewer/display/DisplayView.h"
#include "viewer/program/VistarelOptions.h"

#include <QApplication>

#include <unistd.h>

void TurnOffSandboxForRoot() {
    // A variable the user already set, whatever its value, is left alone; only root without one
    // gets it set.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void PrepareVistarelProcess() {
    TurnOffSandboxForRoot();
    TDisplayView::PrepareProcess();
}

void SetUpVistarelApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Vistarel"));
    QApplication::setApplicationVersion(QLatin1String(kVistarelVersion));
    InstallTranslations(app, TQtTexts::BaseAndWebEngine);
}

QString VistarelDemoDeck() {
    return DemoDeckFolder(ProgramFolder());
}
