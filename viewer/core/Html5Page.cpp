/*
 * Turns an HTML 4 page's text into HTML5 markup through separate passes. Each pass walks the tags
 * with ForEachTag, gathers TTextEdit replacements and insertions by their positions in the
 * unchanged text, and applies them all at once with WithEdits. Presentational attributes become
 * inline styles, classes and rules, which WithStyleRules merges into one <style> of the head.
 * Other passes set the doctype, language and viewport, close references, complete table rows, pad
 * short rows, add picture sizes and fit the page to the screen. ShownInQuirksMode reads the
 * doctype, and WithQuirksLook imitates how such a page places pictures that stand alone on a line.
 */
#include "viewer/core/Html5Page.h"

#include "viewer/core/HtmlTags.h"
#include "viewer/core/PictureReferences.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace {

// The doctype that ShownInQuirksMode reads as standards mode.
const QString kDoctype = QStringLiteral("<!DOCTYPE html>");
const QString kViewport =
    QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");

// ASCII only, so that letters of other scripts never reach CSS text or reference names.
bool IsAsciiAlphanumeric(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool IsHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Where the doctypes of `text` stand, outside its comments: start and end of each.
QList<std::pair<qsizetype, qsizetype>> Doctypes(QStringView text) {
    QList<std::pair<qsizetype, qsizetype>> found;
    // Opening tags inside comments are skipped. An unclosed comment ends the search, since
    // everything after it belongs to that comment.
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
        const QStringView rest = text.mid(at);
        if (rest.startsWith(u"<!--")) {
            const qsizetype end = text.indexOf(u"-->", at + 4);
            if (end < 0)
                break;
            // `end` is where "-->" starts, so end + 2 is its ">", and the next search from at + 1
            // begins just past the comment.
            at = end + 2;
        } else if (rest.startsWith(u"<!doctype", Qt::CaseInsensitive)) {
            const qsizetype end = text.indexOf(u'>', at);
            // A doctype without ">" reaches to the end of the text.
            found.append({at, end < 0 ? text.size() : end + 1});
            if (end < 0)
                break;
            at = end;
        }
    }
    return found;
}

// Just after a doctype that stands first (after white space only), else 0.
qsizetype LeadingDoctypeEnd(QStringView text) {
    const QList<std::pair<qsizetype, qsizetype>> doctypes = Doctypes(text);
    // Only the first doctype counts, and only white space may come before it. A comment before it
    // gives 0: "<!-- x --><!DOCTYPE html>" is not counted as leading.
    if (doctypes.isEmpty() || !text.left(doctypes.constFirst().first).trimmed().isEmpty())
        return 0;
    return doctypes.constFirst().second;
}

// An attribute's value as written, for a value in double quotes.
QString Quotable(const QString& value) {
    // Only the double quote is replaced, which is all that could end a value in double quotes.
    return QString(value).replace(u'"', QStringLiteral("&quot;"));
}

// The start tag of `tag` written anew as `name`, with its attributes as they stand in `text` except
// those named in `dropped`, its class extended by `classes` and `style` put before its own style.
QString RewrittenTag(QStringView text, const THtmlTag& tag, const QString& name, const QStringList& dropped,
                     const QStringList& classes, const QString& style) {
    // Each attribute of the original tag is copied in turn, except those in `dropped`.
    QString result = u'<' + name;
    bool classDone = classes.isEmpty();
    bool styleDone = style.isEmpty();
    for (const THtmlAttribute& attribute : tag.Attributes) {
        if (dropped.contains(attribute.Name))
            continue;
        if (attribute.Name == u"class" && !classDone) {
            // The new classes follow the first class attribute's own names. trimmed() removes the
            // leading space left when that attribute is empty.
            result += QStringLiteral(" class=\"%1\"")
                          .arg((QStringList(Quotable(attribute.Value)) + classes).join(u' ').trimmed());
            classDone = true;
        } else if (attribute.Name == u"style" && !styleDone) {
            // The added declarations come before the tag's own, so its own win where both set the
            // same property.
            result += QStringLiteral(" style=\"%1%2\"").arg(style, Quotable(attribute.Value));
            styleDone = true;
        } else {
            // Attributes that stay are copied as written, from their Start to their End in the
            // text.
            result += u' ' + text.mid(attribute.Start, attribute.End - attribute.Start).toString();
        }
    }
    // Without a class or style attribute of its own, the tag gets one at the end.
    if (!classDone)
        result += QStringLiteral(" class=\"%1\"").arg(classes.join(u' '));
    if (!styleDone)
        result += QStringLiteral(" style=\"%1\"").arg(style);
    // A self-closing tag such as <img .../> keeps its slash.
    if (tag.End >= 2 && text[tag.End - 1] == u'>' && text[tag.End - 2] == u'/')
        result += u'/';
    return result + u'>';
}

