#pragma once
// Where a page's pictures are looked for, in this order: the page's own folder (an opened file's
// folder, else the working folder), then the card folder, where the user keeps the picture sets in a
// folder a deck ("len/leno1"), then the demo deck that came with the program, which stands in for
// every picture the card folder lacks (a user with only Lenormand pictures still sees the tarot
// spreads).
// These three are the only places a page may load from.

#include <QString>
#include <QStringList>

enum class TPicturePlace { None, Page, Cards, Demo };

struct TPicturePlaces {
    QString Page;
    QString Cards; // empty: none
    QString Demo;  // empty: none
};

struct TPictureLookup {
    QString File; // empty: in none of the places
    TPicturePlace Place = TPicturePlace::None;
};

// The file that a relative path of the page (as PictureReferencePath gives it) stands for, in the first
// place that holds it. A file counts as in a folder only when it lies in it: a path that climbs out of
// the page's folder is in no place.
TPictureLookup LookUpPicture(const QString& relativePath, const TPicturePlaces& places);

// The folders of the pictures ("tar/taro1" for "tar/taro1/05.jpg"), each once, in the order first named.
QStringList PictureFoldersOf(const QStringList& relativePaths);
