#pragma once
// Line ends of the files the programs write: CR LF.

#include <QString>
#include <QStringView>

// The text as a list of lines whose every line is followed by CR LF: lines end at CR LF, LF or
// a lone CR; a last line without a line break gets one; an empty text stays empty.
QString LinesText(QStringView text);
