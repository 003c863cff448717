#pragma once
// Prose for a terminal, as the programs' --help writes it: a paragraph broken at blanks.

#include <QString>

// `text` in lines of at most `width` characters, each after `indent` blanks and ending in a line end,
// broken at blanks; a word longer than a line stands on a line of its own. No words give no lines.
QString Wrapped(const QString& text, qsizetype width, qsizetype indent = 2);
