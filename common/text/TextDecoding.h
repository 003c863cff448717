#pragma once
// How the bytes of a text file become text.

#include <QByteArray>
#include <QString>

// The text of a file's bytes: a byte-order mark decides (UTF-8, UTF-16, UTF-32, which it drops);
// else bytes that are valid UTF-8 are UTF-8; else Windows-1252.
QString DecodeText(const QByteArray& bytes);

// Whether the bytes are no text: they hold a zero byte and no UTF-16 or UTF-32 byte-order mark.
bool IsBinary(const QByteArray& bytes);
