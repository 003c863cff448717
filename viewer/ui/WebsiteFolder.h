#pragma once
// The folder for the website: the shown page (WebsitePage.h) and exactly the pictures it refers to that
// were found, copied from wherever they were found to the same relative paths, as plain files (a link
// gives its file's content), and the page's picture for a post (voorbeeld.png) when there is one.
// Nothing else. The folder is made beside its place under a name of its own
// and renamed into place at the end, so a failure leaves no half folder behind.

#include "viewer/core/WebsitePage.h"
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

// The site's address that the user gave last, remembered (QSettings) in `settingsFile` (an INI file;
// empty: the user's own settings of Vistarel); empty when none was given.
QString StoredSiteUrl(const QString& settingsFile);
void StoreSiteUrl(const QString& settingsFile, const QString& siteUrl);

// Why `pageName` cannot be the page's file name in the folder; empty when it can.
QString WebsitePageNameRefusal(const QString& pageName);

// Writes the folder for `shownText` (the page the display shows, before its encoding) published as `page`
// says, its pictures looked for in `pictureFolders` and measured for their sizes; `previewPng` goes beside
// it as voorbeeld.png unless it is empty.
TWebsiteFolder WriteWebsiteFolder(const QString& folder, const QString& shownText, TWebsitePage page,
                                  const TPictureFolders& pictureFolders, const QByteArray& previewPng = {});
