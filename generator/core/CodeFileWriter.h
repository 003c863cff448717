#pragma once
// Writing code files: Windows-1252 through the one atomic save, so that a failed write leaves an
// existing file whole.

#include <QString>

// Writes text followed by CR LF, as the save button does. Returns an empty string on success,
// else the reason (see common/text/AtomicSave.h).
QString WriteCodeFile(const QString& fileName, const QString& text);