// An attribute's value as it may stand in CSS: what could end the declaration or the attribute left
// out.
QString CssValue(const QString& value) {
    // Only these characters pass, so ";", ":", quotes and "<" cannot end the declaration or the
    // attribute: "red;x:y" gives "redxy".
    QString result;
    for (const QChar c : value.trimmed())
        if (IsAsciiAlphanumeric(c) || c == u'#' || c == u'%' || c == u'.' || c == u',' || c == u' ' ||
            c == u'-' || c == u'(' || c == u')')
            result += c;
    return result;
}

// A colour as HTML 4 pages write it: a name, "#RRGGBB", or six hexadecimal digits without "#".
QString CssColour(const QString& value) {
    const QString colour = CssValue(value);
    // Six hexadecimal digits get a "#": "ff8800" gives "#ff8800", while "maroon" is not
    // hexadecimal and stays a name.
    if (colour.size() == 6) {
        bool hex = false;
        colour.toUInt(&hex, 16);
        if (hex)
            return u'#' + colour;
    }
    return colour;
}

// The number of pixels that a length attribute starts with; -1 for none.
int Pixels(const QString& value) {
    qsizetype digits = 0;
    const QString trimmed = value.trimmed();
    // At most six digits are read, so toInt never overflows. "120px" gives 120, "1234567" gives
    // 123456, and "x" gives -1.
    while (digits < trimmed.size() && trimmed[digits].isDigit() && digits < 6)
        ++digits;
    return digits == 0 ? -1 : trimmed.left(digits).toInt();
}

// A length attribute ("120", "50%") as CSS; empty for one that is no length.
QString CssLength(const QString& value) {
    const int pixels = Pixels(value);
    if (pixels < 0)
        return {};
    // "50%" gives "50%", "120" and "120px" give "120px", and "auto" gives an empty text.
    return value.trimmed().endsWith(u'%') ? QStringLiteral("%1%").arg(pixels)
                                          : QStringLiteral("%1px").arg(pixels);
}

// <font size>: 1 to 7, or relative to 3 ("+1", "-2"), as a browser maps it.
QString FontSize(const QString& value) {
    static const char* const kSizes[] = {"x-small", "small",    "medium", "large",
                                         "x-large", "xx-large", "48px"};
    const QString trimmed = value.trimmed();
    // The sign is taken off first, because Pixels reads digits only.
    const int number =
        Pixels(trimmed.startsWith(u'+') || trimmed.startsWith(u'-') ? trimmed.mid(1) : trimmed);
    if (number < 0)
        return {};
    // Relative sizes count from 3 and are then bounded to 1 to 7: "+2" gives 5 ("x-large"), "-4"
    // gives 1 ("x-small"), and "9" gives 7 ("48px").
    int size = trimmed.startsWith(u'+') ? 3 + number : trimmed.startsWith(u'-') ? 3 - number : number;
    size = qBound(1, size, 7);
    return QString::fromLatin1(kSizes[size - 1]);
}

// <font face>: the names, each quoted but the generic ones.
QString FontFamily(const QString& value) {
    static const QStringList kGeneric = {"serif", "sans-serif", "monospace", "cursive", "fantasy"};
    QStringList names;
    // Quotes and other characters are removed from each name. Generic names stay unquoted and in
    // lower case, since a quoted one would name a font family instead. Example: "Arial,
    // Sans-Serif" gives "'Arial',sans-serif".
    for (const QString& name : value.split(u',')) {
        QString kept;
        for (const QChar c : name.trimmed())
            if (IsAsciiAlphanumeric(c) || c == u' ' || c == u'-')
                kept += c;
        if (kGeneric.contains(kept.toLower()))
            names << kept.toLower();
        else if (!kept.isEmpty())
            names << QStringLiteral("'%1'").arg(kept);
    }
    return names.join(u',');
}

// What `align` on a block or a cell means.
QString TextAlign(const QString& value) {
    const QString align = value.trimmed().toLower();
    if (align == u"left" || align == u"right" || align == u"center" || align == u"justify")
        return QStringLiteral("text-align:%1;").arg(align);
    // "middle" is read as centring. Any other unknown value gives nothing, though the caller still
    // drops the attribute.
    if (align == u"middle")
        return QStringLiteral("text-align:center;");
    return {};
}

QString VerticalAlign(const QString& value) {
    const QString align = value.trimmed().toLower();
    if (align == u"top" || align == u"middle" || align == u"bottom" || align == u"baseline")
        return QStringLiteral("vertical-align:%1;").arg(align);
    return {};
}

