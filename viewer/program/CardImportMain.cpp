/*
 * Runs the --import-cards mode without a window. It checks the parsed arguments and the source
 * folder, works out which picture files name which cards of the deck, fills a TImportRequest from
 * the arguments and the stored settings, and imports. It returns the process status:
 * kImportMistakeStatus on any refusal or failure, kImportIncompleteStatus when cards are missing,
 * else 0. Settings are written only after a successful import.
 */
#include "viewer/program/CardImportMain.h"

#include "common/desktop/ProgramFolder.h"
#include "common/desktop/Translations.h"
#include "common/text/MessageText.h"
#include "viewer/cards/CardFolder.h"
#include "viewer/cards/CardImport.h"
#include "viewer/program/VistarelOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

// Each message is one UTF-8 line on standard error, so this mode writes nothing to standard
// output.
void Say(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

// What the import could not take: the missing cards, the files that named no card, the files that
// named one card together.
void SayWhatIsMissing(const TDeck& deck, const TCardFiles& files) {
    // This report is given both when recognition found no card and after a successful import, so
    // the user gets the same report either way.
    const QList<int> missing = files.MissingCards(deck);
    if (!missing.isEmpty()) {
        Say(QCoreApplication::translate("Vistarel", "Vistarel: %1 van %2 kaarten niet gevonden:")
                .arg(missing.size())
                .arg(deck.CardCount()));
        for (const int number : missing)
            Say(CardLabel(deck, number));
    }
    // Each contested card is listed with every file that named it, and none of those files is
    // taken.
    for (auto contested = files.Contested.cbegin(); contested != files.Contested.cend(); ++contested) {
        QStringList names;
        for (const QString& name : contested.value())
            names.append(CommandLineQuoted(name));
        Say(QCoreApplication::translate("Vistarel",
                                        "Vistarel: %1 wordt genoemd door %2; geen van hen wordt genomen")
                .arg(CardLabel(deck, contested.key()),
                     names.join(QCoreApplication::translate("Vistarel", " en "))));
    }
    if (!files.Unrecognised.isEmpty()) {
        Say(QCoreApplication::translate("Vistarel", "Vistarel: %1 bestanden noemen geen kaart:")
                .arg(files.Unrecognised.size()));
        for (const QString& name : files.Unrecognised)
            Say(CommandLineQuoted(name));
    }
}

} // namespace

int CardImportMain(const TVistarelArguments& arguments, const QString& settingsFile) {
    const TImportArguments& given = arguments.ImportRequest;
    // A parse mistake is shown escaped and followed by the usage text, before anything touches the
    // disk.
    if (!arguments.ImportMistake.isEmpty()) {
        Say(QStringLiteral("Vistarel: ") + EscapedText(arguments.ImportMistake));
        Say(ImportUsage());
        return kImportMistakeStatus;
    }
    if (!QFileInfo(given.Source).isDir()) {
        Say(QCoreApplication::translate("Vistarel", "Vistarel: --import-cards %1 is geen map")
                .arg(ShownBytes(given.SourceName)));
        return kImportMistakeStatus;
    }
    const TDeck& deck = DeckIn(given.Deck);
    const QString demoDeck = DemoDeckFolder(ProgramFolder());
    const QString stored = StoredCardFolder(settingsFile);
    // An explicit --cards wins over the stored folder; with neither, ImportCardFolder is given an
    // empty text.
    const QString chosen = !given.Cards.isEmpty() ? given.Cards : stored;
    const QString cardFolder = ImportCardFolder(chosen);

    TCardFiles files = RecogniseFolder(deck, given.Source);
    // A folder whose only recognised entry is under key 0 counts as naming no card, the same as an
    // empty result.
    if (files.Files.isEmpty() || (files.Files.size() == 1 && files.Files.contains(0))) {
        Say(QCoreApplication::translate("Vistarel",
                                        "Vistarel: geen plaatje in %1 noemt een kaart van het spel %2")
                .arg(CommandLineQuoted(QDir::toNativeSeparators(given.Source)), deck.Folder));
        SayWhatIsMissing(deck, files);
        return kImportMistakeStatus;
    }
    TImportRequest request;
    request.Deck = &deck;
    // Without --set, this takes the generator set's folder minus the deck's folder and one
    // separator: a deck folder "tar" and a set folder "tar/taro1" give mid(4), which is "taro1".
    request.Set = given.Set.isEmpty() ? deck.GeneratorSet().Folder.mid(deck.Folder.size() + 1) : given.Set;
    request.CardFolder = cardFolder;
    request.DemoDeck = demoDeck;
    // --height wins; otherwise the stored height is used, with CardImport::kDefaultHeight as its
    // fallback.
    request.Height = given.Height.value_or(StoredImportHeight(settingsFile, CardImport::kDefaultHeight));
    request.Replace = given.Replace;
    for (auto file = files.Files.cbegin(); file != files.Files.cend(); ++file)
        request.Files.insert(file.key(), QDir(given.Source).absoluteFilePath(file.value()));

    const TImportResult result = ImportCards(request);
    if (result.Outcome == TImportResult::TOutcome::SetExists) {
        Say(QCoreApplication::translate("Vistarel", "Vistarel: de set %1 bestaat; --replace vervangt hem")
                .arg(CommandLineQuoted(QDir::toNativeSeparators(result.SetFolder))));
        return kImportMistakeStatus;
    }
    if (result.Outcome == TImportResult::TOutcome::Failed) {
        Say(QStringLiteral("Vistarel: ") + EscapedText(result.Failure));
        return kImportMistakeStatus;
    }
    // The height is remembered only when it was given on the command line, and only after the
    // import succeeded.
    if (given.Height)
        StoreImportHeight(settingsFile, *given.Height);
    // A run's --cards is for that run; the folder the import chose itself becomes the chosen one.
    if (given.Cards.isEmpty() && stored.isEmpty())
        StoreCardFolder(settingsFile, cardFolder);
    // The count leaves out the entry under key 0, as the check above does.
    Say(QCoreApplication::translate("Vistarel", "Vistarel: %1 kaarten geschreven naar %2")
            .arg(files.Files.size() - (files.Files.contains(0) ? 1 : 0))
            .arg(QDir::toNativeSeparators(result.SetFolder)));
    if (result.DemoBack)
        Say(QCoreApplication::translate(
            "Vistarel",
            "Vistarel: geen achterkant bij de plaatjes: die van het demospel komt ervoor in de plaats"));
    SayWhatIsMissing(deck, files);
    // Only missing cards, counted again here, make the status kImportIncompleteStatus; contested
    // or unrecognised files are reported but do not by themselves change it.
    return files.MissingCards(deck).isEmpty() ? 0 : kImportIncompleteStatus;
}
