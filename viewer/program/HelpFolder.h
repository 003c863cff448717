#pragma once
// Where the viewer looks for its help file at start.

#include <QString>

// The working folder when it holds the help file under either of its names (shown, or declined);
// else `userFolder`, the user's own folder of the viewer, which gets a copy of `installedHelp` when
// it holds neither name yet, so that the first start shows the help. Without a user's folder (empty),
// the working folder.
QString HelpFolder(const QString& workingFolder, const QString& userFolder, const QString& installedHelp);

// The help file that came with the program: beside the executable in the build, else in the
// installed data folder.
QString InstalledHelpFile();

// The user's own folder of the viewer, which holds its help page and the kept page
// (~/.local/share/Vistarel, ProgramDataFolder); empty without a home folder.
QString ViewerDataFolder();
