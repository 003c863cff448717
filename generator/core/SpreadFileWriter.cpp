/*
 * Writes a grid as spread-file text. Each row goes up to its last writable cell, with "." for
 * empty or unwritable cells, and rows after the last one holding a card are left out. A reading
 * puts three note lines in front, and a file name is built from the program, the kind and the day.
 */
#include "generator/core/SpreadFileWriter.h"

namespace {
// A card number of one or two digits, or a card 1..maxCard reversed ("13r").
bool Writable(const QString& text, int maxCard) {
    // A lone "r" leaves no digits and is refused, and "0r" fails the last test, as the reader
    // refuses both.
    const bool reversed = text.endsWith(u'r');
    const QString digits = reversed ? text.chopped(1) : text;
    if (digits.isEmpty() || digits.size() > 2)
        return false;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return false;
    return digits.toInt() <= maxCard && (!reversed || digits.toInt() >= 1);
}
} // namespace

QByteArray SpreadFileBytes(const TSpreadGrid& grid, int maxCard) {
    QByteArray rows[kGridRows];
    int lastRow = -1;
    for (int r = 0; r < kGridRows; ++r) {
        int lastColumn = -1;
        for (int c = 0; c < kGridColumns; ++c)
            if (Writable(grid.Cells[size_t(r * kGridColumns + c)].Text, maxCard))
                lastColumn = c;
        for (int c = 0; c <= lastColumn; ++c) {
            const QString& text = grid.Cells[size_t(r * kGridColumns + c)].Text;
            if (c > 0)
                rows[r] += ' ';
            // Writable texts hold only digits and an optional "r", so toLatin1 loses nothing.
            rows[r] += Writable(text, maxCard) ? text.toLatin1() : QByteArray(".");
        }
        if (lastColumn >= 0)
            lastRow = r;
    }
    QByteArray bytes;
    // Empty rows between card rows are still written as blank lines, so later rows keep their row
    // numbers when read back.
    for (int r = 0; r <= lastRow; ++r)
        bytes += rows[r] + '\n';
    return bytes;
}

QByteArray SpreadReadingBytes(const TSpreadGrid& grid, int maxCard, const QString& program,
                              const QString& kind, const QDateTime& time) {
    // A line break in a note would end the comment and start a grid row.
    auto note = [](const char* name, const QString& value) -> QByteArray {
        // simplified() turns each run of whitespace, line breaks included, into one space and
        // trims both ends.
        return QByteArray("# ") + name + ": " + value.simplified().toUtf8() + '\n';
    };
    return note("program", program) + note("kind", kind) +
           note("time", time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))) +
           SpreadFileBytes(grid, maxCard);
}

QString ReadingFileName(const QString& program, const QString& kind, const QDate& day) {
    return QStringLiteral("%1-%2-%3.txt")
        .arg(program.toLower(), kind, day.toString(QStringLiteral("yyyy-MM-dd")));
}
