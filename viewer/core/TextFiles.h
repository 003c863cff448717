#pragma once
// Text files of the viewer: how their bytes become text and text becomes bytes.

#include <QByteArray>
#include <QString>
#include <QStringView>

// The text of a file's bytes: a byte-order mark decides (UTF-8, UTF-16, UTF-32, which it drops);
// else bytes that are valid UTF-8 are UTF-8; else Windows-1252.
QString DecodeText(const QByteArray& bytes);

// Whether the bytes are no text: they hold a zero byte and no UTF-16 or UTF-32 byte-order mark.
bool IsBinary(const QByteArray& bytes);

// The text in Windows-1252. A character that Windows-1252 lacks is written as an HTML numeric
// character reference "&#NNNN;" (its code point in decimal), so that nothing is lost.
QByteArray EncodeWindows1252(QStringView text);

// The text as a list of lines whose every line is followed by CR LF: lines end at CR LF, LF or
// a lone CR; a last line without a line break gets one; an empty text stays empty.
QString LinesText(QStringView text);
