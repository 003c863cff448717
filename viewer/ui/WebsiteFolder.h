#pragma once
// The folder for the website: the shown page (WebsitePage.h) and exactly the pictures it refers to that
// were found, copied from wherever they were found to the same relative paths, as plain files (a link
// gives its file's content). Nothing else. The folder is made beside its place under a name of its own
// and renamed into place at the end, so a failure leaves no half folder behind.

#include "viewer/core/CardMeaningTitles.h"
#include "viewer/ui/PictureFolders.h"

#include <QString>

struct TWebsiteFolder {
    QString Failure;         // why nothing was written; empty when the folder stands
    QString PageName;        // the page's file name in the folder
    TPictureSearch Pictures; // what was copied (Found) and what was missing
};

// Why `folder` cannot be made: it exists and is not an empty folder, or the folder it goes in is
// missing. Empty when it can.
QString WebsiteFolderRefusal(const QString& folder);

// Writes the folder for `pageText` (what Save Html writes, before its encoding) of the document from
// `documentFileName` (empty for a pasted one), its pictures looked for in `pictureFolders`, its cards
// titled with their meanings (and listed after the spread when `meanings` asks for it).
TWebsiteFolder WriteWebsiteFolder(const QString& folder, const QString& pageText,
                                  const QString& documentFileName, const TPictureFolders& pictureFolders,
                                  const TPublishedMeanings& meanings = {});
