#pragma once
// The page that goes to a website: the shown document, with the changes that a published page needs and
// a saved one has never had. It is written in UTF-8 and says so in its head; its title is the spread's
// own heading (or one the user gives) instead of the viewer's fixed head title; every card picture has an
// alt text, the card's name from the deck registry; and it is a page of today's web (Html5Page.h): valid
// HTML5, in Dutch, laid out for the width of a phone, with the colours the viewer showed.

#include <QHash>
#include <QSize>
#include <QString>

// The picture of the page that goes beside it, for a link to the page in a post.
inline const QString kPreviewPictureName = QStringLiteral("voorbeeld.png");

// The page's file name: the document's own file name, or "index.html" for a document without one (a
// pasted one), the name a web server gives a folder's address.
QString WebsitePageName(const QString& documentFileName);

// The first text the page shows: the text before the first tag that breaks a line (a paragraph, a
// line break, a table, a picture, ...) once text has begun, without tags, with its character references
// decoded and its white space run together. Nothing of the head, a script or a style counts. Empty for a
// page that shows no text.
QString PageHeading(const QString& text);

// The name of the card that a picture path shows: "len/leno1/25.jpg" gives "25) Ring", a card back
// ("00.jpg" or the transparent "00.gif" of any set) "Kaartachterkant". Empty for a path that is no card
// picture of a deck's picture set.
QString CardPictureName(const QString& path);

// Every <img> of a card picture that has no alt attribute gets alt="the card's name" after its tag name.
// Other pictures, and alt texts that stand already, are left alone.
QString WithCardAlts(const QString& text);

// The first <title> element holds `title` (escaped); a page without one gets it in its head, and a page
// without a head gets a head for it.
QString WithTitle(const QString& text, const QString& title);

// Every <meta> that declares a character set is taken out, and <meta charset="utf-8"> goes first in the
// head (a page without a head gets one).
QString WithUtf8Charset(const QString& text);

// The title a page is published with when the user gives none: its heading, or its name without its
// suffix when the page shows no text.
QString WebsitePageTitle(const QString& text, const QString& pageName);

// What a page is published with besides its text.
struct TWebsitePage {
    QString PageName;                   // its file name
    QString Title;                      // empty for WebsitePageTitle
    QString Background;                 // the display's colour where the page sets none; empty for none
    QHash<QString, QSize> PictureSizes; // by the path the page names each picture with
    QString SiteUrl; // the address of the folder on the web; empty for none, and no Open Graph tags
};

// The address of a file of the folder on the site at `siteUrl`.
QString SiteAddress(const QString& siteUrl, const QString& fileName);

// The published page of `shownText` (the page the viewer shows, with its head, before its encoding).
QString WebsitePageText(const QString& shownText, const TWebsitePage& page);
