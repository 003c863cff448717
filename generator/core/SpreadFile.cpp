/*
 * Reads spread files as a stream of byte pieces. Add counts bytes, enforces the file and line
 * limits, drops a leading byte-order mark, and hands each finished line to EndLine. EndLine checks
 * the line's UTF-8, then passes it to ReadCells, which sends a "#" line to ReadComment. Each kind
 * of fault has its own optional, and only the first of each is kept. Finish ends the last line,
 * reports the limit fault before the UTF-8 fault before the cell fault, and only then copies and
 * validates the grid.
 */
#include "generator/core/SpreadFile.h"

#include "common/text/FileReading.h"
#include "common/text/MessageText.h"

#include <QDir>
#include <QFile>

namespace {
const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// A mark inside a line is a character of the line, so it is decoded, not dropped.
QString LineText(QByteArrayView bytes) {
    return DecodedUtf8(bytes);
}

// Returns the offset of the first invalid UTF-8 sequence, or -1 when the bytes are valid.
qsizetype InvalidUtf8Offset(QByteArrayView bytes) {
    // Utf8SequenceLength gives 0 at an invalid sequence; the offset is in bytes, and EndLine turns
    // it into a column.
    qsizetype i = 0;
    char32_t c = 0;
    while (i < bytes.size()) {
        const int length = Utf8SequenceLength(bytes, i, c);
        if (length == 0)
            return i;
        i += length;
    }
    return -1;
}
} // namespace

TSpreadReader::TSpreadReader(int maxCard) : m_maxCard(maxCard) {}

bool TSpreadReader::Add(QByteArrayView bytes) {
    for (const char b : bytes) {
        // Once the file is refused, every later byte is ignored and the answer stays false.
        if (m_limitError)
            return false;
        // The byte that would make the file longer than the limit is kept in m_line so that Refuse
        // can point at its column; with a limit of 1048576, the 1048577th byte is the one refused.
        if (m_fileBytes == kMaxSpreadFileBytes) {
            m_line += b;
            Refuse(m_line.size() - 1,
                   QStringLiteral("the file is longer than %1 bytes").arg(kMaxSpreadFileBytes),
                   QStringLiteral("het bestand is langer dan %1 bytes").arg(kMaxSpreadFileBytes));
            return false;
        }
        ++m_fileBytes;
        // The LF ends the line and is never stored; a CR before it stays in m_line until EndLine
        // chops it.
        if (b == '\n') {
            EndLine();
            continue;
        }
        // One byte past the limit may be the CR of a CR LF line break.
        if (m_line.size() > kMaxSpreadLineBytes || (m_line.size() == kMaxSpreadLineBytes && b != '\r')) {
            m_line += b;
            Refuse(kMaxSpreadLineBytes,
                   QStringLiteral("the line is longer than %1 bytes").arg(kMaxSpreadLineBytes),
                   QStringLiteral("de regel is langer dan %1 bytes").arg(kMaxSpreadLineBytes));
            return false;
        }
        m_line += b;
        // The check runs once, when the first line first holds three bytes, so a mark is dropped
        // only at the very start of the file.
        if (!m_markSeen && m_line.size() == kByteOrderMark.size()) {
            m_markSeen = true;
            if (m_line == kByteOrderMark)
                m_line.clear();
        }
    }
    return !m_limitError;
}

void TSpreadReader::Refuse(qsizetype at, const QString& message, const QString& dutch) {
    // The column of the character that holds the byte, not of a byte inside it.
    for (int back = 0; back < 3 && at > 0 && (uchar(m_line[at]) & 0xC0) == 0x80; ++back)
        --at;
    m_limitError =
        TSpreadFileError{m_lineNumber, VisibleLength(LineText(m_line.left(at))) + 1, message, dutch};
}

