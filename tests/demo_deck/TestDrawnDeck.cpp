// The deck that the build drew: the files every spread may name, their pictures, and the backs.

#include "editions/lenormand/LenormandEdition.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"
#include "tests/demo_deck/Helpers.h"
#include "tests/shared/BuildPaths.h"
#include "tools/demo-deck/DemoDeck.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

struct TExpectedSet {
    const char* Folder;
    int LastCard;
};

// Every folder that a spread or the viewer's set buttons may name, with the deck's last card.
const TExpectedSet ExpectedSets[] = {
    {"tar/taro1", 78}, {"tar/taro2", 78}, {"tar/taro3", 78}, {"tar/taro4", 78}, {"len/leno1", 36},
    {"len/leno2", 36}, {"len/leno3", 36}, {"len/leno4", 36}, {"spk/spka1", 52}, {"spk/spka2", 52},
};

QString DeckPath(const QString& relative) {
    return BuildPaths::DemoDeckFolder() + u'/' + relative;
}

QString CardFile(const char* folder, int number) {
    return DeckPath(
        QStringLiteral("%1/%2.jpg").arg(QLatin1String(folder)).arg(number, 2, 10, QLatin1Char('0')));
}

const TDemoSet& SetOf(const char* folder) {
    for (const TDemoSet& set : DemoPictureSets())
        if (set.Folder == QLatin1String(folder))
            return set;
    throw std::runtime_error(std::string("no picture set ") + folder);
}

QString Deck(const char* folder) {
    return QString::fromLatin1(folder).section(QLatin1Char('/'), 0, 0);
}

} // namespace

TEST(DrawnDeck, EverySetHoldsItsCardsAndBothBacks) {
    for (const TExpectedSet& set : ExpectedSets) {
        SCOPED_TRACE(set.Folder);
        QStringList expected{QStringLiteral("00.gif")};
        for (int number = 0; number <= set.LastCard; ++number)
            expected << QStringLiteral("%1.jpg").arg(number, 2, 10, QLatin1Char('0'));
        expected.sort();
        EXPECT_EQ(QDir(DeckPath(QLatin1String(set.Folder))).entryList(QDir::Files, QDir::Name), expected);
    }
}

TEST(DrawnDeck, EveryJpegLoadsAtCardSize) {
    for (const TExpectedSet& set : ExpectedSets)
        for (int number = 0; number <= set.LastCard; ++number) {
            const QImage picture(CardFile(set.Folder, number));
            EXPECT_EQ(picture.size(), QSize(kCardWidth, kCardHeight)) << set.Folder << " card " << number;
        }
}

// The generators write the first set of their deck; every picture they can name must be there.
TEST(DrawnDeck, EveryPictureTheGeneratorsNameExists) {
    static const QRegularExpression source(QStringLiteral("src=\"([^\"]+)\""));
    for (const TEdition* edition : {&PlayingEdition(), &TarotEdition(), &LenormandEdition()})
        for (const QString& tag : edition->Deck().CardImages) {
            const QRegularExpressionMatch match = source.match(tag);
            ASSERT_TRUE(match.hasMatch()) << tag.toStdString();
            EXPECT_TRUE(QFileInfo::exists(DeckPath(match.captured(1)))) << match.captured(1).toStdString();
        }
}

// Switching sets must show: the cards and the backs of two sets of one deck differ in colour.
TEST(DrawnDeck, SetsOfOneDeckLookDifferent) {
    for (const TExpectedSet& a : ExpectedSets)
        for (const TExpectedSet& b : ExpectedSets) {
            if (&a >= &b || Deck(a.Folder) != Deck(b.Folder))
                continue;
            for (int number : {0, 1, a.LastCard}) {
                const int distance = ColourDistance(MeanColour(QImage(CardFile(a.Folder, number))),
                                                    MeanColour(QImage(CardFile(b.Folder, number))));
                EXPECT_GT(distance, 30) << a.Folder << " and " << b.Folder << " card " << number;
            }
        }
}

// 00.gif keeps the card's place with an outline in the set's colour and lets the page show through.
TEST(DrawnDeck, TransparentBackIsAGifThatShowsThePage) {
    for (const TExpectedSet& set : ExpectedSets) {
        SCOPED_TRACE(set.Folder);
        const QString folder = DeckPath(QLatin1String(set.Folder));
        const TGifPicture gif = ReadGif(folder + QStringLiteral("/00.gif"));
        ASSERT_TRUE(gif.Error.isEmpty()) << gif.Error.toStdString();
        ASSERT_EQ(gif.Width, kCardWidth);
        ASSERT_EQ(gif.Height, kCardHeight);
        ASSERT_NE(gif.TransparentIndex, NO_TRANSPARENT_COLOR);
        EXPECT_EQ(gif.At(kCardWidth / 2, kCardHeight / 2), gif.TransparentIndex);
        const int corner = gif.At(0, 0);
        ASSERT_NE(corner, gif.TransparentIndex);
        const QImage back(folder + QStringLiteral("/00.jpg"));
        EXPECT_LT(ColourDistance(gif.Palette.at(size_t(corner)), back.pixel(0, 0)), 24);
    }
}

// Each file is the picture of its own card: it shows that card's name, not its neighbour's, and
// not a blank name box.
TEST(DrawnDeck, CardPictureShowsItsName) {
    const struct {
        const char* Folder;
        int Number;
        int Neighbour;
    } cases[] = {
        {"tar/taro1", 2, 3},   {"tar/taro4", 77, 78}, {"len/leno1", 8, 9},
        {"len/leno3", 36, 35}, {"spk/spka2", 14, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Folder) + " card " + std::to_string(c.Number));
        const TDemoSet& set = SetOf(c.Folder);
        const QImage file(CardFile(c.Folder, c.Number));
        const QString name = set.Deck->CardName(c.Number);
        EXPECT_LT(ClearlyDifferentPixels(file, DrawCardFace(set, c.Number, name)), 20);
        EXPECT_GT(ClearlyDifferentPixels(file, DrawCardFace(set, c.Number, QString())), 100);
        EXPECT_GT(ClearlyDifferentPixels(file, DrawCardFace(set, c.Number, set.Deck->CardName(c.Neighbour))),
                  50);
    }
}

TEST(DrawnDeck, EveryCardNameFitsReadably) {
    for (const TEdition* edition : {&PlayingEdition(), &TarotEdition(), &LenormandEdition()})
        for (int number = 1; number <= edition->MaxCardNumber(); ++number) {
            const QString& name = edition->Deck().CardNames[number];
            EXPECT_GE(NamePixelSize(name), kSmallestNamePixels) << name.toStdString();
        }
}
