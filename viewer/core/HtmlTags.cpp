/*
 * Finds the tags of an HTML text the way a tokenizer does and offers the means to read and change
 * them by position. ReadTag reads one tag and its attributes. ForEachTag runs ReadTag at each "<"
 * that opens a tag, hands each tag with the text before it to a callback, and passes over
 * comments, doctypes and the content of raw-text elements. The head helpers are built on
 * ForEachTag: they find where the head's content starts and ends and insert an element there. All
 * positions are indexes into the text given, and WithEdits applies replacements in that text's
 * order.
 */
#include "viewer/core/HtmlTags.h"

namespace {

bool IsSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The elements whose content is text up to their own end tag.
bool HoldsRawText(const QString& name) {
    return name == u"script" || name == u"style" || name == u"title" || name == u"textarea";
}

// Reads the tag that starts at `at` ("<" and a letter, or "</" and a letter); returns its end.
qsizetype ReadTag(QStringView text, qsizetype at, THtmlTag& tag) {
    // The tag is reset because ForEachTag reuses one THtmlTag; otherwise attributes of the
    // previous tag would stay behind. Callers ensure that a character follows "<".
    tag = THtmlTag();
    tag.Start = at;
    qsizetype i = at + 1;
    if (text[i] == u'/') {
        tag.Closing = true;
        ++i;
    }
    const qsizetype nameStart = i;
    while (i < text.size() && !IsSpace(text[i]) && text[i] != u'/' && text[i] != u'>')
        ++i;
    tag.Name = text.mid(nameStart, i - nameStart).toString().toLower();
    // Each round skips spaces and stray slashes before the next attribute, so "<img src='a.png'
    // />" ends on its ">" with one attribute.
    while (i < text.size()) {
        while (i < text.size() && (IsSpace(text[i]) || text[i] == u'/'))
            ++i;
        if (i >= text.size())
            break;
        if (text[i] == u'>') {
            tag.End = i + 1;
            return tag.End;
        }
        THtmlAttribute attribute;
        attribute.Start = i;
        const qsizetype attributeNameStart = i;
        ++i; // a name may start with "=", as a browser reads it
        while (i < text.size() && !IsSpace(text[i]) && text[i] != u'/' && text[i] != u'>' && text[i] != u'=')
            ++i;
        attribute.Name = text.mid(attributeNameStart, i - attributeNameStart).toString().toLower();
        qsizetype afterName = i;
        while (afterName < text.size() && IsSpace(text[afterName]))
            ++afterName;
        // The "=" may stand after spaces: "width = 50" gives width "50". Without "=" the value
        // stays empty and End is just after the name.
        if (afterName < text.size() && text[afterName] == u'=') {
            i = afterName + 1;
            while (i < text.size() && IsSpace(text[i]))
                ++i;
            if (i < text.size() && (text[i] == u'"' || text[i] == u'\'')) {
                const QChar quote = text[i];
                const qsizetype close = text.indexOf(quote, i + 1);
                // An unclosed quote takes the rest of the text as its value, and the tag then ends
                // at the text's end.
                const qsizetype end = close < 0 ? text.size() : close;
                attribute.Value = text.mid(i + 1, end - i - 1).toString();
                i = close < 0 ? text.size() : close + 1;
            } else {
                // An unquoted value runs to a space or ">", so it keeps a slash: "src=a.png/>"
                // gives "a.png/".
                const qsizetype valueStart = i;
                while (i < text.size() && !IsSpace(text[i]) && text[i] != u'>')
                    ++i;
                attribute.Value = text.mid(valueStart, i - valueStart).toString();
            }
        }
        attribute.End = i;
        tag.Attributes.append(attribute);
    }
    tag.End = text.size();
    return tag.End;
}

} // namespace

const THtmlAttribute* THtmlTag::Attribute(QStringView name) const {
    // The first of a repeated attribute counts, as in a browser.
    for (const THtmlAttribute& attribute : Attributes)
        if (attribute.Name == name)
            return &attribute;
    return nullptr;
}

