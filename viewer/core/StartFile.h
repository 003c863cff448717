#pragma once
// The file named on the command line, taken by the bytes of its name. Qt holds file names as text, and a
// name that is not valid UTF-8 (a byte such as 0xFF, as older systems and copies from them give) does not
// come back from that text: Qt would open a name with U+FFFD in its place, which does not exist. Such a file
// is opened by its bytes and read through the system's link to the open file (/proc/self/fd), and its folder
// likewise when the folder's name is not text either, so that its pictures still load.

#include <QByteArray>
#include <QString>

struct TStartFile {
    QString Name;    // the name the file is read by; empty for none
    QString Caption; // the name as the user gave it, shown in the caption (a byte that is not text as U+FFFD)
    QString Folder;  // the folder of its pictures; empty: the folder that Name gives
};

// The file that the command-line argument `argument` names, relative to the working folder.
TStartFile StartFileOf(const QByteArray& argument);
