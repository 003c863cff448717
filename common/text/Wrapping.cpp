/*
 * Wraps prose greedily at blanks, one word at a time.
 */
#include "common/text/Wrapping.h"

#include <QList>

QString Wrapped(const QString& text, qsizetype width, qsizetype indent) {
    const QString blanks(indent, u' ');
    QString result, line;
    for (const QStringView word : text.split(u' ', Qt::SkipEmptyParts)) {
        // With width 10 and indent 2, "aaa bbb ccc" gives "  aaa bbb" (2+3+1+3=9); ccc would make
        // 13, so it starts a new line.
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > width) {
            result += blanks + line + u'\n';
            line.clear();
        }
        if (!line.isEmpty())
            line += u' ';
        line += word;
    }
    return line.isEmpty() ? result : result + blanks + line + u'\n';
}
