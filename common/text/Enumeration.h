#pragma once
// A list of names as a sentence names them: "A, B en C", "A, B or C".

#include <QString>
#include <QStringList>
#include <QStringView>

// `items` joined by ", ", the last two by `lastJoin`: "A, B en C" with `lastJoin` " en ". One item
// stands alone; none gives an empty text.
QString Enumerated(const QStringList& items, QStringView lastJoin);
