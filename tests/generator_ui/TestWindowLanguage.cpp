// The generator windows in the language of the locale: Dutch, as designed, for a Dutch locale and for
// none; English for an English one, with no designed Dutch text left on a control, on the grid's
// menu or in the help window.

#include "tests/generator_ui/WindowFixture.h"
#include "tests/shared/BuildPaths.h"

#include "common/desktop/Translations.h"
#include "generator/core/WindowKeys.h"
#include "generator/ui/ControlBuilder.h"
#include "generator/ui/Help.h"
#include "generator/ui/Kaartje.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace {
// The Dutch source texts of the catalogue that English changes, with their English.
QMap<QString, QString> DutchTextsWithEnglish() {
    QMap<QString, QString> texts;
    QFile file(BuildPaths::SourceFolder() + QStringLiteral("/translations/kaartlegging_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation") {
            const QString english = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!english.isEmpty() && english != source)
                texts.insert(source, english);
        }
    }
    return texts;
}

// Every text the window shows on its controls and gives a screen reader, its caption, the grid's menu
// and the help window's title, button and lines.
QStringList ShownTexts(TMyForm& form) {
    QStringList texts = {form.windowTitle()};
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        texts << control->toolTip() << control->accessibleName();
        if (const auto* label = qobject_cast<const QLabel*>(control))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            texts << button->text();
        if (const auto* box = qobject_cast<const QGroupBox*>(control))
            texts << box->title();
        if (const auto* edit = qobject_cast<const QLineEdit*>(control))
            texts << edit->text();
    }
    std::unique_ptr<QMenu> menu(form.CreateCellMenu(0));
    for (const QAction* entry : menu->actions()) {
        texts << entry->text() << entry->whatsThis();
        if (entry->menu())
            for (const QAction* pattern : entry->menu()->actions())
                texts << pattern->text();
    }
    TFormHelp* help = form.FormHelp();
    texts << help->windowTitle() << help->btSluit->text();
    texts += help->Memo1->toPlainText().split(u'\n');
    return texts;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The suite's English catalogue while the locale asks for English, as a program's start installs it;
// gone again at the end of the case, so that the next case starts in Dutch.
class TLocaleCatalogue {
public:
    explicit TLocaleCatalogue(const QString& locale) {
        if (LanguageOf({.Language = {}, .LcAll = locale, .LcMessages = {}, .Lang = {}}) == TLanguage::English)
            m_installed =
                m_english.load(QStringLiteral("kaartlegging_en"), QStringLiteral(":/translations")) &&
                QCoreApplication::installTranslator(&m_english);
    }
    ~TLocaleCatalogue() {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_english);
    }
    TLocaleCatalogue(const TLocaleCatalogue&) = delete;
    TLocaleCatalogue& operator=(const TLocaleCatalogue&) = delete;

private:
    QTranslator m_english;
    bool m_installed = false;
};

// The locales of a run: two that keep the designed Dutch, and English.
constexpr const char* kLocales[] = {"nl_NL.UTF-8", "C.UTF-8", "en_US.UTF-8"};
bool IsEnglish(const QString& locale) {
    return locale.startsWith(u"en");
}
} // namespace

