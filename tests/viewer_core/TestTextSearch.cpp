/*
 * Checks the fast search behind ReplaceEvery, ReplaceEveryIn and TFinder against a slow reference
 * replacement, on thousands of random texts in both case modes. Each round builds a text and a
 * needle cut from a second random text, then compares both the copying and the in-place
 * replacement with the reference for three replacements: empty, same length and longer. Two fixed
 * cases follow: CopyAndFind must copy every character and report non-overlapping match starts, and
 * a letter-only needle must match ignoring case.
 */
#include "viewer/core/TextRules.h"
#include "viewer/core/TextSearch.h"

#include "tests/viewer_core/Fakes.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Ignoring case compares case-folded letters, as the reference must agree with
// Qt::CaseInsensitive.
bool SameLetter(QChar a, QChar b, Qt::CaseSensitivity cs) {
    return cs == Qt::CaseSensitive ? a == b : a.toCaseFolded() == b.toCaseFolded();
}

// Replace every, the plain way: the reference the fast search must agree with.
QString ReferenceReplace(const QString& text, const QString& what, const QString& by,
                         Qt::CaseSensitivity cs) {
    QString result;
    qsizetype i = 0;
    // Scans left to right; on a match it writes the replacement and jumps past the needle, so
    // matches never overlap and inserted text is never searched.
    while (i < text.size()) {
        bool match = i + what.size() <= text.size();
        for (qsizetype k = 0; match && k < what.size(); ++k)
            match = SameLetter(text[i + k], what[k], cs);
        if (match) {
            result += by;
            i += what.size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

QString RandomText(std::mt19937& random, qsizetype length) {
    // The letters of the rules' needles in both cases, CR LF and a letter beyond ASCII, so random
    // texts hold frequent and partial matches.
    static const QString alphabet = QStringLiteral("0.jpgJPG<>/br\r\nAaé");
    QString text;
    for (qsizetype i = 0; i < length; ++i)
        text += alphabet[qsizetype(random() % alphabet.size())];
    return text;
}

} // namespace

// Texts of every length around the eight-character steps of the search, needles taken from them.
TEST(TextSearch, AgreesWithThePlainReplacement) {
    // A fixed seed makes a failing round come back on each run.
    std::mt19937 random(20240305);
    for (int round = 0; round < 3000; ++round) {
        const QString text = RandomText(random, qsizetype(random() % 70));
        const QString source = RandomText(random, 40);
        const qsizetype length = 1 + qsizetype(random() % 5);
        // The source has 40 letters and the needle at most 5, so the modulus is at least 35 and
        // never zero.
        const QString what = source.mid(qsizetype(random() % (source.size() - length)), length);
        const Qt::CaseSensitivity cs = round % 2 ? Qt::CaseSensitive : Qt::CaseInsensitive;
        for (const QString& by :
             {QString(), QStringLiteral("#").repeated(length), QStringLiteral("+-+-+-")}) {
            const QString expected = ReferenceReplace(text, what, by, cs);
            ASSERT_EQ(ReplaceEvery(text, what, by, cs), expected) << round;
            // Raw data detached: owned gets its own buffer, so the in-place replacement cannot
            // change text.
            QString owned = QString::fromRawData(text.constData(), text.size());
            owned.detach();
            ReplaceEveryIn(owned, what, by, cs);
            ASSERT_EQ(owned, expected) << round;
        }
    }
}

TEST(TextSearch, CopyAndFindCopiesAndFindsWithoutOverlap) {
    // A long run of one letter and repeated names put matches across the search's steps and at the
    // end.
    const QString text = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab00.jpg00.jpg");
    for (const QString& needle : {QStringLiteral("aa"), QStringLiteral("00.jpg"), QStringLiteral("b0")}) {
        const TFinder finder(needle, Qt::CaseSensitive, text);
        // Filled with '-' so that equality with text proves every character was written.
        QString copy(text.size(), u'-');
        const std::vector<qsizetype> found =
            finder.CopyAndFind(text, reinterpret_cast<char16_t*>(copy.data()));
        EXPECT_EQ(copy, text);
        std::vector<qsizetype> expected;
        for (qsizetype at = text.indexOf(needle); at >= 0; at = text.indexOf(needle, at + needle.size()))
            expected.push_back(at);
        EXPECT_EQ(found, expected) << needle.toStdString();
    }
}

TEST(TextSearch, ALetterOnlyNeedleIgnoringCase) {
    EXPECT_EQ(RemoveEvery("xDocTypey", u"doctype", Qt::CaseInsensitive), "xy");
    EXPECT_EQ(RemoveEvery(QString(40, u'a') + "ABba", u"ab", Qt::CaseInsensitive), QString(40, u'a') + "ba");
}
