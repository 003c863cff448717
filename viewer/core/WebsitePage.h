#pragma once
// The page that goes to a website: the shown document as Save Html writes it, with three changes that
// a published page needs and a saved one has never had. It is written in UTF-8 and says so in its head;
// its title is the spread's own heading instead of the viewer's fixed head title; every card picture
// has an alt text, the card's name from the deck registry. Nothing else of the page changes.

#include <QString>

// The page's file name: the document's own file name, or "legging.htm" for a document without one (a
// pasted one).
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

// The published page of `savedText` (the text Save Html writes, before its encoding) named `pageName`:
// card alts, the heading as title (the page name without its suffix when the page shows no text) and
// the UTF-8 declaration.
QString WebsitePageText(const QString& savedText, const QString& pageName);
