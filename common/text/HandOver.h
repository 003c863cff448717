#pragma once
// How a program of the suite hands a page to the viewer. A code of at most kMaxBusCodeCharacters goes
// over the session's D-Bus (viewer/program/ViewerService.h); a larger one, and any code when no viewer runs,
// goes in a private file: kHandOverFileName in a folder of its own made from HandOverFolderTemplate(),
// straight in the temporary folder, both for the user alone (0600 and 0700). That pattern is what makes
// a file the suite's own: the viewer reads and removes no other file, whatever it is given.

#include <QString>

// The largest code that travels over the bus, in characters (16 MB): far below the bus's own limits on
// a message (128 MiB) and on what a connection holds unread (63 MiB), so a page never comes near them.
inline constexpr qsizetype kMaxBusCodeCharacters = 16LL * 1024 * 1024;

inline constexpr char kHandOverFileName[] = "legging.htm";

// The private folder's template for QTemporaryDir: "kaartlegging-XXXXXX" in QDir::tempPath().
QString HandOverFolderTemplate();

// Whether `fileName` is a hand-over file that the suite made: a whole, clean name of kHandOverFileName in
// a folder named after the template, straight in the temporary folder; the file a regular file (not a
// link) of the user's own, the folder the user's own and closed to everyone else.
bool IsHandOverFile(const QString& fileName);
