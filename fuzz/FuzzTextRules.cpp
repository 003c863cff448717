// The viewer's text rules on any text, the fast search checked against the plain way: replace every
// and remove every (exactly and ignoring case), the first position, and the finder's positions.
// The input: a byte of choices, the needle's length and place, then the text in UTF-8; the needle is
// cut from the text, so that it is found, or taken from the text's end when the choice says so.
#include "viewer/core/TextRules.h"
#include "viewer/core/TextSearch.h"

#include "fuzz/FuzzCheck.h"

#include <vector>

namespace {
bool SameLetter(QChar a, QChar b, Qt::CaseSensitivity cs) {
    return cs == Qt::CaseSensitive ? a == b : a.toCaseFolded() == b.toCaseFolded();
}

bool MatchesAt(QStringView text, qsizetype at, QStringView what, Qt::CaseSensitivity cs) {
    if (at + what.size() > text.size())
        return false;
    for (qsizetype k = 0; k < what.size(); ++k)
        if (!SameLetter(text[at + k], what[k], cs))
            return false;
    return true;
}

// Replace every, the plain way: left to right, no overlap, the inserted text not scanned again.
QString ReferenceReplace(QStringView text, QStringView what, QStringView by, Qt::CaseSensitivity cs) {
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        if (MatchesAt(text, i, what, cs)) {
            result += by;
            i += what.size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

std::vector<qsizetype> ReferencePositions(QStringView text, QStringView what, Qt::CaseSensitivity cs) {
    std::vector<qsizetype> found;
    for (qsizetype i = 0; i + what.size() <= text.size();)
        if (MatchesAt(text, i, what, cs)) {
            found.push_back(i);
            i += what.size();
        } else {
            ++i;
        }
    return found;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4)
        return 0;
    const uint8_t choices = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));
    if (text.isEmpty())
        return 0;
    const qsizetype length = qMin(text.size(), qsizetype(1 + data[1] % 12));
    const qsizetype start =
        (choices & 8) ? text.size() - length : qsizetype(data[2]) % (text.size() - length + 1);
    const QString what = text.mid(start, length);
    const Qt::CaseSensitivity cs = (choices & 1) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    static const QString kBys[] = {QString(), QStringLiteral("#"), QStringLiteral("00.gif"),
                                   QStringLiteral("<br><br></body></html>")};
    const QString& by = kBys[(choices >> 1) & 3];

    const QString expected = ReferenceReplace(text, what, by, cs);
    FUZZ_CHECK(ReplaceEvery(text, what, by, cs) == expected);
    QString owned = text;
    owned.detach();
    ReplaceEveryIn(owned, what, by, cs);
    FUZZ_CHECK(owned == expected);
    FUZZ_CHECK(RemoveEvery(text, what, cs) == ReferenceReplace(text, what, {}, cs));

    const std::vector<qsizetype> positions = ReferencePositions(text, what, cs);
    FUZZ_CHECK(PositionOf(text, what) == text.indexOf(what) + 1);
    const TFinder finder(what, cs, text);
    FUZZ_CHECK(finder.IndexIn(text, 0) == (positions.empty() ? -1 : positions.front()));
    QString copy(text.size(), u'-');
    FUZZ_CHECK(finder.CopyAndFind(text, reinterpret_cast<char16_t*>(copy.data())) == positions);
    FUZZ_CHECK(copy == text);

    // The rules built on them keep what they promise.
    FUZZ_CHECK(!ZeroCardText(text, true).contains(QStringLiteral("00.jpg")));
    FUZZ_CHECK(!ZeroCardText(text, false).contains(QStringLiteral("00.gif")));
    FUZZ_CHECK(ClosedDocumentText(text).endsWith(QStringLiteral("<br><br></body></html>")));
    BacksToSpacesText(text);
    TableBordersText(text, choices & 16);
    BodyLineFrom(text, QStringLiteral("<body style=\"color:#000000; background-color:#FFFFFF\">"));
    BodyLineText(text, QStringLiteral("<head></head>"), QStringLiteral("<body>"));
    AppendedText(text, what);
    return 0;
}
