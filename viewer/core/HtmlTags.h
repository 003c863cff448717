#pragma once
// The tags of an HTML text, found as a browser's tokenizer finds them, without building a tree: what the
// publishing rules need to read (picture sources, the page's first text) and to rewrite in place (alt
// texts, the title, the character set). One pass, linear in the text's length.

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

struct THtmlAttribute {
    QString Name;        // lower case
    QString Value;       // as written, entities not decoded; empty for an attribute without value
    qsizetype Start = 0; // where the attribute's name starts in the text
    qsizetype End = 0;   // just after its value (and the value's closing quote)
};

struct THtmlTag {
    QString Name;         // lower case, without "/"
    bool Closing = false; // "</name>"
    qsizetype Start = 0;  // the "<"
    qsizetype End = 0;    // just after the ">" (the text's end for a tag that is not closed)
    QList<THtmlAttribute> Attributes;

    const THtmlAttribute* Attribute(QStringView name) const;
};

// Calls `visit` for every start and end tag of `text`, in order, with the text that stands before it
// since the previous tag; a comment, a doctype and a processing instruction are neither text nor tag.
// The content of script, style, title and textarea elements is passed as text before their end tag,
// unsplit, as a browser reads it. `visit` returns false to stop the walk. Returns where the text after the
// last tag starts, or -1 when `visit` stopped the walk.
qsizetype ForEachTag(QStringView text,
                     const std::function<bool(QStringView before, const THtmlTag& tag)>& visit);

// `text` with the character references that spread pages use decoded: "&amp;", "&lt;", "&gt;",
// "&quot;", "&apos;", "&nbsp" (with or without ";", as browsers read it) and numeric ones. Others stay as
// written.
QString DecodedEntities(QStringView text);

// `text` escaped for the content of an element or a quoted attribute value.
QString EscapedHtml(QStringView text);
