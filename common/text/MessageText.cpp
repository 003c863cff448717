/*
 * Escapes user-supplied text and bytes for terminal messages. Each control, format or separator
 * code point is rewritten as a hex escape. Texts are cut after a fixed count of code points, with
 * a note of their full length. Raw bytes are read as UTF-8 one sequence at a time, so each invalid
 * byte is shown on its own.
 */
#include "common/text/MessageText.h"

#include <QList>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

namespace {
bool NeedsEscape(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

void AppendEscaped(QString& out, char32_t c) {
    if (!NeedsEscape(c)) {
        out += QStringView(QChar::fromUcs4(c));
    } else if (c < 0x80) {
        out += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    } else {
        out += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    }
}

} // namespace

// at must lie inside bytes, because the first byte is read without a check.
int Utf8SequenceLength(QByteArrayView bytes, qsizetype at, char32_t& codePoint) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    const unsigned char c = p[at];
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
        codePoint = c;
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        extra = 1, cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2, cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3, cp = c & 0x07;
    } else {
        return 0;
    }
    for (int k = 1; k <= extra; ++k) {
        if (at + k >= n || (p[at + k] & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 80 AE gives 2, then 0x80, then 0x202E, with
        // length 3.
        cp = (cp << 6) | (p[at + k] & 0x3F);
    }
    const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    codePoint = cp;
    return extra + 1;
}

QString DecodedUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString EscapedText(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (char32_t c : text.toUcs4())
        AppendEscaped(out, c);
    return out;
}

namespace {
// The text escaped, cut to kQuotedCharacters, and what to say after it when it was cut.
QString CutText(QStringView text, TLanguage language, QString& cutNote) {
    qsizetype end = 0;
    int shown = 0;
    while (end < text.size() && shown < kQuotedCharacters) {
        // A surrogate pair counts as one character, so the cut never splits one.
        end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate() ? 2 : 1;
        ++shown;
    }
    if (end == text.size())
        return EscapedText(text);
    // The total counts code points, as the cut does. It is taken before escaping, so an escaped
    // text may show more than kQuotedCharacters characters.
    cutNote = (language == TLanguage::Dutch ? QStringLiteral(" (afgekapt, %1 tekens in totaal)")
                                            : QStringLiteral(" (cut, %1 characters in all)"))
                  .arg(text.toUcs4().size());
    return EscapedText(text.left(end)) + QStringLiteral("...");
}
} // namespace

QString ShortText(QStringView text, TLanguage language) {
    QString note;
    const QString shown = CutText(text, language, note);
    return shown + note;
}

QString QuotedText(QStringView text, TLanguage language) {
    QString note;
    const QString shown = CutText(text, language, note);
    return u'\'' + shown + u'\'' + note;
}

QString ShownBytes(QByteArrayView name) {
    QString out;
    qsizetype i = 0;
    while (i < name.size()) {
        char32_t c = 0;
        const int length = Utf8SequenceLength(name, i, c);
        // An invalid byte is shown alone and reading resumes at the next byte, so "a", FF, "b"
        // shows as a\xffb.
        if (length == 0) {
            out += QStringLiteral("\\x%1").arg(uint(uchar(name[i])), 2, 16, QLatin1Char('0'));
            ++i;
        } else {
            AppendEscaped(out, c);
            i += length;
        }
    }
    return out;
}

int VisibleLength(QStringView text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.toString());
    int count = 0;
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}
