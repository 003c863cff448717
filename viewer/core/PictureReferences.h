#pragma once
// The pictures a page refers to: the sources of its <img> tags and the background attributes of its
// elements, as paths relative to the page's folder. Only such paths can be looked for in the page's
// folder and the card folder; a source with a scheme ("http:", "data:", "file:") or an absolute path
// is no picture of the page's own, and the display loads none of them.

#include <QString>
#include <QStringList>
#include <QStringView>

// The relative path that an attribute value names, as a file path: entities and percent escapes decoded,
// a query or fragment cut off, backslashes read as slashes (as browsers read them), "." steps and
// doubled slashes taken out. Empty when the value names no relative path. A path that climbs out of the
// page's folder keeps its leading "..".
QString PictureReferencePath(QStringView attributeValue);

// Every picture the page's text refers to, each once, in the order of first mention. Tags inside
// comments do not count.
QStringList PictureReferences(const QString& text);
