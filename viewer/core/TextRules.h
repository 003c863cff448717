#pragma once
// The replacement terms and the pure text rules of the viewer. Every rule is a literal substring
// operation on a text (HTML is never parsed) and runs in time linear in the text's length.

#include <QString>
#include <QStringView>

// Replace every `what` by `by`: a left-to-right scan that replaces each occurrence not overlapping
// an earlier one; the inserted text is not scanned again. A text without `what` comes back shared,
// without a copy.
QString ReplaceEvery(const QString& text, QStringView what, QStringView by,
                     Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Replace every `what` by `by` in `text` itself. A text that no other string shares is rewritten
// where it stands when `by` is not longer than `what`, so that a chain of steps allocates one
// buffer, not one per step.
void ReplaceEveryIn(QString& text, QStringView what, QStringView by,
                    Qt::CaseSensitivity cs = Qt::CaseSensitive);

// Remove every `what`: replace every `what` by the empty text.
QString RemoveEvery(const QString& text, QStringView what, Qt::CaseSensitivity cs = Qt::CaseSensitive);

// The position of the first `what` in `text`, counted from 1; 0 when there is none.
qsizetype PositionOf(QStringView text, QStringView what);

// The card-back choice: ticked, every "00.jpg" becomes "00.gif"; unticked, every "00.gif" becomes "00.jpg".
QString ZeroCardText(const QString& text, bool transparentBacks);

// The table-border choice: ticked, every border="1" becomes border="0"; unticked, the other way round.
QString TableBordersText(const QString& text, bool hideBorders);

// The result of putting a body line into a text.
struct TBodyLineResult {
    QString Text;
    bool RgbFound = false; // a document with "rgb(": left unchanged, and the user is told
};

// A text without "!DOCTYPE" gets the head and the body line in front. A text with it keeps its
// head; unless it holds "rgb(", its first "<body" tag is replaced by the body line (the tag runs to
// the first ">" after "<body", so the program's own 55-character line is replaced exactly; a tag
// without ">" loses at most 55 characters). Without "<body" the line goes in front of the text.
TBodyLineResult BodyLineText(const QString& text, const QString& headText, const QString& bodyLine);

// The body line that a document carries: the two colours that follow the first "<body style=\"color:"
// and the first "background-color:" of `workText`, in the program's form. Returns `current` when the
// text holds no "<body"; a colour that is missing or is not "#" and six hexadecimal digits keeps
// its value from `current`.
QString BodyLineFrom(const QString& workText, const QString& current);

// The closing of a document: every "</body>", then "</html>", then "<br><br>", then blank line
// "\r\n\r\n" removed (ignoring case, each pass on the result of the one before), then
// "<br><br></body></html>" added.
QString ClosedDocumentText(const QString& text);

// Every card-back picture tag of every picture set of the decks, "00.jpg" and "00.gif", replaced by five
// "&nbsp".
QString BacksToSpacesText(const QString& text);

// The text with `added` appended and the document closed anew (before the card-back choice).
QString AppendedText(const QString& shownText, const QString& added);
