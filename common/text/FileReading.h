#pragma once
// Reading a file's bytes whole, with a limit on its size, and the texts that say why a file is not read.

#include <QByteArray>
#include <QString>
#include <QStringView>

// A text file larger than this is refused instead of read (a document of tens of megabytes is ordinary).
constexpr qint64 kMaxTextFileBytes = 256LL * 1024 * 1024;

// The reasons, in the language of the catalogue the program installed: Dutch, their source, when it
// installed none, as the generators' command line does not.
namespace ReadTexts {
QString Missing();                 // "Het bestand bestaat niet."
QString NotAFile();                // "Dit is geen bestand."
QString TooLarge(qint64 maxBytes); // "Het bestand is groter dan N MB."
} // namespace ReadTexts

// Why a text of `bytes` bytes is not taken in: empty within `maxBytes`, else ReadTexts::TooLarge. The one
// size rule for a file that is read and for a text that comes in otherwise (the clipboard, typed text).
QString RefusedSize(qint64 bytes, qint64 maxBytes = kMaxTextFileBytes);

// The size of `text` in UTF-8, the bytes it would have in a file; counted without making the copy.
qint64 Utf8Size(QStringView text);

// The one rule for every file a user names to be read: only a regular file, or a link to one, is
// opened. Anything else is refused before it is opened: opening a FIFO waits for a writer for good,
// a device may never end, a folder holds no text. Returns an empty string when the file may be
// opened, else ReadTexts::Missing (nothing there that the system shows) or ReadTexts::NotAFile.
QString RefusedSource(const QString& fileName);
// The same for a name given by its bytes, so that a name that is not UTF-8 is judged as its own file.
QString RefusedSource(const QByteArray& nativeName);

// Reads the whole file into bytes, when RefusedSource lets it. Returns an empty string on success, else why
// the file was not read (one of ReadTexts, or the system's reason); bytes are then left as they were.
QString ReadFileBytes(const QString& fileName, QByteArray& bytes, qint64 maxBytes = kMaxTextFileBytes);
