#include "SpreadFile.h"

#include <QStringList>

namespace {
bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// Returns the byte offset of the first invalid UTF-8 sequence, or -1 when the bytes are valid.
qsizetype InvalidUtf8Offset(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1, cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2, cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3, cp = c & 0x07;
        } else {
            return i;
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return i;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
        if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += extra + 1;
    }
    return -1;
}
} // namespace

bool ParseSpreadFile(const QByteArray& raw, int maxCard, TSpreadGrid& grid, TSpreadFileError& error) {
    QByteArray bytes = raw;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (const qsizetype bad = InvalidUtf8Offset(bytes); bad >= 0) {
        const QByteArray before = bytes.left(bad);
        const qsizetype lineStart = before.lastIndexOf('\n') + 1;
        error = {int(before.count('\n')) + 1, int(QString::fromUtf8(before.mid(lineStart)).size()) + 1,
                 QStringLiteral("invalid UTF-8")};
        return false;
    }
    QString text = QString::fromUtf8(bytes);
    if (text.endsWith(u'\n'))
        text.chop(1);
    const QStringList lines = text.isEmpty() ? QStringList() : text.split(u'\n');

    TSpreadGrid result;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        QString line = lines[l];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const int lineNumber = int(l) + 1;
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
            const int column = int(start) + 1;
            auto fail = [&](const QString& message) {
                error = {lineNumber, column, message};
                return false;
            };
            if (l >= kGridRows)
                return fail(QStringLiteral("more than %1 lines").arg(kGridRows));
            if (cellsOnLine >= kGridColumns)
                return fail(QStringLiteral("more than %1 cells on a line").arg(kGridColumns));
            QString cellText;
            if (token != u'.') {
                if (token.startsWith(u'-') && token.size() > 1 && CellNumber(token))
                    return fail(QStringLiteral("negative card number '%1'").arg(token));
                bool digitsOnly = true;
                for (QChar c : token)
                    digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
                if (!digitsOnly)
                    return fail(QStringLiteral("'%1' is not a card number").arg(token));
                if (token.size() > 2)
                    return fail(QStringLiteral("'%1' has more than two digits").arg(token));
                if (token.toInt() > maxCard)
                    return fail(
                        QStringLiteral("card %1 is above the highest card %2").arg(token).arg(maxCard));
                cellText = token;
            }
            result.Cells[size_t(l * kGridColumns + cellsOnLine)].Text = cellText;
            ++cellsOnLine;
        }
    }
    grid = result;
    ValidateCells(grid, maxCard);
    return true;
}
