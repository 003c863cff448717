#include "viewer/core/ExportName.h"

#include "viewer/core/WebsitePage.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// Enough words to tell one spread from another, few enough for a file name that stays readable.
constexpr qsizetype kHeadingWords = 4;

bool HoldsLetter(QStringView word) {
    for (const QChar c : word)
        if (c.isLetter())
            return true;
    return false;
}

// The heading's words: runs of letters and digits, those that hold a letter, the first few.
QString HeadingStem(const QString& heading) {
    QStringList words;
    QString word;
    auto finishWord = [&] {
        if (!word.isEmpty() && HoldsLetter(word) && words.size() < kHeadingWords)
            words.append(word);
        word.clear();
    };
    for (const QChar c : heading) {
        if (c.isLetterOrNumber())
            word.append(c);
        else
            finishWord();
    }
    finishWord();
    return words.join(u'-');
}

} // namespace

QString ExportFileName(const QString& documentFileName, const QString& pageText, const QDate& day,
                       const QString& suffix) {
    QString stem = documentFileName.isEmpty() ? HeadingStem(PageHeading(pageText))
                                              : QFileInfo(documentFileName).completeBaseName();
    stem.removeIf([](QChar c) {
        return c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c);
    });
    if (stem.isEmpty())
        stem = QStringLiteral("legging");
    return stem + u'-' + day.toString(QStringLiteral("yyyy-MM-dd")) + u'.' + suffix;
}
