#pragma once
// The user's own card meanings on disk: each deck's betekenissen.txt in the card folder, read into the
// viewer's meaning book, written from the registry when the user first edits it; and whether a published
// page gets the list of meanings, remembered with the other settings (QSettings).

#include "viewer/core/CardMeaningBook.h"

#include <QString>
#include <QStringList>

// The book of the card folder's meaning files: the registry's meanings with the user's over them. Each
// wrong line is said in `faults` as "len/betekenissen.txt regel 3: ...".
TCardMeaningBook ReadCardMeaningBook(const QString& cardFolder, QStringList& faults);

// The message bar's text of the wrong lines: "Betekenissen: len/betekenissen.txt regel 3 is geen ...".
QString MeaningFaultsText(const QStringList& faults);

// The file of `deck`'s own meanings in the card folder, written from the registry's meanings when it
// does not exist yet. Empty, and the reason in `failure`, when it could not be written.
QString EnsureOwnMeaningsFile(const QString& cardFolder, const TDeck& deck, QString& failure);

// "Betekenissen onder de legging" of the publish dialog, as last ticked. `settingsFile` as for the card
// folder (CardFolder.h).
bool StoredMeaningsList(const QString& settingsFile);
void StoreMeaningsList(const QString& settingsFile, bool withList);
