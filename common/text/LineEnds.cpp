/*
 * Rewrites every line break as CR LF, copying each line's text between the breaks.
 */
#include "common/text/LineEnds.h"

QString LinesText(QStringView text) {
    QString result;
    result.reserve(text.size() + text.size() / 32 + 2);
    const qsizetype n = text.size();
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        result += text.mid(lineStart, i - lineStart);
        result += u"\r\n";
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        lineStart = i + 1;
    }
    if (lineStart < n) {
        result += text.mid(lineStart);
        result += u"\r\n";
    }
    return result;
}
