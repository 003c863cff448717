#pragma once
// The one save of both programs: a file is replaced whole or not at all.
//
// The bytes go to a new file beside the target, are written with every write's result checked,
// synced to the disk, and their size is checked; only then does the new file take the target's
// place. On any failure the old file stays byte for byte as it was, no new file is left behind,
// and the reason is returned. (Qt 6.4's QSaveFile::commit() does not report a failed flush of
// buffered data, so on a full disk it would put a short file in the target's place.)

#include <QByteArray>
#include <QFileInfo>
#include <QString>

// The reasons, in the language of the catalogue the program installed: Dutch, their source, when it
// installed none, as the generators' command line does not.
namespace SaveTexts {
QString NotARegularFile(); // "Dit is geen gewoon bestand."
QString ReadOnly();        // "Het bestand is alleen-lezen."
QString Incomplete();      // "Het bestand is niet volledig geschreven."
} // namespace SaveTexts

// Why the file may not be replaced: it exists and is no regular file (a device, a FIFO, a folder, a
// link to one of these, a link loop) or is read-only, also for root. Returns an empty string when it may,
// else SaveTexts::NotARegularFile or SaveTexts::ReadOnly.
QString RefusedTarget(const QFileInfo& info);

// Replaces or creates the file with the bytes. A target that exists and is no regular file (a
// device, a FIFO, a folder, a link to one of these, a link loop) or is read-only is refused before anything
// is written, also for root. Returns an empty string on success, else the reason: one of SaveTexts or the
// system's text (for example "No space left on device").
QString SaveAtomically(const QString& fileName, const QByteArray& bytes);
