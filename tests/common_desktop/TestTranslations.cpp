// The language of the windows, read from the locale variables in gettext's order.

#include "common/desktop/Translations.h"
#include "common/text/AtomicSave.h"
#include "common/text/FileReading.h"
#include "tests/shared/QStringPrinting.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

// Only two languages appear in these tests, so anything that is not English prints as Dutch.
// Comparing the names with EXPECT_STREQ gives a readable failure, where the enum would print only
// as a number.
const char* NameOf(TLanguage language) {
    return language == TLanguage::English ? "English" : "Dutch";
}

} // namespace

// The braces of each case fill LANGUAGE, LC_ALL, LC_MESSAGES and LANG in turn, as the cases' own
// comments read them. For example {{}, {}, "en_US.UTF-8", "nl_NL.UTF-8"} is English because
// LC_MESSAGES is met before LANG. With nothing set the answer is Dutch, and only a language code
// of exactly "en", ended by "_", "." or "@" or by nothing, counts as English.
TEST(Translations, TheFirstLocaleVariableThatIsSetDecidesTheLanguage) {
    const struct {
        TLocaleVariables Variables;
        TLanguage Expected;
    } cases[] = {
        {{}, TLanguage::Dutch},
        {{{}, {}, {}, QStringLiteral("nl_NL.UTF-8")}, TLanguage::Dutch},
        {{{}, {}, {}, QStringLiteral("C.UTF-8")}, TLanguage::Dutch},
        {{{}, {}, {}, QStringLiteral("C")}, TLanguage::Dutch},
        {{{}, {}, {}, QStringLiteral("POSIX")}, TLanguage::Dutch},
        {{{}, {}, {}, QStringLiteral("de_DE.UTF-8")}, TLanguage::Dutch},
        {{{}, {}, {}, QStringLiteral("en_US.UTF-8")}, TLanguage::English},
        {{{}, {}, {}, QStringLiteral("en_GB")}, TLanguage::English},
        {{{}, {}, {}, QStringLiteral("en")}, TLanguage::English},
        {{{}, {}, {}, QStringLiteral("en@quot")}, TLanguage::English},
        {{{}, {}, {}, QStringLiteral("en.UTF-8")}, TLanguage::English},
        // a language whose code merely begins with "en" is not English
        {{{}, {}, {}, QStringLiteral("eng")}, TLanguage::Dutch},
        {{{}, {}, {}, QStringLiteral("EN_us")}, TLanguage::Dutch},
        // LC_MESSAGES before LANG, LC_ALL before both
        {{{}, {}, QStringLiteral("en_US.UTF-8"), QStringLiteral("nl_NL.UTF-8")}, TLanguage::English},
        {{{}, {}, QStringLiteral("nl_NL.UTF-8"), QStringLiteral("en_US.UTF-8")}, TLanguage::Dutch},
        {{{}, QStringLiteral("C.UTF-8"), QStringLiteral("en_US.UTF-8"), QStringLiteral("en_US.UTF-8")},
         TLanguage::Dutch},
        {{{}, QStringLiteral("en_IE.UTF-8"), QStringLiteral("nl_BE.UTF-8"), QStringLiteral("nl_NL")},
         TLanguage::English},
        // LANGUAGE before all, its first entry
        {{QStringLiteral("en"), QStringLiteral("nl_NL.UTF-8"), {}, {}}, TLanguage::English},
        {{QStringLiteral("en_GB:nl"), {}, {}, QStringLiteral("nl_NL.UTF-8")}, TLanguage::English},
        {{QStringLiteral("nl:en"), {}, {}, QStringLiteral("en_US.UTF-8")}, TLanguage::Dutch},
        {{QStringLiteral("de:en"), QStringLiteral("en_US.UTF-8"), {}, {}}, TLanguage::Dutch},
        {{QStringLiteral(":en_US"), {}, {}, QStringLiteral("nl_NL")}, TLanguage::English},
        // an empty variable counts as unset
        {{QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral("en_US.UTF-8")},
         TLanguage::English},
        {{QStringLiteral(":"), {}, {}, QStringLiteral("en_AU.UTF-8")}, TLanguage::English},
    };
    // A failure names all four variables, since the report gives no index into the table.
    for (const auto& c : cases)
        EXPECT_STREQ(NameOf(LanguageOf(c.Variables)), NameOf(c.Expected))
            << "LANGUAGE=" << c.Variables.Language.toStdString()
            << " LC_ALL=" << c.Variables.LcAll.toStdString()
            << " LC_MESSAGES=" << c.Variables.LcMessages.toStdString()
            << " LANG=" << c.Variables.Lang.toStdString();
}

