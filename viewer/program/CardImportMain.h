#pragma once
// The import of card pictures from the command line, without a window:
//   Vistarel --import-cards SRC --deck FOLDER [--set NAME] [--height PX] [--cards DIR] [--replace]
// FOLDER is a deck's folder in the deck registry.
// The pictures of SRC are taken to their cards by their names and written as the set NAME (the one
// the deck's generator names, unless given) of the card folder (--cards, else the chosen one, else
// "Kaartlegging" in the user's pictures folder, which then becomes the chosen one), PX pixels high
// (the last import's height unless given, 150 at first). Exit status 0 when every card was found; 3
// when the set was written without some cards, each listed on standard error ("25) Ring") with the
// files that named no card or the same card as another; 2 for a mistake, an existing set without
// --replace, or a set that could not be written: then nothing changes.

#include "viewer/program/VistarelArguments.h"

// Exit statuses of the import.
inline constexpr int kImportMistakeStatus = 2;
inline constexpr int kImportIncompleteStatus = 3;

// Runs the import that the command line asks for and returns the exit status. `settingsFile` holds
// the remembered card folder and height; empty: the user's own settings of Vistarel.
int CardImportMain(const TVistarelArguments& arguments, const QString& settingsFile = QString());
