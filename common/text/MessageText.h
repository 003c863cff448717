#pragma once
// Quoting what a user gave (file contents, arguments, file names) in messages for a terminal: no
// character of it can steer the terminal, and no piece of it is longer than a line.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The most characters of a quoted text that a message shows.
inline constexpr qsizetype kQuotedCharacters = 24;

// The length of the valid UTF-8 sequence at bytes[at] (1 to 4), its character in codePoint;
// 0 when no valid sequence starts there (a stray, overlong, surrogate or cut sequence).
int Utf8SequenceLength(QByteArrayView bytes, qsizetype at, char32_t& codePoint);

// UTF-8 bytes as text, each invalid byte as U+FFFD. A leading U+FEFF is a character of the text,
// not a mark to drop.
QString DecodedUtf8(QByteArrayView bytes);

// The text with every control character (C0, DEL, C1) written as \xHH and every other character
// that is invisible or moves the text (format characters such as U+FEFF and U+202E, line and
// paragraph separators) as \uHHHH.
QString EscapedText(QStringView text);

// The language of a message. The generators' command line speaks English; the windows, and Vistarel's
// command line, speak the language of the locale (common/desktop/Translations.h), Dutch unless English.
enum class TLanguage { English, Dutch };

// The text escaped; a text longer than kQuotedCharacters is cut there and says how long it was:
// abc... (cut, 5000 characters in all), in Dutch abc... (afgekapt, 5000 tekens in totaal).
QString ShortText(QStringView text, TLanguage language = TLanguage::English);

// ShortText between single quotes: 'abc' or 'abc...' (cut, 5000 characters in all).
QString QuotedText(QStringView text, TLanguage language = TLanguage::English);

// Bytes given by the user (a file name, an argument), shown as UTF-8 with each byte that is no part
// of valid UTF-8 written as \xHH and the characters escaped as EscapedText does.
QString ShownBytes(QByteArrayView bytes);

// The number of characters as the user sees them (grapheme clusters) in the text.
int VisibleLength(QStringView text);
