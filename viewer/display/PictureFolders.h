#pragma once
// Where a page's pictures are found, by the lookup of viewer/core/PictureLookup.h: the page's own
// folder, then the card folder, then the demo deck. The display loads by this lookup, and the window
// says by it which pictures are missing and which came from the demo deck, so the two never disagree.

#include "viewer/core/PictureLookup.h"

#include <QHash>
#include <QString>
#include <QStringList>

struct TPictureFolders {
    QString Page;
    QString Cards; // empty: none
    QString Demo;  // the demo deck, for what the card folder lacks; empty: none

    // The file that a relative path of the page stands for; empty when it is in none of the folders.
    QString Find(const QString& relativePath) const;
    TPictureLookup LookUp(const QString& relativePath) const {
        return LookUpPicture(relativePath, {Page, Cards, Demo});
    }
};

// What a look for a page's pictures found.
struct TPictureSearch {
    QStringList Found;              // the relative paths found, in the page's order
    QHash<QString, QString> Source; // the file each of them was found as
    QStringList Missing;            // the relative paths found in none of the folders, in the page's order
    bool FromCards = false;         // a picture came from the card folder
    QStringList FromDemo;           // the folders ("tar/taro1") whose pictures the demo deck gave

    qsizetype Count() const { return Found.size() + Missing.size(); }
};

TPictureSearch FindPictures(const QStringList& references, const TPictureFolders& folders);
