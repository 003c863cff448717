#pragma once
// Windows-1252, the code page of the spreads' files, through the library's converter.

#include <QByteArray>
#include <QString>
#include <QStringView>

// The text in Windows-1252 as the converter gives it: a character that the code page lacks
// becomes the converter's substitute, as the generators have always written it.
QByteArray EncodeWindows1252(QStringView text);

// The text in Windows-1252, a character that the code page lacks written as an HTML numeric
// character reference "&#NNNN;" (its code point in decimal), so that nothing is lost.
QByteArray EncodeWindows1252WithReferences(QStringView text);

// The bytes read as Windows-1252 (Latin-1 where the converter is missing).
QString DecodeWindows1252(const QByteArray& bytes);