// One start tag's presentational attributes as CSS.
struct TPresentation {
    QString Name;        // the element's name in the published page
    // Every attribute that a style, class or rule replaces is listed here, including those whose
    // value gives no CSS.
    QStringList Dropped; // the attributes that go
    QStringList Classes;
    // Declarations, each ending in ";", that go before the tag's own style.
    QString Style;
    QStringList Rules; // for the head's <style>
};

void TableAttributes(const THtmlTag& tag, TPresentation& css) {
    if (const THtmlAttribute* border = tag.Attribute(u"border")) {
        css.Dropped << border->Name;
        // A border without a number is one pixel wide, as browsers read it.
        const int width = border->Value.trimmed().isEmpty() ? 1 : qMax(0, Pixels(border->Value));
        // A border of "0", or one with no number ("thin" gives -1, raised to 0), is dropped
        // without a class.
        if (width > 0) {
            // The class is named after the width, so every table with the same border shares one
            // rule pair, and WithPresentationAsCss adds each rule only once.
            const QString name = QStringLiteral("rand-%1").arg(width);
            css.Classes << name;
            // Outset and inset as solid sides, in the colours that browsers have drawn them in for a gray
            // border, which newer ones lighten.
            css.Rules << QStringLiteral("table.%1{border:%2px solid;border-color:gray #2c2c2c #2c2c2c gray}")
                             .arg(name)
                             .arg(width)
                      << QStringLiteral(
                             "table.%1>*>tr>*{border:1px solid;border-color:#2c2c2c gray gray #2c2c2c}")
                             .arg(name);
        }
    }
    if (const THtmlAttribute* padding = tag.Attribute(u"cellpadding")) {
        css.Dropped << padding->Name;
        // A padding of 0 still gets its class, because only a missing number is skipped:
        // cellpadding="4" gives class vulling-4 with padding:4px.
        if (const int pixels = Pixels(padding->Value); pixels >= 0) {
            const QString name = QStringLiteral("vulling-%1").arg(pixels);
            css.Classes << name;
            css.Rules << QStringLiteral("table.%1>*>tr>*{padding:%2px}").arg(name).arg(pixels);
        }
    }
    if (const THtmlAttribute* spacing = tag.Attribute(u"cellspacing")) {
        css.Dropped << spacing->Name;
        if (const int pixels = Pixels(spacing->Value); pixels >= 0)
            css.Style += QStringLiteral("border-spacing:%1px;").arg(pixels);
    }
    if (const THtmlAttribute* align = tag.Attribute(u"align")) {
        css.Dropped << align->Name;
        const QString side = align->Value.trimmed().toLower();
        // Auto margins centre the table as a block; "left" and "right" make it float.
        if (side == u"center")
            css.Style += QStringLiteral("margin-left:auto;margin-right:auto;");
        else if (side == u"left" || side == u"right")
            css.Style += QStringLiteral("float:%1;").arg(side);
    }
}

void CellAttributes(const THtmlTag& tag, TPresentation& css) {
    if (const THtmlAttribute* align = tag.Attribute(u"align")) {
        css.Dropped << align->Name;
        css.Style += TextAlign(align->Value);
    }
    if (const THtmlAttribute* valign = tag.Attribute(u"valign")) {
        css.Dropped << valign->Name;
        css.Style += VerticalAlign(valign->Value);
    }
    // Only cells take nowrap; rows and row groups keep it as written.
    if (tag.Name == u"td" || tag.Name == u"th") {
        if (const THtmlAttribute* nowrap = tag.Attribute(u"nowrap")) {
            css.Dropped << nowrap->Name;
            css.Style += QStringLiteral("white-space:nowrap;");
        }
    }
}

void PictureAttributes(const THtmlTag& tag, TPresentation& css) {
    if (const THtmlAttribute* align = tag.Attribute(u"align")) {
        css.Dropped << align->Name;
        const QString side = align->Value.trimmed().toLower();
        // "left" and "right" float the picture. Any other value becomes a vertical alignment:
        // "middle" is kept, while "center" gives nothing.
        if (side == u"left" || side == u"right")
            css.Style += QStringLiteral("float:%1;").arg(side);
        else
            css.Style += VerticalAlign(side);
    }
    if (const THtmlAttribute* border = tag.Attribute(u"border")) {
        css.Dropped << border->Name;
        // A border of 0 or no number drops the attribute without a style.
        if (const int width = Pixels(border->Value); width > 0)
            css.Style += QStringLiteral("border:%1px solid;").arg(width);
    }
}

