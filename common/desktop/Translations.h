#pragma once
// The language of the programs' windows. Dutch is the language they were designed in and the source
// language of every text; a user whose locale asks for English gets the suite's English catalogue,
// and Qt's own texts (buttons, file dialog) stay in Qt's English. Every other locale, and none, keeps
// the windows Dutch, Qt's own texts with them.

#include "common/text/MessageText.h"

#include <QString>

class QCoreApplication;

// The locale variables that decide the language of messages, as the environment holds them.
struct TLocaleVariables {
    QString Language; // LANGUAGE, a colon-separated list of preferences
    QString LcAll;
    QString LcMessages;
    QString Lang;
};

TLocaleVariables LocaleVariablesOfEnvironment();

// The first variable that is set and not empty decides, in gettext's order: LANGUAGE (its first
// entry), LC_ALL, LC_MESSAGES, LANG. English ("en", "en_GB.UTF-8", "en@quot") is English; "C" and
// "POSIX" mean untranslated, which is Dutch, as is every other language.
TLanguage LanguageOf(const TLocaleVariables& variables);

// Which of Qt's own catalogues a program shows in Dutch: the generators only Qt's base texts; the
// viewer besides those its display engine's, which takes its own language from the default locale.
enum class TQtTexts { Base, BaseAndWebEngine };

// Installs the texts of `language` into the running application. Returns false when one of them was
// not found; the texts it lacks then stay in their source language.
bool InstallTranslations(QCoreApplication& app, TLanguage language, TQtTexts qtTexts);

// The language of the environment, installed; what each program's start calls.
TLanguage InstallTranslations(QCoreApplication& app, TQtTexts qtTexts = TQtTexts::Base);

// The language of the texts the windows show: English while the suite's English catalogue is
// installed, else Dutch. For a core that says a message in either language by itself.
TLanguage WindowLanguage();

// A text of the command line in the environment's language. The command line answers before the
// application object exists, when QCoreApplication::translate has no catalogue to ask, so this
// reads the suite's catalogue itself; lupdate takes it for QCoreApplication::translate.
QString CommandLineText(const char* context, const char* sourceText);

// What a user gave, quoted in a message of the command line (QuotedText) in the environment's
// language: a text cut short says so in that language.
QString CommandLineQuoted(QStringView text);
