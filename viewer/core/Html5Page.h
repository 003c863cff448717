#pragma once
// The steps that make a spread page a page of today's web: valid HTML5 that a phone shows whole. Each
// step takes a page's text and gives it back with one change, and leaves everything else as it stands,
// so that the published page is a chain of them (WebsitePage.h) and a new change is one more step.
// The generators' pages are written for the browsers of their time: a quirks-mode doctype, tables
// styled by attributes, "&nbsp" without its semicolon and rows that start with "</td><td>". The viewer
// shows them as they are; only the published page is changed.

#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>

// The doctype of HTML5: every doctype is taken out and "<!DOCTYPE html>" goes first.
QString WithHtml5Doctype(const QString& text);

// The first <html> tag gets lang="`language`" unless it names a language; a page without an <html> tag
// gets one after its doctype.
QString WithLanguage(const QString& text, const QString& language);

// Every viewport declaration is taken out, and the one that lets a phone lay the page out at its own
// width goes first in the head.
QString WithViewport(const QString& text);

// "&nbsp", "&amp", "&lt", "&gt" and "&quot" in the page's text get the semicolon that they lack. Only
// where they are character references: not in a script, a style or a comment, and not where a longer
// name goes on ("&nbspx" is one, "&amplifier" none; a browser reads the first as "&nbsp;x").
QString WithReferencesClosed(const QString& text);

// Every table row is whole: a row that starts with "</td><td>" (a grid row whose first cell is empty)
// gets its "<tr><td>", a cell that stands outside a row gets its "<tr>", and every row is closed before
// the next row, its row group's end or its table's end.
QString WithWholeTables(const QString& text);

// Every row of a table is as wide as its widest row (counting the cells that span rows and columns):
// a shorter row gets empty cells without padding or border at its end, which show nothing, as the
// row showed nothing there before. Meant for whole tables (WithWholeTables).
QString WithEvenRows(const QString& text);

// `rules` (CSS) added to the end of the head's first <style> element that has no attributes; a page
// without one gets one at the end of its head.
QString WithStyleRules(const QString& text, const QString& rules);

// The presentational attributes of HTML 4 as CSS with the same look, as a browser maps them: `border`,
// `cellpadding`, `cellspacing`, `align` and `bgcolor` of a table, `align`, `valign` and `bgcolor` of its
// rows and cells, `bgcolor` of the body, `align` of a block or a picture, <center> and <font>. What
// belongs to one element goes in its own style, ahead of the style it has (which wins, as it does over
// the attributes); what a table gives to its cells goes in classes of the table, with their rules in the
// head's <style>.
QString WithPresentationAsCss(const QString& text);

// Every <img> whose picture is in `sizes` (by the path the page names it with, as PictureReferencePath
// reads it) and that gives neither width nor height gets both from its picture, so that the page does
// not move while its pictures come in.
QString WithPictureSizes(const QString& text, const QHash<QString, QSize>& sizes);

// Pictures outside tables shrink with a narrow screen and never grow beyond their own size, and a line
// of them breaks where it must; a table that is wider than the screen shrinks as a whole (a short script
// that zooms it out), so that no column is cut and the page never scrolls sideways.
QString WithFitToScreen(const QString& text);

// Whether a browser shows `text` in quirks mode: without a doctype, or with one of the HTML 4 (and older)
// doctypes that ask for it, as the generators' head does.
bool ShownInQuirksMode(const QString& text);

// In a page of today's web, what quirks mode gave a page for free: the pictures of a line without text
// (a card alone in its cell, above its name) sit on the line's bottom, without the gap below them that a
// line of text keeps for its descenders. They get the class "alleen".
QString WithQuirksLook(const QString& text);

// The page's background is `colour` wherever the page sets none, as the viewer's display shows it.
QString WithBackground(const QString& text, const QString& colour);

// The Open Graph tags with which a link to the page shows in a post: its title, its kind (an article),
// its address and its picture's address, at the end of the head.
QString WithOpenGraph(const QString& text, const QString& title, const QString& pageUrl,
                      const QString& imageUrl);
