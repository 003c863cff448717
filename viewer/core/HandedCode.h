#pragma once
// Code that another program hands the viewer to show, as a generator's "Toon in Vistarel" does: the
// viewer takes text of a sensible size with an existing folder for its pictures, and refuses the rest
// with a message that says why.

#include "common/text/FileReading.h"

#include <QString>

// Why `code`, with its pictures from `folder`, cannot be shown: the message for the user, or an empty
// text when it can. Refused are an empty or blank text, text with control characters other than
// tab, line and page breaks (a zero character, as binary data has), text longer than
// `maxCharacters`, and a folder that is not a whole name of an existing folder.
QString HandedCodeRefusal(const QString& code, const QString& folder,
                          qsizetype maxCharacters = qsizetype(kMaxTextFileBytes));