void FontAttributes(const THtmlTag& tag, TPresentation& css) {
    // Every <font> becomes a <span>, even one without attributes, so that each closing </font> can
    // become </span> in WithPresentationAsCss.
    css.Name = QStringLiteral("span");
    if (const THtmlAttribute* colour = tag.Attribute(u"color")) {
        css.Dropped << colour->Name;
        if (const QString value = CssColour(colour->Value); !value.isEmpty())
            css.Style += QStringLiteral("color:%1;").arg(value);
    }
    if (const THtmlAttribute* size = tag.Attribute(u"size")) {
        css.Dropped << size->Name;
        if (const QString value = FontSize(size->Value); !value.isEmpty())
            css.Style += QStringLiteral("font-size:%1;").arg(value);
    }
    if (const THtmlAttribute* face = tag.Attribute(u"face")) {
        css.Dropped << face->Name;
        if (const QString value = FontFamily(face->Value); !value.isEmpty())
            css.Style += QStringLiteral("font-family:%1;").arg(value);
    }
}

// What a start tag's presentational attributes become.
TPresentation PresentationOf(const THtmlTag& tag) {
    // By default the element keeps its own name, and no attribute is dropped.
    TPresentation css{tag.Name, {}, {}, {}, {}};
    const QString& name = tag.Name;
    if (name == u"table")
        TableAttributes(tag, css);
    else if (name == u"td" || name == u"th" || name == u"tr" || name == u"tbody" || name == u"thead" ||
             name == u"tfoot")
        CellAttributes(tag, css);
    else if (name == u"img")
        PictureAttributes(tag, css);
    else if (name == u"font")
        FontAttributes(tag, css);
    else if (name == u"center") {
        // text-align does not centre a table, which is a block, so a second rule gives tables
        // inside the div auto margins.
        css.Name = QStringLiteral("div");
        css.Classes << QStringLiteral("midden");
        css.Rules << QStringLiteral(".midden{text-align:center}")
                  << QStringLiteral(".midden table{margin-left:auto;margin-right:auto}");
    } else if (name == u"div" || name == u"p" ||
               (name.size() == 2 && name[0] == u'h' && name[1] >= u'1' && name[1] <= u'6')) {
        if (const THtmlAttribute* align = tag.Attribute(u"align")) {
            css.Dropped << align->Name;
            css.Style += TextAlign(align->Value);
        }
    }
    if (name == u"table" || name == u"td" || name == u"th") {
        // width and height are read only on tables and cells; on an img they are left alone.
        for (const char16_t* size : {u"width", u"height"}) {
            if (const THtmlAttribute* length = tag.Attribute(size)) {
                css.Dropped << length->Name;
                if (const QString value = CssLength(length->Value); !value.isEmpty())
                    css.Style += QStringLiteral("%1:%2;").arg(QString::fromUtf16(size), value);
            }
        }
    }
    if (name == u"table" || name == u"td" || name == u"th" || name == u"tr" || name == u"body") {
        // bgcolor on the table, its cells, its rows and the body becomes a background colour.
        if (const THtmlAttribute* colour = tag.Attribute(u"bgcolor")) {
            css.Dropped << colour->Name;
            if (const QString value = CssColour(colour->Value); !value.isEmpty())
                css.Style += QStringLiteral("background-color:%1;").arg(value);
        }
    }
    if (name == u"body") {
        if (const THtmlAttribute* colour = tag.Attribute(u"text")) {
            css.Dropped << colour->Name;
            if (const QString value = CssColour(colour->Value); !value.isEmpty())
                css.Style += QStringLiteral("color:%1;").arg(value);
        }
    }
    return css;
}

} // namespace

// Every doctype outside comments is removed. If one stands first it is replaced by kDoctype;
// otherwise kDoctype and a line break go before the text. Example: a leading HTML 4.01 doctype
// becomes "<!DOCTYPE html>".
QString WithHtml5Doctype(const QString& text) {
    QList<TTextEdit> edits;
    const qsizetype leading = LeadingDoctypeEnd(text);
    for (const auto& [start, end] : Doctypes(text))
        edits.append({start, end, QString()});
    // Doctypes come in text order, so the first edit is the leading one.
    if (leading > 0)
        edits.first().Replacement = kDoctype;
    const QString result = WithEdits(text, edits);
    return leading > 0 ? result : kDoctype + QStringLiteral("\r\n") + result;
}

QString WithLanguage(const QString& text, const QString& language) {
    const THtmlTag* found = nullptr;
    THtmlTag html;
    // The first opening <html> tag is kept as a copy, since the tag is only known inside the
    // callback.
    ForEachTag(text, [&](QStringView, const THtmlTag& tag) {
        if (tag.Name != u"html" || tag.Closing)
            return true;
        html = tag;
        found = &html;
        return false;
    });
    const QString attribute = QStringLiteral(" lang=\"%1\"").arg(language.toHtmlEscaped());
    if (!found)
        return QString(text).insert(LeadingDoctypeEnd(text), QStringLiteral("<html") + attribute + u'>');
    // A lang attribute that is already there is kept, whatever its value.
    if (found->Attribute(u"lang"))
        return text;
    // The attribute goes right after the tag's name: for "<html>" starting at 0, it goes at 5.
    return QString(text).insert(found->Start + 1 + found->Name.size(), attribute);
}