// Each variable gets a different value, so a variable read into another's field shows as a
// mismatch.
TEST(Translations, TheEnvironmentsVariablesAreRead) {
    const std::pair<const char*, QByteArray> values[] = {{"LANGUAGE", "en_GB:nl"},
                                                         {"LC_ALL", "de_DE.UTF-8"},
                                                         {"LC_MESSAGES", "fr_FR.UTF-8"},
                                                         {"LANG", "nl_NL.UTF-8"}};
    // Whether each variable was set is kept apart from its value, so that an unset variable
    // becomes unset again rather than set to an empty text.
    std::vector<std::optional<QByteArray>> before;
    for (const auto& [name, value] : values) {
        before.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, value);
    }
    // The environment is restored before any check, so the later tests see it as it was whatever
    // these checks find.
    const TLocaleVariables variables = LocaleVariablesOfEnvironment();
    for (size_t index = 0; index < before.size(); ++index)
        if (before[index])
            qputenv(values[index].first, *before[index]);
        else
            qunsetenv(values[index].first);
    EXPECT_EQ(variables.Language.toStdString(), "en_GB:nl");
    EXPECT_EQ(variables.LcAll.toStdString(), "de_DE.UTF-8");
    EXPECT_EQ(variables.LcMessages.toStdString(), "fr_FR.UTF-8");
    EXPECT_EQ(variables.Lang.toStdString(), "nl_NL.UTF-8");
}

// Each case in an application of its own, so that the translators of one do not answer in the next.
TEST(Translations, EachLanguageInstallsItsCataloguesAndNoneOfTheOther) {
    // With only Qt's base catalogue installed, the display's context menu keeps its English "Copy"
    // even in Dutch.
    const struct {
        TLanguage Language;
        TQtTexts QtTexts;
        const char* QtButton; // a text of Qt's base catalogue
        const char* MenuWord; // a word of the display's context menu
    } cases[] = {
        {TLanguage::Dutch, TQtTexts::BaseAndWebEngine, "Annuleren", "Kopiëren"},
        {TLanguage::Dutch, TQtTexts::Base, "Annuleren", "Copy"},
        {TLanguage::English, TQtTexts::BaseAndWebEngine, "Cancel", "Copy"},
        {TLanguage::English, TQtTexts::Base, "Cancel", "Copy"},
    };
    // Each case builds its own application, which is destroyed at the end of the iteration
    // together with the translators installed on it.
    for (const auto& c : cases) {
        int argc = 1;
        char name[] = "test_common_desktop";
        char* argv[] = {name, nullptr};
        // argc and argv are declared before the application in the same scope, so they stay valid
        // for as long as it lives.
        QCoreApplication app(argc, argv);
        EXPECT_TRUE(InstallTranslations(app, c.Language, c.QtTexts));
        // In English no catalogue answers, and translate returns the source text "Cancel"
        // unchanged.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.QtButton)
            << NameOf(c.Language);
        EXPECT_EQ(QCoreApplication::translate("RenderViewContextMenuQt", "Copy").toStdString(), c.MenuWord)
            << NameOf(c.Language);
    }
}

