#pragma once
// Where the viewer's window opens on a screen.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

struct TWindowPlace {
    QPoint FramePosition; // the top left corner of the frame
    QSize ClientSize;
};

// The designed client size, shrunk to fit the available area of the screen with the frame around it
// and kept within the window's size limits, centred in that area. A window that the limits keep
// larger than the area stands at the area's top left, so that its title bar and top row stay on screen.
TWindowPlace FittedWindow(const QSize& designedClient, const QSize& minClient, const QSize& maxClient,
                          const QMargins& frame, const QRect& available);
