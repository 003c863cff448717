/*
 * Sorts a page's picture references by where the shared lookup finds them: missing, or found with
 * its file, noting any from the card folder and the folders the demo deck filled.
 */
#include "viewer/display/PictureFolders.h"

QString TPictureFolders::Find(const QString& relativePath) const {
    return LookUp(relativePath).File;
}

TPictureSearch FindPictures(const QStringList& references, const TPictureFolders& folders) {
    TPictureSearch search;
    QStringList fromDemo;
    for (const QString& reference : references) {
        const TPictureLookup found = folders.LookUp(reference);
        if (found.Place == TPicturePlace::None) {
            search.Missing.append(reference);
            continue;
        }
        search.Found.append(reference);
        search.Source.insert(reference, found.File);
        search.FromCards = search.FromCards || found.Place == TPicturePlace::Cards;
        if (found.Place == TPicturePlace::Demo)
            fromDemo.append(reference);
    }
    // The demo references are reduced to their folders once, after the loop.
    search.FromDemo = PictureFoldersOf(fromDemo);
    return search;
}
