#pragma once
// The help window's text: what every edition says alike, around what each says of its own kinds.

#include <QString>
#include <QStringList>

// The help of an edition, line by line: `folderLine` (where its pictures are), the card backs,
// `own` (its code kinds), how to copy and save, `extras` (what only this edition does), how to close,
// the viewer, and the signature with `caption` ("<program> vs 2.0").
QStringList EditionHelpLines(const QString& folderLine, const QStringList& own, const QStringList& extras,
                             const QString& caption);