// Every viewport <meta> of the page is removed, so that kViewport, put first in the head, is the
// only one.
QString WithViewport(const QString& text) {
    QList<TTextEdit> edits;
    ForEachTag(text, [&](QStringView, const THtmlTag& tag) {
        const THtmlAttribute* name = tag.Attribute(u"name");
        if (!tag.Closing && tag.Name == u"meta" && name &&
            name->Value.trimmed().compare(u"viewport", Qt::CaseInsensitive) == 0)
            edits.append({tag.Start, tag.End, QString()});
        return true;
    });
    return WithFirstInHead(WithEdits(text, edits), kViewport);
}

QString WithReferencesClosed(const QString& text) {
    static const QStringView kLegacy[] = {u"nbsp", u"amp", u"quot", u"lt", u"gt"};
    QList<TTextEdit> edits;
    // The references in the text from `start` to `end`, outside its comments.
    const auto closeIn = [&](qsizetype start, qsizetype end) {
        // Scans one stretch of text between tags. References that already end in ";" are left
        // alone.
        for (qsizetype at = start; at < end; ++at) {
            if (text[at] == u'<' && QStringView(text).mid(at, end - at).startsWith(u"<!--")) {
                const qsizetype close = text.indexOf(u"-->", at + 4);
                // A comment that reaches past this stretch takes the rest of it.
                if (close < 0 || close >= end)
                    return;
                at = close + 2;
                continue;
            }
            if (text[at] != u'&')
                continue;
            qsizetype after = at + 1;
            if (after < end && text[after] == u'#') {
                const bool hex = after + 1 < end && (text[after + 1] == u'x' || text[after + 1] == u'X');
                qsizetype digit = after + (hex ? 2 : 1);
                const qsizetype digits = digit;
                while (digit < end && (hex ? IsHexDigit(text[digit]) : text[digit].isDigit()))
                    ++digit;
                // A missing ";" after digits is added: "&#160x" gives "&#160;x". "&#" or "&#x"
                // without digits is left as it is.
                if (digit > digits && (digit >= end || text[digit] != u';'))
                    edits.append({digit, digit, QStringLiteral(";")});
                continue;
            }
            // No name in kLegacy starts another, so at most one can match, and the loop ends on
            // it.
            for (const QStringView name : kLegacy) {
                if (!QStringView(text).mid(after, end - after).startsWith(name))
                    continue;
                const qsizetype nameEnd = after + name.size();
                // A longer name that ends in ";" is another reference ("&ltimes;").
                qsizetype longer = nameEnd;
                while (longer < end && IsAsciiAlphanumeric(text[longer]))
                    ++longer;
                if (nameEnd < end && text[nameEnd] == u';')
                    break;
                // Example: "&ltimes;" is left alone, while "&ltx" becomes "&lt;x" and "&nbsp "
                // becomes "&nbsp; ".
                if (longer > nameEnd && longer < end && text[longer] == u';')
                    break;
                edits.append({nameEnd, nameEnd, QStringLiteral(";")});
                break;
            }
        }
    };
    qsizetype textStart = 0;
    const qsizetype rest = ForEachTag(text, [&](QStringView, const THtmlTag& tag) {
        // The content of a script or a style is no text of the page.
        if (!(tag.Closing && (tag.Name == u"script" || tag.Name == u"style")))
            closeIn(textStart, tag.Start);
        textStart = tag.End;
        return true;
    });
    // `rest` is where the text after the last tag begins.
    closeIn(rest, text.size());
    return WithEdits(text, edits);
}