// The reasons why a file is not read or saved, as the windows and the viewer's command line say them:
// in the installed catalogue's language, and exactly as before without one. Each case in an
// application of its own.
TEST(Translations, TheReasonsOfReadingAndSavingFollowTheCatalogue) {
    // The folder is removed together with everything in it when the test ends.
    const QTemporaryDir folder;
    const QString readOnly = folder.filePath(QStringLiteral("read-only.txt"));
    {
        QFile file(readOnly);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is made empty and then left readable only by its owner, which is what the
        // read-only reason is checked against.
        ASSERT_TRUE(file.setPermissions(QFile::ReadOwner));
    }
    // Without any catalogue the reasons come out in Dutch and the window language is Dutch, so
    // Dutch is what these texts read as when nothing is installed.
    const struct {
        std::optional<TLanguage> Installed; // none: no catalogue at all, as the generators' command line
        const char* Missing;
        const char* NotAFile;
        const char* TooLarge;
        const char* NotARegularFile;
        const char* ReadOnly;
        const char* Incomplete;
        TLanguage Shown;
    } cases[] = {
        {std::nullopt, "Het bestand bestaat niet.", "Dit is geen bestand.", "Het bestand is groter dan 2 MB.",
         "Dit is geen gewoon bestand.", "Het bestand is alleen-lezen.",
         "Het bestand is niet volledig geschreven.", TLanguage::Dutch},
        {TLanguage::Dutch, "Het bestand bestaat niet.", "Dit is geen bestand.",
         "Het bestand is groter dan 2 MB.", "Dit is geen gewoon bestand.", "Het bestand is alleen-lezen.",
         "Het bestand is niet volledig geschreven.", TLanguage::Dutch},
        {TLanguage::English, "The file does not exist.", "This is not a file.",
         "The file is larger than 2 MB.", "This is not a regular file.", "The file is read-only.",
         "The file was not written completely.", TLanguage::English},
    };
    for (const auto& c : cases) {
        int argc = 1;
        char name[] = "test_common_desktop";
        char* argv[] = {name, nullptr};
        QCoreApplication app(argc, argv);
        if (c.Installed) {
            EXPECT_TRUE(InstallTranslations(app, *c.Installed, TQtTexts::Base));
        }
        const std::string language = c.Installed ? NameOf(*c.Installed) : "none";
        QByteArray bytes;
        // A name inside the folder that was never created gives the reason for a missing file.
        EXPECT_EQ(ReadFileBytes(folder.filePath(QStringLiteral("missing")), bytes).toStdString(), c.Missing)
            << language;
        // The folder itself exists but is no file.
        EXPECT_EQ(ReadFileBytes(folder.path(), bytes).toStdString(), c.NotAFile) << language;
        // A size of 3 MB against a limit of 2 MB is refused, and the reason names the limit as "2
        // MB".
        EXPECT_EQ(RefusedSize(3 * 1024 * 1024, 2 * 1024 * 1024).toStdString(), c.TooLarge) << language;
        // Saving over the folder is refused as not a regular file; the read-only file in the next
        // line gets its own reason.
        EXPECT_EQ(SaveAtomically(folder.path(), "x").toStdString(), c.NotARegularFile) << language;
        EXPECT_EQ(SaveAtomically(readOnly, "x").toStdString(), c.ReadOnly) << language;
        EXPECT_EQ(SaveTexts::Incomplete().toStdString(), c.Incomplete) << language;
        // The window language follows the installed catalogue, and is Dutch when none is
        // installed.
        EXPECT_STREQ(NameOf(WindowLanguage()), NameOf(c.Shown)) << language;
    }
}

// What a user gave, cut short in a message of Vistarel's command line, says so in the environment's
// language: Dutch unless English.
TEST(Translations, AQuotedTextIsCutInTheCommandLinesLanguage) {
    // The 30-character text is longer than what a quotation shows whole. It comes out cut, with
    // "..." inside the quotes and a note giving the full length of 30.
    const QString given(30, u'x');
    const QString shown = QStringLiteral("'xxxxxxxxxxxxxxxxxxxxxxxx...'");
    const struct {
        const char* Lang;
        QString Quoted;
    } cases[] = {
        {"nl_NL.UTF-8", shown + QStringLiteral(" (afgekapt, 30 tekens in totaal)")},
        {"C.UTF-8", shown + QStringLiteral(" (afgekapt, 30 tekens in totaal)")},
        {"en_US.UTF-8", shown + QStringLiteral(" (cut, 30 characters in all)")},
    };
    // Only the names are used here; the empty optionals just give the array its shape.
    const std::pair<const char*, std::optional<QByteArray>> saved[] = {
        {"LANGUAGE", {}}, {"LC_ALL", {}}, {"LC_MESSAGES", {}}, {"LANG", {}}};
    std::vector<std::optional<QByteArray>> before;
    for (const auto& [name, unused] : saved)
        before.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    // LANGUAGE, LC_ALL and LC_MESSAGES are unset in every case, so LANG alone decides the
    // language.
    for (const auto& c : cases) {
        qunsetenv("LANGUAGE");
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", c.Lang);
        EXPECT_EQ(CommandLineQuoted(given), c.Quoted) << c.Lang;
        // A short text is quoted whole, with no note, whatever the language.
        EXPECT_EQ(CommandLineQuoted(QStringLiteral("kort")), QStringLiteral("'kort'")) << c.Lang;
    }
    // Each variable is put back as it was before the test, or unset again if it was not set.
    for (size_t index = 0; index < before.size(); ++index)
        if (before[index])
            qputenv(saved[index].first, *before[index]);
        else
            qunsetenv(saved[index].first);
}
