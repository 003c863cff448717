#pragma once
// Reading a file's bytes whole, with a limit on its size, and the texts that say why a file is not read.

#include <QByteArray>
#include <QString>
#include <QStringView>

// A text file larger than this is refused instead of read (a document of tens of megabytes is ordinary).
constexpr qint64 kMaxTextFileBytes = 256LL * 1024 * 1024;

namespace ReadTexts {
extern const QString kMissing;     // "Het bestand bestaat niet."
extern const QString kNotAFile;    // "Dit is geen bestand."
QString TooLarge(qint64 maxBytes); // "Het bestand is groter dan N MB."
} // namespace ReadTexts

// Why a text of `bytes` bytes is not taken in: empty within `maxBytes`, else ReadTexts::TooLarge. The one
// size rule for a file that is read and for a text that comes in otherwise (the clipboard, typed text).
QString RefusedSize(qint64 bytes, qint64 maxBytes = kMaxTextFileBytes);

// The size of `text` in UTF-8, the bytes it would have in a file; counted without making the copy.
qint64 Utf8Size(QStringView text);

// Reads the whole file into bytes. Returns an empty string on success, else why the file was not
// read (one of ReadTexts, or the system's reason); bytes are then left as they were.
QString ReadFileBytes(const QString& fileName, QByteArray& bytes, qint64 maxBytes = kMaxTextFileBytes);
