#pragma once
// "Toon in Vistarel" (Ctrl+Enter): the generator's code shown in the viewer without the clipboard.
// A Vistarel that runs in the session gets the code over the session's D-Bus and comes to the front
// (viewer/program/ViewerService.h has the other side). Without one, or without a session bus, or for a code
// larger than the bus takes (common/text/HandOver.h), the Vistarel beside the generator starts with the
// code: in a private file (mode 0600 in a folder of its own, mode 0700) that the viewer removes once
// read, never on its command line; a Vistarel that runs already gets the file from that start.

#include <QString>

// Shows `code`, with its pictures from `folder`, in the viewer; a new viewer is looked for in
// `programFolder` and starts in `folder`. Returns an empty text when the code went to a viewer, else
// the message for the user.
QString ShowInViewer(const QString& code, const QString& folder, const QString& programFolder);
