#pragma once
// The folder of the running program, read from /proc/self/exe: the programs find their window
// module, their help page, the demo deck and each other there, also before an application object
// exists and when the program was started through a link.

#include <QString>

#include <filesystem>

// Empty when the kernel does not tell.
std::filesystem::path ProgramFolderPath();
QString ProgramFolder();
