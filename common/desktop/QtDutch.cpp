/*
 * Installs one of Qt's own catalogues for Dutch of the Netherlands from Qt's translations folder,
 * looked up by the catalogue name, "_" and the locale.
 */
#include "common/desktop/QtDutch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallQtDutchCatalogue(const QString& name) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Dutch, QLocale::Netherlands), name, QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return true;
    // The translator is the application's child either way, so one that failed to load or install
    // is freed here rather than kept until the end.
    delete translator;
    return false;
}

bool InstallQtDutch() {
    return InstallQtDutchCatalogue(QStringLiteral("qtbase"));
}
