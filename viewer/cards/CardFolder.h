#pragma once
// The card folder: where the user keeps the picture sets ("len/leno1") that pages name. It is
// chosen once and remembered (QSettings); `--cards DIR` names one for a single run. Until the user
// chooses one, the demo deck that came with the suite stands in for it.

#include <QString>

// The remembered card folder, empty when none was chosen. `settingsFile` is an INI file to keep the
// setting in; empty: the user's own settings of Vistarel.
QString StoredCardFolder(const QString& settingsFile);
void StoreCardFolder(const QString& settingsFile, const QString& folder);

// The card folder of a run: the one given on the command line, else the remembered one, else the demo deck.
QString CardFolderOfRun(const QString& commandLineFolder, const QString& settingsFile,
                        const QString& demoDeck);

// Whether two names stand for the same folder.
bool SameFolder(const QString& a, const QString& b);

// Where an import of card pictures writes its set: the chosen card folder, else (while the demo deck
// stands in) "Kaartlegging" in the user's pictures folder, which the import then makes the chosen one.
QString ImportCardFolder(const QString& chosenFolder);

// The card height of the last import, remembered; `fallback` before the first.
int StoredImportHeight(const QString& settingsFile, int fallback);
void StoreImportHeight(const QString& settingsFile, int height);