qsizetype ForEachTag(QStringView text,
                     const std::function<bool(QStringView before, const THtmlTag& tag)>& visit) {
    // textStart is where the text not yet handed to `visit` begins, and `at` is where the search
    // for the next "<" goes on.
    qsizetype textStart = 0;
    qsizetype at = 0;
    QString skipped; // the text before a comment or doctype, when one stands in the text before a tag
    // Keeps the text before a comment or doctype and moves past it. For "a<!-- x -->b<p>", the <p>
    // gets "ab" as its before.
    const auto skipTo = [&](qsizetype end) {
        skipped += text.mid(textStart, at - textStart);
        textStart = end;
        at = end;
    };
    THtmlTag tag;
    while (true) {
        at = text.indexOf(u'<', at);
        if (at < 0 || at + 1 >= text.size())
            return textStart;
        const QChar next = text[at + 1];
        if (text.mid(at).startsWith(u"<!--")) {
            const qsizetype end = text.indexOf(u"-->", at + 4);
            // An unclosed comment, like an unclosed doctype, ends the walk, so no tag after it is
            // visited.
            if (end < 0)
                return textStart;
            skipTo(end + 3);
            continue;
        }
        if (next == u'!' || next == u'?') {
            const qsizetype end = text.indexOf(u'>', at);
            if (end < 0)
                return textStart;
            skipTo(end + 1);
            continue;
        }
        const bool closing = next == u'/';
        // A "<" not followed by a letter, or by "/" and a letter, is text: "a < b" and "</ >" stay
        // in the before.
        if (!IsAsciiLetter(next) && !(closing && at + 2 < text.size() && IsAsciiLetter(text[at + 2]))) {
            ++at;
            continue;
        }
        const qsizetype end = ReadTag(text, at, tag);
        const QStringView before = text.mid(textStart, at - textStart);
        // After a skip, the before is a temporary joined string, valid only during the call, so
        // `visit` must not keep the view.
        if (skipped.isEmpty() ? !visit(before, tag) : !visit(skipped + before.toString(), tag))
            return -1;
        skipped.clear();
        at = end;
        textStart = end;
        // For a raw-text element, `at` is set to its end tag's "<". The next round reads that tag
        // and gets the whole content as its before. "</scripts" is passed over because a letter
        // follows the name.
        if (!tag.Closing && HoldsRawText(tag.Name)) {
            // Up to the element's own end tag, whatever stands between.
            const QString endTag = QStringLiteral("</") + tag.Name;
            qsizetype close = at;
            while ((close = text.indexOf(endTag, close, Qt::CaseInsensitive)) >= 0) {
                const qsizetype after = close + endTag.size();
                if (after >= text.size() || IsSpace(text[after]) || text[after] == u'>' ||
                    text[after] == u'/')
                    break;
                close = after;
            }
            // Without its end tag, the content is left as the trailing text.
            if (close < 0)
                return textStart;
            at = close;
        }
    }
}

// Works in one pass from left to right. An "&" that starts nothing known is copied and scanning
// resumes right after it, so "&&amp;" gives "&&".
QString DecodedEntities(QStringView text) {
    struct TNamed {
        QStringView Name;
        char16_t Character;
        bool SemicolonOptional;
    };
    static const TNamed kNamed[] = {{u"amp", u'&', true},    {u"lt", u'<', true},
                                    {u"gt", u'>', true},     {u"quot", u'"', true},
                                    {u"apos", u'\'', false}, {u"nbsp", u'\u00A0', true}};
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype amp = text.indexOf(u'&', i);
        if (amp < 0) {
            result += text.mid(i);
            break;
        }
        result += text.mid(i, amp - i);
        i = amp + 1;
        if (i < text.size() && text[i] == u'#') {
            const bool hex = i + 1 < text.size() && (text[i + 1] == u'x' || text[i + 1] == u'X');
            qsizetype j = i + (hex ? 2 : 1);
            const qsizetype digitsStart = j;
            // At most 8 digits are read, so toUInt cannot overflow. A ninth digit stays as text:
            // "&#123456789" gives U+FFFD, since 12345678 is beyond Unicode, followed by "9".
            while (j < text.size() && j - digitsStart < 8 &&
                   (hex ? (text[j].isDigit() || (text[j].toLower() >= u'a' && text[j].toLower() <= u'f'))
                        : text[j].isDigit()))
                ++j;
            bool ok = false;
            const uint code = text.mid(digitsStart, j - digitsStart).toUInt(&ok, hex ? 16 : 10);
            // "&#" or "&#x" without digits keeps its "&", and the rest is copied as text.
            if (!ok || j == digitsStart) {
                result += u'&';
                continue;
            }
            // 0, a value beyond Unicode or a surrogate becomes U+FFFD. "&#x41;" gives "A", and the
            // ";" is optional.
            const char32_t character = code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)
                                           ? char32_t(0xFFFD)
                                           : char32_t(code);
            result += QString::fromUcs4(&character, 1);
            i = j < text.size() && text[j] == u';' ? j + 1 : j;
            continue;
        }
        bool decoded = false;
        // Names match as prefixes in table order, so "&nbspx" gives a no-break space and "x".
        // "&apos" without its ";" stays as written.
        for (const TNamed& named : kNamed) {
            if (!text.mid(i).startsWith(named.Name))
                continue;
            const qsizetype after = i + named.Name.size();
            const bool semicolon = after < text.size() && text[after] == u';';
            if (!semicolon && !named.SemicolonOptional)
                continue;
            result += QChar(named.Character);
            i = semicolon ? after + 1 : after;
            decoded = true;
            break;
        }
        if (!decoded)
            result += u'&';
    }
    return result;
}

