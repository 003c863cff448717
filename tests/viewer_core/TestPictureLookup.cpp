#include "viewer/core/PictureLookup.h"

#include "tests/shared/QStringPrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>

// A failed check names the place (GoogleTest finds the printer beside the type, in the global namespace).
static void PrintTo(TPicturePlace place, std::ostream* out) {
    static const char* const kNames[] = {"None", "Page", "Cards", "Demo"};
    *out << kNames[int(place)];
}

namespace {

// Three folders side by side: the page's, the card folder and the demo deck, each with the files a case
// gives it.
class TPlaces {
public:
    explicit TPlaces(std::initializer_list<const char*> page, std::initializer_list<const char*> cards,
                     std::initializer_list<const char*> demo) {
        Write(QStringLiteral("page"), page);
        Write(QStringLiteral("cards"), cards);
        Write(QStringLiteral("demo"), demo);
    }
    QString Folder(const char* name) const { return m_root.filePath(QString::fromLatin1(name)); }
    TPicturePlaces All() const { return {Folder("page"), Folder("cards"), Folder("demo")}; }

private:
    void Write(const QString& folder, std::initializer_list<const char*> files) {
        QDir().mkpath(m_root.filePath(folder));
        for (const char* name : files) {
            const QString file = QDir(m_root.filePath(folder)).filePath(QString::fromLatin1(name));
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << name;
            out.write("picture");
        }
    }
    QTemporaryDir m_root;
};

} // namespace

// Each picture from the first place that holds it: the page's folder, the card folder, the demo deck.
TEST(PictureLookup, TheFirstPlaceThatHoldsThePictureGivesIt) {
    const TPlaces places(
        {"tar/taro1/01.jpg", "own.png"}, {"tar/taro1/01.jpg", "tar/taro1/02.jpg", "len/leno1/05.jpg"},
        {"tar/taro1/01.jpg", "tar/taro1/02.jpg", "tar/taro1/03.jpg", "len/leno3/05.jpg", "spk/spka1/01.jpg"});
    struct TCase {
        const char* Path;
        TPicturePlace Place;
        const char* Folder; // where the file is; nullptr for none
    };
    const TCase cases[] = {
        {"tar/taro1/01.jpg", TPicturePlace::Page, "page"},
        {"own.png", TPicturePlace::Page, "page"},
        {"tar/taro1/02.jpg", TPicturePlace::Cards, "cards"},
        {"len/leno1/05.jpg", TPicturePlace::Cards, "cards"},
        {"tar/taro1/03.jpg", TPicturePlace::Demo, "demo"},
        {"len/leno3/05.jpg", TPicturePlace::Demo, "demo"},
        {"./tar/taro1/03.jpg", TPicturePlace::Demo, "demo"},
        {"tar/taro1/04.jpg", TPicturePlace::None, nullptr},
        // A folder is no picture, and nothing climbs out of the page's folder or names a file outright.
        {"spk", TPicturePlace::None, nullptr},
        {"../cards/tar/taro1/02.jpg", TPicturePlace::None, nullptr},
        {"tar/../../demo/tar/taro1/03.jpg", TPicturePlace::None, nullptr},
        {"..", TPicturePlace::None, nullptr},
        {"", TPicturePlace::None, nullptr},
    };
    for (const TCase& c : cases) {
        const TPictureLookup found = LookUpPicture(QString::fromLatin1(c.Path), places.All());
        EXPECT_EQ(found.Place, c.Place) << c.Path;
        const QString expected =
            c.Folder ? QDir::cleanPath(QDir(places.Folder(c.Folder)).filePath(QString::fromLatin1(c.Path)))
                     : QString();
        EXPECT_EQ(found.File, expected) << c.Path;
    }
    const QString absolute = QDir(places.Folder("demo")).filePath("tar/taro1/03.jpg");
    EXPECT_EQ(LookUpPicture(absolute, places.All()).Place, TPicturePlace::None);
}

// A place that is not given is passed over; without a demo deck, what the card folder lacks is missing.
TEST(PictureLookup, APlaceNotGivenIsPassedOver) {
    const TPlaces places({}, {"len/leno1/01.jpg"}, {"len/leno1/01.jpg", "tar/taro1/01.jpg"});
    struct TCase {
        TPicturePlaces Places;
        const char* Path;
        TPicturePlace Place;
    };
    const QString page = places.Folder("page");
    const QString cards = places.Folder("cards");
    const QString demo = places.Folder("demo");
    const TCase cases[] = {
        {{page, cards, demo}, "tar/taro1/01.jpg", TPicturePlace::Demo},
        {{page, cards, {}}, "tar/taro1/01.jpg", TPicturePlace::None},
        {{page, {}, demo}, "len/leno1/01.jpg", TPicturePlace::Demo},
        {{page, {}, {}}, "len/leno1/01.jpg", TPicturePlace::None},
        // While no card folder is chosen, the demo deck is the card folder: its pictures count as the
        // card folder's.
        {{page, demo, demo}, "tar/taro1/01.jpg", TPicturePlace::Cards},
        {{{}, cards, demo}, "len/leno1/01.jpg", TPicturePlace::Cards},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(LookUpPicture(QString::fromLatin1(c.Path), c.Places).Place, c.Place) << c.Path;
}

// A demo deck's picture that leads out of the demo deck by a link of the user's is the demo deck's
// still (the installed demo deck links its picture sets); a path in the page that only names such a
// place is not.
TEST(PictureLookup, ALinkInADeckIsPartOfIt) {
    const TPlaces places({}, {}, {});
    QTemporaryDir sets;
    ASSERT_TRUE(QDir().mkpath(sets.filePath("taro1")));
    QFile picture(sets.filePath("taro1/07.jpg"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    ASSERT_TRUE(QDir().mkpath(QDir(places.Folder("demo")).filePath("tar")));
    ASSERT_TRUE(QFile::link(sets.filePath("taro1"), QDir(places.Folder("demo")).filePath("tar/taro1")));
    const TPictureLookup found = LookUpPicture(QStringLiteral("tar/taro1/07.jpg"), places.All());
    EXPECT_EQ(found.Place, TPicturePlace::Demo);
    EXPECT_EQ(found.File, QDir(places.Folder("demo")).filePath("tar/taro1/07.jpg"));
}

TEST(PictureLookup, TheFoldersOfPicturesEachOnceInTheirOrder) {
    struct TCase {
        QStringList Paths;
        QStringList Folders;
    };
    const TCase cases[] = {
        {{}, {}},
        {{"tar/taro1/01.jpg"}, {"tar/taro1"}},
        {{"tar/taro1/01.jpg", "len/leno3/02.jpg", "tar/taro1/05.jpg", "spk/spka1/00.gif"},
         {"tar/taro1", "len/leno3", "spk/spka1"}},
        {{"own.png", "a/b.png", "own2.png"}, {".", "a"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(PictureFoldersOf(c.Paths), c.Folders) << c.Paths.join(u',').toStdString();
}