void TSpreadReader::EndLine() {
    m_markSeen = true;
    QByteArrayView line = m_line;
    if (line.endsWith('\r'))
        line.chop(1);
    // Only the first invalid UTF-8 is recorded; after it, and after a cell fault, lines are still
    // counted but never read, so later notes are not taken either.
    if (!m_utf8Error) {
        if (const qsizetype bad = InvalidUtf8Offset(line); bad >= 0)
            m_utf8Error =
                TSpreadFileError{m_lineNumber, VisibleLength(LineText(line.first(bad))) + 1,
                                 QStringLiteral("invalid UTF-8"), QStringLiteral("ongeldige UTF-8")};
    }
    if (!m_utf8Error && !m_cellError)
        ReadCells(LineText(line));
    m_line.clear();
    ++m_lineNumber;
}

void TSpreadReader::ReadComment(const QString& comment) {
    // The name is matched ignoring case and surrounding blanks, so "# Kind : x" is a kind note.
    const qsizetype colon = comment.indexOf(u':');
    if (colon < 0)
        return;
    const QString name = comment.left(colon).trimmed().toLower();
    const QString value = comment.mid(colon + 1).trimmed();
    if (name == u"program" && m_notes.Program.isEmpty())
        m_notes.Program = value;
    else if (name == u"kind" && m_notes.Kind.isEmpty()) {
        m_notes.Kind = value;
        m_notes.KindLine = m_lineNumber;
    } else if (name == u"time" && m_notes.Time.isEmpty())
        m_notes.Time = value;
}

void TSpreadReader::ReadCells(const QString& line) {
    qsizetype first = 0;
    while (first < line.size() && IsBlank(line[first].unicode()))
        ++first;
    if (first < line.size() && line[first] == u'#')
        return ReadComment(line.mid(first + 1));
    // The row is counted before any token, so a line of blanks is an empty row; the row limit is
    // only checked at a token, so an empty line after the last row passes.
    const int row = ++m_rowCount;
    int cellsOnLine = 0;
    qsizetype i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i].unicode())) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < line.size() && !IsBlank(line[i].unicode()))
            ++i;
        const QString token = line.mid(start, i - start);
        auto fail = [&](const QString& message, const QString& dutch) {
            // The column counts the characters before the token, as the user sees them, plus one.
            m_cellError = TSpreadFileError{m_lineNumber, VisibleLength(QStringView(line).first(start)) + 1,
                                           message, dutch};
        };
        const QString quoted = QuotedText(token);
        const QString quotedDutch = QuotedText(token, TLanguage::Dutch);
        if (row > kGridRows)
            return fail(QStringLiteral("more than %1 lines").arg(kGridRows),
                        QStringLiteral("meer dan %1 regels").arg(kGridRows));
        if (cellsOnLine >= kGridColumns)
            return fail(QStringLiteral("more than %1 cells on a line").arg(kGridColumns),
                        QStringLiteral("meer dan %1 cellen op een regel").arg(kGridColumns));
        QString cellText;
        if (token != u'.') {
            // A "-" followed by what CellNumber accepts gets its own message; a lone "-" falls
            // through to the digit check below.
            if (token.startsWith(u'-') && token.size() > 1 && CellNumber(token))
                return fail(QStringLiteral("negative card number %1").arg(quoted),
                            QStringLiteral("negatief kaartnummer %1").arg(quotedDutch));
            // A reversed card is its number with an "r" right after it: "13r".
            const bool reversed = token.size() > 1 && token.endsWith(u'r');
            const QString digits = reversed ? token.chopped(1) : token;
            bool digitsOnly = true;
            for (QChar c : digits)
                digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
            if (!digitsOnly)
                return fail(QStringLiteral("%1 is not a card number").arg(quoted),
                            QStringLiteral("%1 is geen kaartnummer").arg(quotedDutch));
            // Checked before toInt, so "007" is refused for its length; "7" and "07" both give
            // card 7.
            if (digits.size() > 2)
                return fail(QStringLiteral("%1 has more than two digits").arg(quoted),
                            QStringLiteral("%1 heeft meer dan twee cijfers").arg(quotedDutch));
            if (digits.toInt() > m_maxCard)
                return fail(
                    QStringLiteral("card %1 is above the highest card %2").arg(digits).arg(m_maxCard),
                    QStringLiteral("kaart %1 is hoger dan de hoogste kaart %2").arg(digits).arg(m_maxCard));
            if (reversed && digits.toInt() == 0)
                return fail(
                    QStringLiteral("the card back %1 cannot lie reversed").arg(quoted),
                    QStringLiteral("de kaartachterkant %1 kan niet omgekeerd liggen").arg(quotedDutch));
            cellText = token;
        }
        m_grid.Cells[size_t((row - 1) * kGridColumns + cellsOnLine)].Text = cellText;
        ++cellsOnLine;
    }
}