// Completes rows: before a cell outside a row a "<tr>" is inserted, and an open row is closed by
// "</tr>" before the next <tr>, a row group or </table>. Example: "<table><td>a</td></table>"
// becomes "<table><tr><td>a</td></tr></table>".
QString WithWholeTables(const QString& text) {
    struct TTable {
        bool InRow = false;
    };
    // One entry per open table, so the rows of a nested table do not affect the rows of the table
    // around it.
    QList<TTable> tables;
    QList<TTextEdit> edits;
    const auto insert = [&edits](qsizetype at, const QString& what) { edits.append({at, at, what}); };
    ForEachTag(text, [&](QStringView, const THtmlTag& tag) {
        const QString& name = tag.Name;
        if (name == u"table") {
            if (!tag.Closing) {
                tables.append(TTable());
                return true;
            }
            if (!tables.isEmpty()) {
                if (tables.constLast().InRow)
                    insert(tag.Start, QStringLiteral("</tr>"));
                tables.removeLast();
            }
            return true;
        }
        // Tags outside any table are left alone.
        if (tables.isEmpty())
            return true;
        TTable& table = tables.last();
        if (name == u"tr") {
            if (!tag.Closing && table.InRow)
                insert(tag.Start, QStringLiteral("</tr>"));
            table.InRow = !tag.Closing;
        } else if (name == u"td" || name == u"th") {
            if (!table.InRow)
                insert(tag.Start, tag.Closing ? QStringLiteral("<tr><td>") : QStringLiteral("<tr>"));
            table.InRow = true;
        } else if (name == u"tbody" || name == u"thead" || name == u"tfoot") {
            if (table.InRow)
                insert(tag.Start, QStringLiteral("</tr>"));
            table.InRow = false;
        }
        return true;
    });
    return WithEdits(text, edits);
}

// Pads each row that is narrower than the table's widest row with empty cells of class "leeg", and
// counts the columns that cells spanning down from rows above still take.
QString WithEvenRows(const QString& text) {
    // A table's rows as they are laid out: which columns of each row its cells, and cells of rows above
    // that span down, take.
    struct TLayout {
        QList<int> Below; // for each column, how many rows below this one a cell above still takes
        QList<std::pair<qsizetype, int>> RowEnds; // where each row's "</tr>" starts, and the row's width
        int Column = 0;                           // where the next cell of the row goes
        int Width = 0;                            // the row's width so far
        bool InRow = false;
    };
    const auto spanOf = [](const THtmlTag& tag, QStringView name) {
        const THtmlAttribute* span = tag.Attribute(name);
        const int value = span ? Pixels(span->Value) : 1;
        // A missing or unreadable span, or 0, counts as 1; larger spans are capped at 1000.
        return value < 1 ? 1 : qMin(value, 1000);
    };
    QList<TLayout> open;
    QList<TTextEdit> edits;
    // The row's width includes columns still taken by cells spanning down. After the row, each of
    // those columns has one row less to go.
    const auto endRow = [](TLayout& table, qsizetype at) {
        int width = table.Width;
        for (int column = 0; column < table.Below.size(); ++column)
            if (table.Below[column] > 0)
                width = qMax(width, column + 1);
        table.RowEnds.append({at, width});
        for (int& below : table.Below)
            below = qMax(0, below - 1);
        table.InRow = false;
    };
    ForEachTag(text, [&](QStringView, const THtmlTag& tag) {
        if (tag.Name == u"table" && !tag.Closing) {
            open.append(TLayout());
            return true;
        }
        if (open.isEmpty())
            return true;
        TLayout& table = open.last();
        // When the table closes, each row narrower than the widest gets empty cells just before
        // its "</tr>": widths 3 and 2 give one cell for the second row.
        if (tag.Name == u"table") {
            int widest = 0;
            for (const auto& [at, width] : std::as_const(table.RowEnds))
                widest = qMax(widest, width);
            for (const auto& [at, width] : std::as_const(table.RowEnds))
                if (width < widest)
                    edits.append(
                        {at, at, QStringLiteral("<td class=\"leeg\"></td>").repeated(widest - width)});
            open.removeLast();
        } else if (tag.Name == u"tr") {
            // Only a closing </tr> records a row, because its start is where padding cells go.
            if (tag.Closing && table.InRow)
                endRow(table, tag.Start);
            table.InRow = !tag.Closing;
            table.Column = 0;
            table.Width = 0;
        } else if ((tag.Name == u"td" || tag.Name == u"th") && !tag.Closing && table.InRow) {
            while (table.Column < table.Below.size() && table.Below[table.Column] > 0)
                ++table.Column;
            const int columns = spanOf(tag, u"colspan");
            const int rows = spanOf(tag, u"rowspan");
            // Below grows to cover every column that the cell takes.
            while (table.Below.size() < table.Column + columns)
                table.Below.append(0);
            for (int column = table.Column; column < table.Column + columns; ++column)
                table.Below[column] = rows;
            table.Column += columns;
            table.Width = qMax(table.Width, table.Column);
        }
        return true;
    });
    // A nested table closes before the table around it, so its edits are gathered after those for
    // earlier rows; sorting puts them back in text order.
    std::sort(edits.begin(), edits.end(),
              [](const TTextEdit& a, const TTextEdit& b) { return a.Start < b.Start; });
    const QString result = WithEdits(text, edits);
    return edits.isEmpty() ? result
                           : WithStyleRules(result, QStringLiteral("table>*>tr>td.leeg{padding:0;border:0}"));
}

