#pragma once
// The file name that the save dialogs of the PDF and of the whole-page picture offer for a page, so that
// a user who only presses Enter gets a name that says which page it is and when it was written:
// "grand-tableau-2026-12-17.pdf" for a page opened from grand-tableau.htm,
// "Tarotkaarten-Legging-2026-12-17.png" for a pasted page whose heading is "Tarotkaarten / Legging: 5-3-2024
// / 9:7:3".

#include <QDate>
#include <QString>

// The name for the page of `documentFileName` (empty for a pasted page) with the text `pageText`, written
// on `day`, ending in `suffix` (without its dot): the document's own name without its suffix, else the
// first words of the page's heading (PageHeading, WebsitePage.h) that hold a letter, joined by "-", else
// "legging"; then "-" and the day as yyyy-MM-dd. Characters that a file name cannot hold on the desktops
// the pages travel to (/ \ : * ? " < > | and control characters) are left out of the words.
QString ExportFileName(const QString& documentFileName, const QString& pageText, const QDate& day,
                       const QString& suffix);