class TestWindowLanguage : public QObject, private TWindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Close(); }

    // A Dutch locale, and none, keep the designed window: every control's designed text, the help
    // text as designed with the key list, the menu's Dutch entries.
    void dutchLocalesKeepTheDesignedTexts_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("locale");
        for (const char* edition : {"Ludaven", "Miravox", "Corbalin"})
            for (const char* locale : {"nl_NL.UTF-8", "C"})
                QTest::addRow("%s %s", edition, locale) << edition << locale;
    }
    void dutchLocalesKeepTheDesignedTexts() {
        QFETCH(QString, edition);
        QFETCH(QString, locale);
        const TLanguage language =
            LanguageOf({.Language = {}, .LcAll = locale, .LcMessages = {}, .Lang = {}});
        QCOMPARE(language, TLanguage::Dutch);
        InstallTranslations(*qApp, language, TQtTexts::Base);
        Open(edition);
        for (const TControlDef& description : WindowProfileOf(EditionNamed(edition)).Controls) {
            const QWidget* control = Form->findChild<QWidget*>(description.Name);
            QVERIFY2(control, qPrintable(description.Name));
            // The address label's tip is its whole address.
            if (description.Role != TControlRole::Url)
                QCOMPARE(control->toolTip(), description.Hint);
            if (const auto* button = qobject_cast<const QAbstractButton*>(control))
                QCOMPARE(button->text(), description.Caption);
            if (const auto* box = qobject_cast<const QGroupBox*>(control))
                QCOMPARE(box->title(), description.Caption);
        }
        const TOutputProfile& profile = EditionNamed(edition).Profile();
        for (size_t item = 0; item < profile.KindItems.size(); ++item)
            QCOMPARE(
                Form->findChild<QAbstractButton*>(QStringLiteral("RadioGroup1_item%1").arg(item))->text(),
                profile.KindItems[item].Text);
        QCOMPARE(Form->FormHelp()->Memo1->toPlainText(),
                 (profile.HelpLines + HelpKeyLines(Form->Commands())).join(u'\n'));
        QCOMPARE(Form->Command(TWindowCommand::Undo)->text(), QStringLiteral("Ongedaan maken"));
        QCOMPARE(Form->FormHelp()->btSluit->text(), QStringLiteral("Sluit"));
    }

    // A spread file the window cannot open is said in the window's language: under English as the
    // command line says it, under Dutch and without a language exactly as designed. The file's name
    // goes before the reason as it stands.
    void openingFaultsInTheWindowsLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QString>("says");     // after the file's name
        const struct {
            const char* Name;
            QByteArray Bytes;
            const char* Dutch;
            const char* English;
        } cases[] = {
            {"no file", {}, ": Het bestand bestaat niet.", ": The file does not exist."},
            {"no card number", "1 abc\n", ":1:3: 'abc' is geen kaartnummer",
             ":1:3: 'abc' is not a card number"},
            {"a long cell cut short", "7 " + QByteArray(30, 'x') + "\n",
             ":1:3: 'xxxxxxxxxxxxxxxxxxxxxxxx...' (afgekapt, 30 tekens in totaal) is geen kaartnummer",
             ":1:3: 'xxxxxxxxxxxxxxxxxxxxxxxx...' (cut, 30 characters in all) is not a card number"},
            {"a card above the highest", "37\n", ":1:1: kaart 37 is hoger dan de hoogste kaart 36",
             ":1:1: card 37 is above the highest card 36"},
            {"a reversed card back", "00r\n", ":1:1: de kaartachterkant '00r' kan niet omgekeerd liggen",
             ":1:1: the card back '00r' cannot lie reversed"},
            {"thirteen rows", QByteArray("1\n").repeated(13), ":13:1: meer dan 12 regels",
             ":13:1: more than 12 lines"},
            {"an unknown kind", "# kind: geen\n1\n", ":1:1: onbekende soort code 'geen'",
             ":1:1: unknown kind 'geen'"},
        };
        for (const char* locale : kLocales)
            for (const auto& c : cases)
                QTest::addRow("%s %s", locale, c.Name)
                    << locale << c.Bytes << QString::fromUtf8(IsEnglish(locale) ? c.English : c.Dutch);
    }
    void openingFaultsInTheWindowsLanguage() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        const TLocaleCatalogue catalogue(locale);
        QCOMPARE(WindowLanguage(), IsEnglish(locale) ? TLanguage::English : TLanguage::Dutch);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("legging.txt"));
        QVERIFY(bytes.isEmpty() || WriteFile(path, bytes));
        Open(QStringLiteral("Corbalin"));
        Desktop->OpenAnswer = path;
        Form->Command(TWindowCommand::OpenReading)->trigger();
        QCOMPARE(Desktop->Errors.size(), 1);
        QCOMPARE(Desktop->Errors[0].Text, QDir::toNativeSeparators(path) + says);
    }

    // A reading that cannot be saved says the reason of the save in the window's language.
    void savingFaultsInTheWindowsLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("folder"); // the target is a folder, else a read-only file
        QTest::addColumn<QString>("says");
        for (const char* locale : kLocales) {
            const bool english = IsEnglish(locale);
            QTest::addRow("%s read-only", locale)
                << locale << false
                << (english ? QStringLiteral("Cannot save the spread in \"%1\". The file is read-only.")
                            : QStringLiteral(
                                  "Kan de legging niet bewaren in \"%1\". Het bestand is alleen-lezen."));
            QTest::addRow("%s folder", locale)
                << locale << true
                << (english ? QStringLiteral("Cannot save the spread in \"%1\". This is not a regular file.")
                            : QStringLiteral(
                                  "Kan de legging niet bewaren in \"%1\". Dit is geen gewoon bestand."));
        }
    }
    void savingFaultsInTheWindowsLanguage() {
        QFETCH(QString, locale);
        QFETCH(bool, folder);
        QFETCH(QString, says);
        const TLocaleCatalogue catalogue(locale);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("legging.txt"));
        if (folder) {
            QVERIFY(QDir().mkdir(path));
        } else {
            QVERIFY(WriteFile(path, "1\n"));
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        }
        Open(QStringLiteral("Corbalin"));
        Desktop->SaveAnswer = path;
        Form->Command(TWindowCommand::SaveReading)->trigger();
        QCOMPARE(Desktop->Errors.size(), 1);
        QCOMPARE(Desktop->Errors[0].Text, says.arg(QDir::toNativeSeparators(path)));
    }

    // The title over a cell: the card's name is the deck's, as the code writes it, in every language;
    // the words beside it are the window's.
    void cardTitlesInTheWindowsLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        for (const char* locale : kLocales) {
            const bool english = IsEnglish(locale);
            QTest::addRow("%s card back", locale)
                << locale << "0"
                << (english ? QStringLiteral("0) Card back") : QStringLiteral("0) Kaartachterkant"));
            QTest::addRow("%s reversed", locale)
                << locale << "5r"
                << (english ? QStringLiteral("5) V De Hogepriester (reversed)")
                            : QStringLiteral("5) V De Hogepriester (omgekeerd)"));
            QTest::addRow("%s upright", locale) << locale << "5" << QStringLiteral("5) V De Hogepriester");
        }
    }
    void cardTitlesInTheWindowsLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(QString, title);
        const TLocaleCatalogue catalogue(locale);
        Open(QStringLiteral("Miravox"));
        QLineEdit* cell = Form->Cell(26);
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() - 3, cell->height() / 2));
        QTest::keyClicks(cell, typed);
        QCOMPARE(cell->toolTip(), title);
    }

    // The help's line of the picture folder holds the deck's folder and last card in either language.
    void thePictureFolderLineInTheWindowsLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("line");
        for (const char* locale : kLocales)
            QTest::newRow(locale)
                << locale
                << (IsEnglish(locale)
                        ? QStringLiteral("  Put the pictures in the folder tar/taro1, numbered 00-78.")
                        : QStringLiteral("  Afbeeldingen in de map tar/taro1 plaatsen genummerd 00-78."));
    }
    void thePictureFolderLineInTheWindowsLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, line);
        const TLocaleCatalogue catalogue(locale);
        Open(QStringLiteral("Miravox"));
        const QStringList lines = Form->FormHelp()->Memo1->toPlainText().split(u'\n');
        QVERIFY2(lines.contains(line), qPrintable(lines.join(u'\n')));
    }

    // Last: the English catalogue stays installed. No text of an English window is one of the Dutch
    // texts that English changes.
    void englishWindowsShowNoDutch_data() { AddEditionRows(); }
    void englishWindowsShowNoDutch() {
        QFETCH(QString, edition);
        const QMap<QString, QString> dutch = DutchTextsWithEnglish();
        QVERIFY(dutch.size() > 50);
        InstallTranslations(*qApp, TLanguage::English, TQtTexts::Base);
        Open(edition);
        const QStringList shown = ShownTexts(*Form);
        for (const QString& text : shown)
            QVERIFY2(!dutch.contains(text), qPrintable(text + QStringLiteral(" -> ") + dutch.value(text)));
        // The catalogue is the one installed: the designed texts show in its English.
        QVERIFY(shown.contains(dutch.value(QStringLiteral("Wissen"))));
        QVERIFY(shown.contains(dutch.value(QStringLiteral("Ongedaan maken"))));
        QVERIFY(shown.contains(dutch.value(QStringLiteral("Toetsen, naast de knoppen:"))));
        QVERIFY(shown.contains(dutch.value(QStringLiteral("Kopieer Htm > Klembord"))));
    }
};

QTEST_MAIN(TestWindowLanguage)
#include "TestWindowLanguage.moc"
