/*
 * Appends CR LF, encodes the text as Windows-1252 and saves it through SaveAtomically, returning
 * its reason.
 */
#include "generator/core/CodeFileWriter.h"

#include "common/text/AtomicSave.h"
#include "common/text/Windows1252.h"

QString WriteCodeFile(const QString& fileName, const QString& text) {
    return SaveAtomically(fileName, EncodeWindows1252(QString(text + QStringLiteral("\r\n"))));
}
