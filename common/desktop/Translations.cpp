/*
 * Decides the windows' language from the locale variables in gettext's order and installs the
 * catalogues for it. English installs only the suite's English catalogue from the resources;
 * otherwise Qt's Dutch catalogues are installed, and for the viewer also the default locale and
 * its display engine's Dutch words. WindowLanguage later reads back which catalogue is installed,
 * while CommandLineText keeps a translator of its own for use before an application object exists.
 */
#include "common/desktop/Translations.h"

#include "common/desktop/QtDutch.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// The suite's catalogues, built from translations/ into the resources.
const QString kCatalogueFolder = QStringLiteral(":/translations");

// A locale name is language[_territory][.codeset][@modifier].
TLanguage LanguageOfName(const QString& name) {
    // Example: "en_GB.UTF-8@euro" loses "@euro", then ".UTF-8", then "_GB", leaving "en".
    const QString language = name.section(u'@', 0, 0).section(u'.', 0, 0).section(u'_', 0, 0);
    return language == u"en" ? TLanguage::English : TLanguage::Dutch;
}

bool InstallSuiteCatalogue(QCoreApplication& app, const QString& name) {
    auto* translator = new QTranslator(&app);
    if (translator->load(name, kCatalogueFolder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

TLocaleVariables LocaleVariablesOfEnvironment() {
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

TLanguage LanguageOf(const TLocaleVariables& variables) {
    // Empty entries are skipped, so "::en:nl" gives "en".
    const QString firstPreference = variables.Language.section(u':', 0, 0, QString::SectionSkipEmpty);
    for (const QString& name : {firstPreference, variables.LcAll, variables.LcMessages, variables.Lang})
        if (!name.isEmpty())
            return LanguageOfName(name);
    return TLanguage::Dutch;
}

bool InstallTranslations(QCoreApplication& app, TLanguage language, TQtTexts qtTexts) {
    if (language == TLanguage::English)
        return InstallSuiteCatalogue(app, QStringLiteral("kaartlegging_en"));
    // Dutch is the source language of the suite's texts, so only Qt's own texts need a catalogue
    // here.
    bool all = InstallQtDutchCatalogue(QStringLiteral("qtbase"));
    if (qtTexts == TQtTexts::BaseAndWebEngine) {
        // The display engine takes its language from the default locale, so this is set even when
        // neither source of its Dutch words is found.
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        // Qt WebEngine 6.4 comes without a Dutch catalogue; the suite has the words of its menu.
        all = (InstallQtDutchCatalogue(QStringLiteral("qtwebengine")) ||
               InstallSuiteCatalogue(app, QStringLiteral("qtwebengine_nl"))) &&
              all;
    }
    // False when qtbase, or both sources of the engine's words, were missing; every catalogue that
    // was found stays installed.
    return all;
}

TLanguage InstallTranslations(QCoreApplication& app, TQtTexts qtTexts) {
    const TLanguage language = LanguageOf(LocaleVariablesOfEnvironment());
    // A missing catalogue does not change the language returned; its texts just stay in their
    // source language.
    InstallTranslations(app, language, qtTexts);
    return language;
}

TLanguage WindowLanguage() {
    // The catalogue says its own language, as Qt's catalogues say their layout direction: the English
    // one translates this word, and no other text of it stands in for its language.
    return QCoreApplication::translate("Translations", "Nederlands") == u"English" ? TLanguage::English
                                                                                   : TLanguage::Dutch;
}

QString CommandLineText(const char* context, const char* sourceText) {
    // Made once, on the first call, and never installed into an application; for any language but
    // English it stays empty, so every lookup misses.
    static const auto* const catalogue = [] {
        auto* translator = new QTranslator;
        if (LanguageOf(LocaleVariablesOfEnvironment()) == TLanguage::English)
            (void)translator->load(QStringLiteral("kaartlegging_en"), kCatalogueFolder);
        return translator;
    }();
    const QString translated = catalogue->translate(context, sourceText);
    // A text the catalogue lacks falls back to its source text, read as UTF-8.
    return translated.isNull() ? QString::fromUtf8(sourceText) : translated;
}

QString CommandLineQuoted(QStringView text) {
    // The environment decides here rather than WindowLanguage, since the command line may run
    // before any catalogue is installed.
    return QuotedText(text, LanguageOf(LocaleVariablesOfEnvironment()));
}
