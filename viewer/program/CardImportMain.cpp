#include "viewer/program/CardImportMain.h"

#include "common/desktop/ProgramFolder.h"
#include "common/text/MessageText.h"
#include "viewer/cards/CardFolder.h"
#include "viewer/cards/CardImport.h"
#include "viewer/program/VistarelOptions.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

void Say(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

// What the import could not take: the missing cards, the files that named no card, the files that
// named one card together.
void SayWhatIsMissing(const TDeck& deck, const TCardFiles& files) {
    const QList<int> missing = files.MissingCards(deck);
    if (!missing.isEmpty()) {
        Say(QStringLiteral("Vistarel: %1 of %2 cards not found:").arg(missing.size()).arg(deck.CardCount()));
        for (const int number : missing)
            Say(CardLabel(deck, number));
    }
    for (auto contested = files.Contested.cbegin(); contested != files.Contested.cend(); ++contested) {
        QStringList names;
        for (const QString& name : contested.value())
            names.append(QuotedText(name));
        Say(QStringLiteral("Vistarel: %1 is named by %2; none of them is taken")
                .arg(CardLabel(deck, contested.key()), names.join(QStringLiteral(" and "))));
    }
    if (!files.Unrecognised.isEmpty()) {
        Say(QStringLiteral("Vistarel: %1 files name no card:").arg(files.Unrecognised.size()));
        for (const QString& name : files.Unrecognised)
            Say(QuotedText(name));
    }
}

} // namespace

int CardImportMain(const TVistarelArguments& arguments, const QString& settingsFile) {
    const TImportArguments& given = arguments.ImportRequest;
    if (!arguments.ImportMistake.isEmpty()) {
        Say(QStringLiteral("Vistarel: ") + EscapedText(arguments.ImportMistake));
        Say(QStringLiteral("Usage: Vistarel --import-cards SRC --deck len|tar|spk [--set NAME] [--height PX] "
                           "[--cards DIR] [--replace]"));
        return kImportMistakeStatus;
    }
    if (!QFileInfo(given.Source).isDir()) {
        Say(QStringLiteral("Vistarel: --import-cards %1 is no folder").arg(ShownBytes(given.SourceName)));
        return kImportMistakeStatus;
    }
    const TDeck& deck = DeckIn(given.Deck);
    const QString demoDeck = DemoDeckFolder(ProgramFolder());
    const QString stored = StoredCardFolder(settingsFile);
    const QString chosen = !given.Cards.isEmpty() ? given.Cards : stored;
    const QString cardFolder = ImportCardFolder(chosen);

    TCardFiles files = RecogniseFolder(deck, given.Source);
    if (files.Files.isEmpty() || (files.Files.size() == 1 && files.Files.contains(0))) {
        Say(QStringLiteral("Vistarel: no picture in %1 names a card of the deck %2")
                .arg(QuotedText(QDir::toNativeSeparators(given.Source)), deck.Folder));
        SayWhatIsMissing(deck, files);
        return kImportMistakeStatus;
    }
    TImportRequest request;
    request.Deck = &deck;
    request.Set = given.Set.isEmpty() ? deck.GeneratorSet().Folder.mid(deck.Folder.size() + 1) : given.Set;
    request.CardFolder = cardFolder;
    request.DemoDeck = demoDeck;
    request.Height = given.Height.value_or(StoredImportHeight(settingsFile, CardImport::kDefaultHeight));
    request.Replace = given.Replace;
    for (auto file = files.Files.cbegin(); file != files.Files.cend(); ++file)
        request.Files.insert(file.key(), QDir(given.Source).absoluteFilePath(file.value()));

    const TImportResult result = ImportCards(request);
    if (result.Outcome == TImportResult::TOutcome::SetExists) {
        Say(QStringLiteral("Vistarel: the set %1 exists; --replace replaces it")
                .arg(QuotedText(QDir::toNativeSeparators(result.SetFolder))));
        return kImportMistakeStatus;
    }
    if (result.Outcome == TImportResult::TOutcome::Failed) {
        Say(QStringLiteral("Vistarel: ") + EscapedText(result.Failure));
        return kImportMistakeStatus;
    }
    if (given.Height)
        StoreImportHeight(settingsFile, *given.Height);
    // A run's --cards is for that run; the folder the import chose itself becomes the chosen one.
    if (given.Cards.isEmpty() && stored.isEmpty())
        StoreCardFolder(settingsFile, cardFolder);
    Say(QStringLiteral("Vistarel: %1 cards written to %2")
            .arg(files.Files.size() - (files.Files.contains(0) ? 1 : 0))
            .arg(QDir::toNativeSeparators(result.SetFolder)));
    if (result.DemoBack)
        Say(QStringLiteral("Vistarel: no back among the pictures: the demo deck's back stands in"));
    SayWhatIsMissing(deck, files);
    return files.MissingCards(deck).isEmpty() ? 0 : kImportIncompleteStatus;
}
