#pragma once
// The import of a deck: the user's own card pictures, from a folder named in any of the usual ways
// (CardRecognition.h), written as a picture set of the card folder in the suite's layout
// (DIR/<deck>/<set>/01.jpg .. NN.jpg, 00.jpg and 00.gif), scaled to one card height. The set is built
// in a temporary folder beside its place and renamed into place at the end, so that a failure (a full
// disk) leaves an existing set whole; the source pictures are only read.

#include "decks/DeckRegistry.h"
#include "viewer/cards/CardImportLimits.h"
#include "viewer/core/CardRecognition.h"

#include <QMap>
#include <QString>
#include <QStringList>

// The pictures of a folder that Qt's image plugins read (JPEG, PNG, WebP, GIF, BMP), by their file
// names, sorted; subfolders are not looked into.
QStringList PictureFilesIn(const QString& folder);

// The pictures of `folder` taken to the cards of the deck, by their file names.
TCardFiles RecogniseFolder(const TDeck& deck, const QString& folder);

// The deck whose cards the pictures of a folder name most; Lenormand when none names any.
const TDeck& LikeliestDeck(const QString& folder);

// The set of the deck by its last part ("leno1"); null when the deck has no such set.
const TPictureSet* SetNamed(const TDeck& deck, const QString& name);

struct TImportRequest {
    const TDeck* Deck = nullptr;
    QString Set;              // the set's last part: "leno1"
    QString CardFolder;       // where the deck's folder is made: the set goes to CardFolder/len/leno1
    QString DemoDeck;         // the demo deck: its back stands in for a missing one; never written into
    QMap<int, QString> Files; // card (0 the back) -> the picture's path
    int Height = CardImport::kDefaultHeight;
    bool Replace = false; // an existing set is replaced; without it, it is left as it is
};

struct TImportResult {
    enum class TOutcome { Written, SetExists, Failed };
    TOutcome Outcome = TOutcome::Failed;
    QString SetFolder;     // the set's folder, written or not
    QString Failure;       // why nothing was written (TOutcome::Failed), in Dutch
    bool DemoBack = false; // the back is the demo deck's, for want of one of the user's
};

// Writes the set that `request` names; on any failure nothing in the card folder changes.
TImportResult ImportCards(const TImportRequest& request);
