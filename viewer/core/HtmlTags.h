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

// One change of a text: the characters from Start to End replaced by Replacement (an insertion where
// they are equal).
struct TTextEdit {
    qsizetype Start = 0;
    qsizetype End = 0;
    QString Replacement;
};

// `text` with `edits` made; they are in the text's order and do not overlap.
QString WithEdits(QStringView text, const QList<TTextEdit>& edits);

// Where the content of the page's head starts, just after its <head> tag; -1 for a page without one. A
// head stands before the body: a <head> after the first tag of the body's content is none.
qsizetype HeadContentStart(QStringView text);

// `text` with `element` first in its head, or last (before its </head>, or first where the head is not
// closed); a page without a head gets one after its <html> tag, else after a leading doctype, else at the
// start.
QString WithFirstInHead(const QString& text, const QString& element);
QString WithLastInHead(const QString& text, const QString& element);
