#pragma once
// The bytes that the display loads for a document: the document itself, which names its pictures
// relative to its base folder, told where that folder is.

#include <QByteArray>
#include <QString>
#include <QUrl>

// The document in UTF-8 behind a byte-order mark (which outweighs any character set the document
// names), its refreshes turned off (WithoutRefresh), with a <base> element for the folder unless that is
// empty. The element goes right after a leading doctype (and the spaces and comments before it), else in
// front of the document, so that the page keeps the rendering mode its doctype gives it; the document's own
// text is not changed otherwise.
QByteArray DisplayPageBytes(const QString& text, const QString& baseFolder);
// The same with the <base> element's address given, unless it is empty.
QByteArray DisplayPageBytes(const QString& text, const QUrl& baseUrl);

// The document with every <meta http-equiv="refresh"> made an inert data-http-equiv attribute: the display
// stays on the document it shows (a refresh to about:blank the engine would follow without asking the page).
QString WithoutRefresh(const QString& text);

// Whether the file or folder `path` lies in `folder` or below it, with ".." taken away: a page may load only
// what lies in its own folder. A link inside the folder is part of it, as the user laid it there (the demo
// folder links its picture sets); a folder given through a link is the folder it leads to. A path that does
// not exist lies nowhere, and so does anything when the folder does not exist.
bool LiesInFolder(const QString& path, const QString& folder);
