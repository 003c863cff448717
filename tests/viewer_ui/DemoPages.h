#pragma once
// Pieces of the pages that the viewer's tests show: the colour of a demo deck's picture set, and a
// filler that makes a page large.

#include "tools/demo-deck/DemoDeck.h"

#include <QColor>
#include <QString>

// The colour the demo deck draws a picture set in.
inline QColor DemoColour(const QString& folder) {
    for (const TDemoSet& set : DemoPictureSets())
        if (set.Folder == folder)
            return set.Colour;
    return {};
}

// A comment that takes a page past the size that the display hands over from memory, and shows nothing.
inline QString LargeFiller() {
    return QStringLiteral("<!--") + QString(2300 * 1024, u' ') + QStringLiteral("-->");
}
