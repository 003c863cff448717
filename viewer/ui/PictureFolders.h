#pragma once
// Where a page's pictures are looked for: in the page's own folder (an opened file's folder, else the
// working folder), then in the card folder, where the user keeps the picture sets ("tar", "len",
// "spk"). These two are the only places a page may load from. The display loads by this lookup, and the
// window says by it which pictures are missing, so the two never disagree.

#include <QHash>
#include <QString>
#include <QStringList>

struct TPictureFolders {
    QString Page;
    QString Cards; // empty: none

    // The file that a relative path of the page (as PictureReferencePath gives it) stands for: in the
    // page's folder when it is there, else in the card folder; empty when it is in neither. A file
    // counts as in a folder only when it lies in it (a path that climbs out of it does not).
    QString Find(const QString& relativePath) const;
    // Whether `file`, as Find gives it, came from the card folder.
    bool FromCards(const QString& file) const;
};

// What a look for a page's pictures found.
struct TPictureSearch {
    QStringList Found;              // the relative paths found, in the page's order
    QHash<QString, QString> Source; // the file each of them was found as
    QStringList Missing;            // the relative paths found in neither folder, in the page's order
    bool FromCards = false;         // a picture came from the card folder

    qsizetype Count() const { return Found.size() + Missing.size(); }
};

TPictureSearch FindPictures(const QStringList& references, const TPictureFolders& folders);
