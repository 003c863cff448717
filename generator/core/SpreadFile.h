#pragma once
// Spread files: one line per grid row from row 1, cells separated by blanks, "." an empty cell,
// missing cells and rows empty. "05" is card 5, "00" the card back.
//
// A spread file is read in pieces, so that no input is ever held whole: a grid of 12 rows of 12
// cells needs a few hundred bytes, so a file longer than kMaxSpreadFileBytes or a line longer than
// kMaxSpreadLineBytes (its line break not counted) is refused where it crosses the limit. Of
// several faults the one reported is: a crossed limit; else the first invalid UTF-8; else the
// first wrong cell. Columns count characters as the user sees them (grapheme clusters).
//
// A line whose first character after blanks is "#" is a comment: it is no grid row, but it keeps
// its number for the messages. A comment of the form "# NAME: VALUE" is a note; the notes read
// are "program", "kind" (a kind's command-line name) and "time" (YYYY-MM-DDTHH:MM:SS). The
// first of each counts; other comments are skipped unread.

#include "common/text/MessageText.h"
#include "generator/core/SpreadGrid.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <optional>

inline constexpr qsizetype kMaxSpreadFileBytes = 1024 * 1024;
inline constexpr qsizetype kMaxSpreadLineBytes = 4096;

// The notes of a spread file; empty where the file has none.
struct TSpreadFileNotes {
    QString Program;
    QString Kind;
    int KindLine = 0; // the line of the kind note, for messages
    QString Time;
};

struct TSpreadFileError {
    int Line = 0;         // 1-based
    int Column = 0;       // 1-based, in characters
    QString Message = {}; // as the command line says it, in English
    QString Dutch = {};   // the same as the windows say it

    // "FILE:LINE:COLUMN: message", as every door of the generators says it, each in its language.
    QString At(const QString& shownFileName, TLanguage language = TLanguage::English) const;
};

// Reads a spread file from its bytes in pieces of any size; the pieces decide nothing.
class TSpreadReader {
public:
    explicit TSpreadReader(int maxCard);

    // Takes the next bytes of the file. Returns false once a limit is crossed: the answer is then
    // fixed, and the rest of the file need not be read.
    bool Add(QByteArrayView bytes);

    // Ends the file. Returns whether it is a spread: grid then holds it (texts, and colours by
    // validation); else error says where and why, and grid stays as it was.
    bool Finish(TSpreadGrid& grid, TSpreadFileError& error);

    // The notes of the comment lines read so far.
    const TSpreadFileNotes& Notes() const { return m_notes; }

private:
    void EndLine();
    void ReadCells(const QString& line);
    void ReadComment(const QString& comment);
    // Refuses the file at the byte `at` of the current line.
    void Refuse(qsizetype at, const QString& message, const QString& dutch);

    int m_maxCard;
    qsizetype m_fileBytes = 0;
    int m_lineNumber = 1;    // of the line being read
    int m_rowCount = 0;      // the grid rows among the lines read, comments not counted
    bool m_markSeen = false; // whether the first bytes were checked for a byte-order mark
    QByteArray m_line;       // the bytes of the current line so far, without the mark
    std::optional<TSpreadFileError> m_limitError, m_utf8Error, m_cellError;
    TSpreadGrid m_grid;
    TSpreadFileNotes m_notes;
};

// Feeds reader from device in pieces until the file ends or a limit is crossed, so that a huge or
// endless file is never read whole. Returns false when the device could not be read (its
// errorString() says why).
bool ReadSpreadFrom(QIODevice& device, TSpreadReader& reader);

enum class TSpreadRead { Read, Unreadable, Wrong };

// Reads a whole spread from device, in pieces as ReadSpreadFrom does, and ends it. Read: grid and
// notes hold it (as Finish gives it). Unreadable: the device failed, its errorString() says why.
// Wrong: error says where and why. On failure grid and notes stay as they were.
TSpreadRead ReadSpread(QIODevice& device, int maxCard, TSpreadGrid& grid, TSpreadFileNotes& notes,
                       TSpreadFileError& error);

// Reads the spread file named path, as the windows do: a file that is no regular file is refused
// before it is opened (RefusedSource of common/text), for a FIFO would keep the window waiting
// for good. Returns whether it is a spread: grid and notes then hold it; else error says why, in
// the window's `language`, as "FILE: reason" or "FILE:LINE:COLUMN: message", and grid and notes stay
// as they were. The reasons of common/text come in the language of the installed catalogue, which is
// the window's.
bool ReadSpreadFile(const QString& path, int maxCard, TSpreadGrid& grid, TSpreadFileNotes& notes,
                    QString& error, TLanguage language = TLanguage::Dutch);

// Parses the bytes of a whole spread file into grid, as TSpreadReader does.
// Returns whether it succeeded; on failure error says where and why.
// notes, when given, receives the notes of the comment lines.
bool ParseSpreadFile(const QByteArray& bytes, int maxCard, TSpreadGrid& grid, TSpreadFileError& error,
                     TSpreadFileNotes* notes = nullptr);
