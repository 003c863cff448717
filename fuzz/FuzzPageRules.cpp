// The rules the viewer applies to a page's text before it shows or publishes it, on any text: the
// picture references are relative paths inside the page's reach, each once; the refresh switch-off, the
// UTF-8 declaration, the card alts and the card titles come to rest after one pass, and publishing adds
// no picture.
// The input is the page's text in UTF-8.
#include "viewer/core/CardMeaningTitles.h"
#include "viewer/core/DisplayPage.h"
#include "viewer/core/Html5Page.h"
#include "viewer/core/PictureReferences.h"
#include "viewer/core/WebsitePage.h"

#include "fuzz/FuzzCheck.h"

#include <QDir>
#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    // Every reference names a relative path that stays as it is when cleaned, each once.
    const QStringList references = PictureReferences(text);
    FUZZ_CHECK(QSet<QString>(references.begin(), references.end()).size() == references.size());
    for (const QString& path : references) {
        FUZZ_CHECK(!path.isEmpty() && path != QStringLiteral("."));
        FUZZ_CHECK(!QDir::isAbsolutePath(path));
        FUZZ_CHECK(QDir::cleanPath(path) == path);
    }
    // The same for the whole text read as one attribute value.
    const QString path = PictureReferencePath(text);
    FUZZ_CHECK(path != QStringLiteral(".") && !QDir::isAbsolutePath(path));
    FUZZ_CHECK(path.isEmpty() || QDir::cleanPath(path) == path);

    // A refresh switched off stays off: a second pass finds nothing to do.
    const QString still = WithoutRefresh(text);
    FUZZ_CHECK(WithoutRefresh(still) == still);
    FUZZ_CHECK(DisplayPageBytes(text, QStringLiteral("/cards")).startsWith("\xEF\xBB\xBF"));

    // The published page's changes add no picture and lose none.
    const QString withAlts = WithCardAlts(text);
    FUZZ_CHECK(WithCardAlts(withAlts) == withAlts);
    FUZZ_CHECK(PictureReferences(withAlts) == references);
    const QString utf8 = WithUtf8Charset(text);
    FUZZ_CHECK(utf8.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    // Publishing takes out character-set declarations, with whatever else their tag held, and adds no
    // picture.
    const QString published =
        WebsitePageText(text, {QStringLiteral("index.html"), {}, QStringLiteral("#FFFBF0"), {}, {}});
    for (const QString& picture : PictureReferences(published))
        FUZZ_CHECK(references.contains(picture));
    // The page's repairs are done at once: a second pass finds nothing to do.
    const QString whole = WithWholeTables(WithReferencesClosed(text));
    FUZZ_CHECK(WithWholeTables(WithReferencesClosed(whole)) == whole);
    FUZZ_CHECK(!PageHeading(text).contains(u'\n'));

    // The card meanings: the titles come to rest after one pass, and neither they nor the list after the
    // spread add or lose a picture.
    const TPublishedMeanings meanings{TCardMeaningBook(), true};
    const QString titled = WithCardMeaningTitles(text, meanings.Book);
    FUZZ_CHECK(WithCardMeaningTitles(titled, meanings.Book) == titled);
    FUZZ_CHECK(PictureReferences(titled) == references);
    FUZZ_CHECK(PictureReferences(WithPublishedMeanings(text, meanings)) == references);
    return 0;
}
