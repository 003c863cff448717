#pragma once

#include <QString>

// Where the build keeps what the tests read and start. The folders are compiled into one small
// generated source of their own, so that the tests' objects come out the same in every checkout
// and a compiler cache finds them again from another folder.
namespace BuildPaths {

// The checkout's top folder.
QString SourceFolder();
// The folder that holds the built programs: the generators and, where it is built, Vistarel.
QString ProgramFolder();
// The folder of the built Vistarel, or empty where the viewer is not built.
QString ViewerFolder();
// The demo deck that the build draws.
QString DemoDeckFolder();

} // namespace BuildPaths
