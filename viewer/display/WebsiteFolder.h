#pragma once
// The folder for the website: the shown page (WebsitePage.h) and exactly the pictures it refers to that
// were found, copied from wherever they were found to the same relative paths, as plain files (a link
// gives its file's content), and the page's picture for a post (voorbeeld.png) when there is one.
// Nothing else. The folder is made beside its place under a name of its own
// and renamed into place at the end, so a failure leaves no half folder behind; the folder that a
// publish which was killed midway left there is removed by the next publish into the same place.
//
// A found picture is copied only when it is a picture by its content (Qt's image reader knows its
// format), it lies, with every link on its way followed, in the page's folder, the card folder or the
// demo deck, and it is at most kMaxPublishedPictureBytes. A copy may be read by anyone, as the web
// server must; the copy of a picture that others may not read keeps its source's permissions, and is
// said.

#include "viewer/core/CardMeaningTitles.h"
#include "viewer/core/WebsitePage.h"
#include "viewer/display/PictureFolders.h"

#include <QList>
#include <QString>
#include <QStringList>

// The largest picture that is copied into the folder for the website; the pictures of a spread are a
// few hundred kilobytes at most.
inline constexpr qint64 kMaxPublishedPictureBytes = 64LL * 1024 * 1024;

namespace WebsiteFolderTexts {
QString NoPicture();       // "geen plaatje"
QString Outside();         // "buiten de map van de pagina, de kaartenmap en het demodeck"
QString NotARegularFile(); // "geen gewoon bestand"
QString TooLarge();        // "groter dan 64 MB"
QString DiskFull();        // "Er is geen ruimte meer op de schijf."
} // namespace WebsiteFolderTexts

// A picture of the page that was found but not copied, and why (one of WebsiteFolderTexts, or the
// system's reason).
struct TNotCopied {
    QString Picture;
    QString Reason;

    bool operator==(const TNotCopied&) const = default;
};

struct TWebsiteFolder {
    QString Failure;             // why nothing was written; empty when the folder stands
    QString PageName;            // the page's file name in the folder
    TPictureSearch Pictures;     // what was found and what was missing
    QStringList Copied;          // the found pictures that were copied, in the page's order
    QList<TNotCopied> NotCopied; // the found pictures that were not copied, in the page's order
    QStringList Private;         // the copied pictures that only their owner (and group) may read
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
// says, its pictures looked for in `pictureFolders` (the demo deck among them) and measured for their
// sizes; `previewPng` goes beside it as voorbeeld.png unless it is empty. Its cards are titled with their
// meanings (and listed after the spread when `meanings` asks for it).
TWebsiteFolder WriteWebsiteFolder(const QString& folder, const QString& shownText, TWebsitePage page,
                                  const TPictureFolders& pictureFolders, const QByteArray& previewPng = {},
                                  const TPublishedMeanings& meanings = {});