// Adds the rules at the end of the head's first <style> without attributes, so they come after the
// page's own rules. Without such a style, a new <style> goes last in the head.
QString WithStyleRules(const QString& text, const QString& rules) {
    const qsizetype headStart = HeadContentStart(text);
    qsizetype styleEnd = -1;
    if (headStart >= 0) {
        bool inStyle = false;
        ForEachTag(QStringView(text).mid(headStart), [&](QStringView, const THtmlTag& tag) {
            if (inStyle) {
                // The next tag after that opening <style> is taken as the end of its content, and
                // the rules are inserted just before it.
                styleEnd = headStart + tag.Start;
                return false;
            }
            // A <style> with attributes, such as media, is passed over.
            if (tag.Name == u"style" && !tag.Closing && tag.Attributes.isEmpty())
                inStyle = true;
            // The search stops at </head> or <body>.
            return !(tag.Name == u"head" && tag.Closing) && tag.Name != u"body";
        });
    }
    if (styleEnd >= 0)
        return QString(text).insert(styleEnd, rules);
    return WithLastInHead(text, QStringLiteral("<style>") + rules + QStringLiteral("</style>"));
}

QString WithPresentationAsCss(const QString& text) {
    QList<TTextEdit> edits;
    QStringList rules;
    ForEachTag(text, [&](QStringView, const THtmlTag& tag) {
        if (tag.Closing) {
            if (tag.Name == u"font" || tag.Name == u"center")
                edits.append({tag.Start, tag.End,
                              tag.Name == u"font" ? QStringLiteral("</span>") : QStringLiteral("</div>")});
            return true;
        }
        const TPresentation css = PresentationOf(tag);
        // A tag with no presentation to convert stays as written; a style is only ever added
        // together with a dropped attribute.
        if (css.Name == tag.Name && css.Dropped.isEmpty() && css.Classes.isEmpty())
            return true;
        edits.append(
            {tag.Start, tag.End, RewrittenTag(text, tag, css.Name, css.Dropped, css.Classes, css.Style)});
        // Each rule is collected once, so two tables with border="1" share one rule pair.
        for (const QString& rule : css.Rules)
            if (!rules.contains(rule))
                rules << rule;
        return true;
    });
    const QString result = WithEdits(text, edits);
    // Rules are joined without a separator, since each one ends in "}".
    return rules.isEmpty() ? result : WithStyleRules(result, rules.join(QString()));
}

// Gives each <img> that has neither width nor height the size that `sizes` holds for its source's
// path.
QString WithPictureSizes(const QString& text, const QHash<QString, QSize>& sizes) {
    QList<TTextEdit> edits;
    ForEachTag(text, [&](QStringView, const THtmlTag& tag) {
        if (tag.Closing || tag.Name != u"img" || tag.Attribute(u"width") || tag.Attribute(u"height"))
            return true;
        const THtmlAttribute* source = tag.Attribute(u"src");
        if (!source)
            return true;
        const QSize size = sizes.value(PictureReferencePath(source->Value));
        // A path missing from `sizes` gives an invalid QSize, which counts as empty, as does a
        // zero width or height; such pictures stay as they are.
        if (size.isEmpty())
            return true;
        // The sizes go after the last attribute, or right after "<img": `<img src="a.png">` at 120
        // by 80 becomes `<img src="a.png" width="120" height="80">`.
        const qsizetype at =
            tag.Attributes.isEmpty() ? tag.Start + 1 + tag.Name.size() : tag.Attributes.constLast().End;
        edits.append(
            {at, at, QStringLiteral(" width=\"%1\" height=\"%2\"").arg(size.width()).arg(size.height())});
        return true;
    });
    return WithEdits(text, edits);
}

QString WithFitToScreen(const QString& text) {
    // A line of pictures breaks between them. A table keeps the layout it has in the viewer (pictures
    // that shrank, or words that broke anywhere, would give its columns other widths): one that is
    // wider than the screen is zoomed out to the screen's width as a whole, once loaded and at every
    // new width.
    static const QString kScript = QStringLiteral(
        "<script>function pasOpScherm(){"
        "const breedte=document.documentElement.clientWidth;"
        "for(const tabel of document.querySelectorAll('table:not(table table)')){"
        "tabel.style.zoom='';"
        "const vak=tabel.getBoundingClientRect();"
        "if(vak.right>breedte&&vak.width>0)"
        "tabel.style.zoom=String(Math.max(0.1,(breedte-vak.left)/vak.width));}}"
        "addEventListener('load',pasOpScherm);addEventListener('resize',pasOpScherm);</script>");
    // The script clears each outermost table's zoom, measures the table, and zooms it to (screen
    // width − left edge) ÷ table width, at least 0.1. Example: a screen 400 wide and a table at 8
    // that is 784 wide give 0.5.
    return WithLastInHead(
        WithStyleRules(text, QStringLiteral("img{max-width:100%;height:auto}body{overflow-wrap:anywhere}"
                                            "table img{max-width:none}table{overflow-wrap:normal}")),
        kScript);
}

