// The generator windows in the language of the locale: Dutch, as designed, for a Dutch locale and for
// none; English for an English one, with no designed Dutch text left on a control, on the grid's
// menu or in the help window.

#include "tests/generator_ui/WindowFixture.h"
#include "tests/shared/BuildPaths.h"

#include "common/desktop/Translations.h"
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
#include <QTest>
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
