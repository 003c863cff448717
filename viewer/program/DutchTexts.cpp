/*
 * Sets Dutch as the default locale and installs Qt's Dutch catalogues for the base library and the
 * web engine. When the web engine's catalogue is not found, it installs an in-memory translator
 * instead. That translator answers only the two context-menu contexts, from a fixed table of
 * words. Every other text falls through to the remaining translators or stays in its source
 * language.
 */
#include "viewer/program/DutchTexts.h"

#include "common/desktop/QtDutch.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QTranslator>

namespace {

// Dutch as spoken in the Netherlands, so dates and numbers also follow that region once it is the
// default.
const QLocale kDutch(QLocale::Dutch, QLocale::Netherlands);

// The words of the display's context menu, for a Qt WebEngine that comes without a Dutch catalogue
// (Qt 6.4 has none).
class TDisplayMenuDutch : public QTranslator {
public:
    using QTranslator::QTranslator;
    // The base class counts a translator with no loaded file as empty, and this one never loads a
    // file, so it claims to hold texts.
    bool isEmpty() const override { return false; }
    // Returns an empty string for every other context and every unknown word, which Qt takes as no
    // translation; for example "Copy" in "QWebEnginePage" gives "Kopiëren", but in any other
    // context it gives nothing.
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "RenderViewContextMenuQt") != 0 && qstrcmp(context, "QWebEnginePage") != 0)
            return {};
        return Words().value(QLatin1String(sourceText));
    }

private:
    // Built once, on the first lookup; the keys are views of literals, so they stay valid for the
    // life of the program.
    static const QHash<QLatin1String, QString>& Words() {
        static const QHash<QLatin1String, QString> words = {
            {QLatin1String("Back"), QStringLiteral("Terug")},
            {QLatin1String("Forward"), QStringLiteral("Vooruit")},
            {QLatin1String("Reload"), QStringLiteral("Opnieuw laden")},
            {QLatin1String("Cut"), QStringLiteral("Knippen")},
            {QLatin1String("Copy"), QStringLiteral("Kopiëren")},
            {QLatin1String("Paste"), QStringLiteral("Plakken")},
            {QLatin1String("Undo"), QStringLiteral("Ongedaan maken")},
            {QLatin1String("Redo"), QStringLiteral("Opnieuw")},
            {QLatin1String("Select all"), QStringLiteral("Alles selecteren")},
            {QLatin1String("Paste and match style"), QStringLiteral("Plakken en stijl aanpassen")},
            {QLatin1String("Open link in new window"), QStringLiteral("Link openen in nieuw venster")},
            {QLatin1String("Open link in new tab"), QStringLiteral("Link openen in nieuw tabblad")},
            {QLatin1String("Open link in this window"), QStringLiteral("Link openen in dit venster")},
            {QLatin1String("Copy link address"), QStringLiteral("Linkadres kopiëren")},
            {QLatin1String("Save link"), QStringLiteral("Link opslaan")},
            {QLatin1String("Copy image"), QStringLiteral("Afbeelding kopiëren")},
            {QLatin1String("Copy image address"), QStringLiteral("Afbeeldingsadres kopiëren")},
            {QLatin1String("Save image"), QStringLiteral("Afbeelding opslaan")},
            {QLatin1String("Copy media address"), QStringLiteral("Media-adres kopiëren")},
            {QLatin1String("Show controls"), QStringLiteral("Bedieningselementen tonen")},
            {QLatin1String("Loop"), QStringLiteral("Herhalen")},
            {QLatin1String("Save media"), QStringLiteral("Media opslaan")},
            {QLatin1String("Inspect"), QStringLiteral("Inspecteren")},
            {QLatin1String("Exit full screen"), QStringLiteral("Volledig scherm sluiten")},
            {QLatin1String("Save page"), QStringLiteral("Pagina opslaan")},
            {QLatin1String("View page source"), QStringLiteral("Paginabron weergeven")},
            {QLatin1String("Stop"), QStringLiteral("Stoppen")},
            {QLatin1String("Unselect"), QStringLiteral("Selectie opheffen")},
        };
        return words;
    }
};

} // namespace

// The locale is set before the catalogues are looked for; the returned list names only the
// catalogues that loaded.
QStringList UseDutchTexts(QCoreApplication& app) {
    QLocale::setDefault(kDutch);
    QStringList found;
    for (const QString& name : {QStringLiteral("qtbase"), QStringLiteral("qtwebengine")})
        if (InstallQtDutchCatalogue(name))
            found << name;
    // The table stands in only when the engine has no real catalogue, so a found catalogue is
    // never overruled.
    if (!found.contains(QStringLiteral("qtwebengine")))
        QCoreApplication::installTranslator(new TDisplayMenuDutch(&app));
    return found;
}