bool ShownInQuirksMode(const QString& text) {
    // A page without a doctype is shown in quirks mode.
    const QList<std::pair<qsizetype, qsizetype>> doctypes = Doctypes(text);
    if (doctypes.isEmpty())
        return true;
    // Lower case and single spaces, so "<!DOCTYPE   HTML>" compares equal to "<!doctype html>".
    const QString doctype =
        text.mid(doctypes.constFirst().first, doctypes.constFirst().second - doctypes.constFirst().first)
            .toLower()
            .simplified();
    if (doctype == u"<!doctype html>")
        return false;
    // The public identifiers of HTML 4 and older that ask for quirks mode; HTML 4.01 Transitional and
    // Frameset only without their system identifier.
    static const char* const kQuirky[] = {
        "//dtd html 3", "//dtd html 2", "//dtd html 4.0 transitional", "//dtd html 4.0 frameset",
        "//dtd html//", "//dtd w3 html"};
    for (const char* quirky : kQuirky)
        if (doctype.contains(QLatin1String(quirky)))
            return true;
    const bool loose =
        doctype.contains(u"//dtd html 4.01 transitional") || doctype.contains(u"//dtd html 4.01 frameset");
    return loose && !doctype.contains(u"http://");
}

// Marks each picture on a line without text with class "alleen", which aligns it at the bottom
// instead of on the text's baseline, leaving no gap below it.
QString WithQuirksLook(const QString& text) {
    static const QStringList kInline = {
        "a",    "abbr",  "b",    "big",    "cite",   "code", "em",  "font", "i", "kbd", "nobr", "q",    "s",
        "samp", "small", "span", "strike", "strong", "sub",  "sup", "tt",   "u", "var", "wbr",  "label"};
    // References are decoded before the check, so only white space written as characters counts as
    // empty.
    const auto hasText = [](QStringView before) {
        for (const QChar c : DecodedEntities(before))
            if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n' && c != u'\f')
                return true;
        return false;
    };
    QList<TTextEdit> edits;
    QList<qsizetype> pictures; // where the pictures of the line so far take their class
    bool lineHasText = false;
    const auto endLine = [&] {
        if (!lineHasText)
            for (const qsizetype at : std::as_const(pictures))
                edits.append({at, at, QStringLiteral(" class=\"alleen\"")});
        pictures.clear();
        lineHasText = false;
    };
    // A tag that is not inline ends the line (a break, a cell, a block); the text's end ends the last.
    const qsizetype rest = ForEachTag(text, [&](QStringView before, const THtmlTag& tag) {
        if (hasText(before))
            lineHasText = true;
        if (tag.Name == u"img" && !tag.Closing) {
            // A picture with a class of its own is passed over, since a second class attribute
            // would follow it. The class goes right after "<img".
            if (!tag.Attribute(u"class"))
                pictures.append(tag.Start + 1 + tag.Name.size());
        } else if (!kInline.contains(tag.Name)) {
            // Any tag outside kInline, opening or closing, ends the line.
            endLine();
        }
        return true;
    });
    // Text after the last tag belongs to the last line.
    if (rest >= 0 && hasText(QStringView(text).mid(rest)))
        lineHasText = true;
    endLine();
    const QString result = WithEdits(text, edits);
    return edits.isEmpty() ? result
                           : WithStyleRules(result, QStringLiteral("img.alleen{vertical-align:bottom}"));
}

QString WithBackground(const QString& text, const QString& colour) {
    // The colour passes through CssColour, and the rule goes after the page's own, so "ff0000"
    // gives body{background-color:#ff0000}.
    return WithStyleRules(text, QStringLiteral("body{background-color:%1}").arg(CssColour(colour)));
}

QString WithOpenGraph(const QString& text, const QString& title, const QString& pageUrl,
                      const QString& imageUrl) {
    // Each content value is HTML-escaped, so a quote in the title cannot end the attribute. The
    // four properties go last in the head.
    const auto property = [](const char* name, const QString& content) {
        return QStringLiteral("<meta property=\"og:%1\" content=\"%2\">")
            .arg(QLatin1String(name), content.toHtmlEscaped());
    };
    return WithLastInHead(text, property("title", title) + property("type", QStringLiteral("article")) +
                                    property("url", pageUrl) + property("image", imageUrl));
}