bool TSpreadReader::Finish(TSpreadGrid& grid, TSpreadFileError& error) {
    // After a refusal the unfinished line is not ended and adds no cells; otherwise the last line
    // is ended here, with or without a final LF.
    if (!m_limitError)
        EndLine();
    for (const auto* found : {&m_limitError, &m_utf8Error, &m_cellError}) {
        if (*found) {
            error = **found;
            return false;
        }
    }
    // Copied out only on success, so a faulty file leaves the caller's grid untouched.
    grid = m_grid;
    ValidateCells(grid, m_maxCard);
    return true;
}

QString TSpreadFileError::At(const QString& shownFileName, TLanguage language) const {
    // One pass over the pattern: a % in the file's name must not be taken for a place of the next part.
    return QStringLiteral("%1:%2:%3: %4")
        .arg(shownFileName, QString::number(Line), QString::number(Column),
             language == TLanguage::Dutch ? Dutch : Message);
}

bool ReadSpreadFrom(QIODevice& device, TSpreadReader& reader) {
    char buffer[65536];
    for (;;) {
        // A read of 0 bytes ends the file; true is returned even when Add refused, since Finish
        // then reports the limit.
        const qint64 n = device.read(buffer, sizeof buffer);
        if (n < 0)
            return false;
        if (n == 0 || !reader.Add(QByteArrayView(buffer, qsizetype(n))))
            return true;
    }
}

TSpreadRead ReadSpread(QIODevice& device, int maxCard, TSpreadGrid& grid, TSpreadFileNotes& notes,
                       TSpreadFileError& error) {
    TSpreadReader reader(maxCard);
    if (!ReadSpreadFrom(device, reader))
        return TSpreadRead::Unreadable;
    if (!reader.Finish(grid, error))
        return TSpreadRead::Wrong;
    notes = reader.Notes();
    return TSpreadRead::Read;
}

bool ReadSpreadFile(const QString& path, int maxCard, TSpreadGrid& grid, TSpreadFileNotes& notes,
                    QString& error, TLanguage language) {
    const QString shownName = QDir::toNativeSeparators(path);
    if (const QString refusal = RefusedSource(path); !refusal.isEmpty()) {
        error = QStringLiteral("%1: %2").arg(shownName, refusal);
        return false;
    }
    QFile file(path);
    TSpreadFileError fault;
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(shownName, file.errorString());
        return false;
    }
    switch (ReadSpread(file, maxCard, grid, notes, fault)) {
    case TSpreadRead::Read:
        return true;
    case TSpreadRead::Unreadable:
        error = QStringLiteral("%1: %2").arg(shownName, file.errorString());
        return false;
    case TSpreadRead::Wrong:
        error = fault.At(shownName, language);
        return false;
    }
    return false;
}

bool ParseSpreadFile(const QByteArray& bytes, int maxCard, TSpreadGrid& grid, TSpreadFileError& error,
                     TSpreadFileNotes* notes) {
    TSpreadReader reader(maxCard);
    // Add's answer is not needed: Finish reports a crossed limit.
    reader.Add(bytes);
    const bool read = reader.Finish(grid, error);
    // Notes are handed out even when the parse failed, as far as they were read.
    if (notes)
        *notes = reader.Notes();
    return read;
}