namespace {

// Where a head goes in a page that has none: after the <html> tag, else after a leading doctype, else at
// the start.
qsizetype NewHeadPlace(QStringView text) {
    qsizetype htmlEnd = -1;
    // The walk stops after the first tag, because `visit` returns false. So <html> counts only
    // when it is the page's first tag.
    ForEachTag(text, [&](QStringView, const THtmlTag& tag) {
        if (tag.Name == u"html" && !tag.Closing)
            htmlEnd = tag.End;
        return false;
    });
    if (htmlEnd >= 0)
        return htmlEnd;
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    // A doctype is matched case-insensitively. An unclosed one puts the head at the text's end.
    if (text.mid(start).startsWith(u"<!doctype", Qt::CaseInsensitive)) {
        const qsizetype close = text.indexOf(u'>', start);
        return close < 0 ? text.size() : close + 1;
    }
    return 0;
}

// The start of the head's end tag, or -1 for a page whose head is not closed.
qsizetype HeadEnd(QStringView text, qsizetype headStart) {
    qsizetype end = -1;
    // The walk runs over the view from headStart, so tag positions are shifted back into the whole
    // text.
    ForEachTag(text.mid(headStart), [&](QStringView, const THtmlTag& tag) {
        if (tag.Name == u"head" && tag.Closing)
            end = headStart + tag.Start;
        // The walk stops at </head> or at any body tag, opening or closing, so a body before
        // </head> gives -1.
        return end < 0 && tag.Name != u"body";
    });
    return end;
}

} // namespace

QString WithEdits(QStringView text, const QList<TTextEdit>& edits) {
    // Example: "abcdef" with {1,3,"X"} and {4,4,"Y"} gives "aXdYef".
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    for (const TTextEdit& edit : edits) {
        result += text.mid(copied, edit.Start - copied);
        result += edit.Replacement;
        copied = edit.End;
    }
    result += text.mid(copied);
    return result;
}

qsizetype HeadContentStart(QStringView text) {
    qsizetype headEnd = -1;
    // The walk goes on only past an <html> tag with nothing but white space before it; comments
    // and a doctype do not count. Any other first tag ends it with -1: "<html><head>" gives the
    // place after "<head>", while "<html><body><head>" gives -1.
    ForEachTag(text, [&](QStringView before, const THtmlTag& tag) {
        if (tag.Name == u"head" && !tag.Closing) {
            headEnd = tag.End;
            return false;
        }
        return tag.Name == u"html" && before.trimmed().isEmpty();
    });
    return headEnd;
}

QString WithFirstInHead(const QString& text, const QString& element) {
    const qsizetype headStart = HeadContentStart(text);
    if (headStart >= 0)
        return QString(text).insert(headStart, element);
    return QString(text).insert(NewHeadPlace(text),
                                QStringLiteral("<head>") + element + QStringLiteral("</head>"));
}

QString WithLastInHead(const QString& text, const QString& element) {
    const qsizetype headStart = HeadContentStart(text);
    if (headStart < 0)
        return WithFirstInHead(text, element);
    const qsizetype end = HeadEnd(text, headStart);
    // If the head is not closed, the element goes right after <head>.
    return QString(text).insert(end < 0 ? headStart : end, element);
}
