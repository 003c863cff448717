// The common spreads under "Legpatroon": each edition's patterns in their order with the kind each
// selects, each laid as its shape in one step, and each drawing a whole table under its kind, before
// and after the draw has filled it.

#include "tests/generator_core/Helpers.h"

#include "editions/lenormand/GrandTableau.h"
#include "editions/lenormand/LenormandEdition.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"
#include "generator/core/CommonKinds.h"
#include "generator/core/Draw.h"
#include "generator/core/LayPatterns.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct TExpectedPattern {
    const char16_t* Name;
    TCodeKind Kind;
    int Places; // cards to draw
    int Gaps;   // blue backs
};

// Whether every table row of the code opens with "<tr" and closes with "</tr>", one after the other:
// a row that starts in an empty column 1 has no opener, and one that a kind leaves open no end.
bool RowsAreWhole(const QString& code, QString& why) {
    qsizetype at = 0;
    int rows = 0;
    while (true) {
        const qsizetype open = code.indexOf(QStringLiteral("<tr"), at);
        const qsizetype close = code.indexOf(QStringLiteral("</tr>"), at);
        if (open < 0 && close < 0)
            break;
        if (open < 0 || (close >= 0 && close < open)) {
            why = QStringLiteral("a </tr> without its <tr> at %1").arg(close);
            return false;
        }
        const qsizetype end = code.indexOf(QStringLiteral("</tr>"), open);
        const qsizetype next = code.indexOf(QStringLiteral("<tr"), open + 3);
        if (end < 0 || (next >= 0 && next < end)) {
            why = QStringLiteral("a <tr> without its </tr> at %1").arg(open);
            return false;
        }
        at = end + 5;
        ++rows;
    }
    if (rows == 0)
        why = QStringLiteral("no table row");
    return rows > 0;
}

} // namespace

TEST(LayPatterns, EachEditionOffersItsSpreadsWithTheKindThatDrawsThem) {
    const struct {
        const TEdition* Edition;
        std::vector<TExpectedPattern> Patterns;
    } editions[] = {
        {&LenormandEdition(),
         {{u"Grand Tableau 4 \u00D7 9", kGrandTableau, 36, 0},
          {u"Grand Tableau 4 \u00D7 8 + 4", kCardsTable, 36, 2},
          {u"3 kaarten op een rij", kCardsTable, 3, 0},
          {u"5 kaarten op een rij", kCardsTable, 5, 0},
          {u"Vierkant 3 \u00D7 3", kCardsTable, 9, 0}}},
        {&TarotEdition(),
         {{u"3 kaarten op een rij", kCardsTable, 3, 0},
          {u"Keltisch kruis", kCardsTable, 10, 10},
          {u"Kruis van 5", kCardsTable, 5, 2},
          {u"Hoefijzer van 7", kCardsTable, 7, 7}}},
        {&PlayingEdition(),
         {{u"3 kaarten op een rij", kCardsTable, 3, 0},
          {u"5 kaarten op een rij", kCardsTable, 5, 0},
          {u"Vierkant 3 \u00D7 3", kCardsTable, 9, 0}}},
    };
    for (const auto& e : editions) {
        const std::vector<TLayPattern>& patterns = e.Edition->Profile().LayPatterns;
        SCOPED_TRACE(e.Edition->Profile().ApplicationTitle.toStdString());
        ASSERT_EQ(patterns.size(), e.Patterns.size());
        for (size_t i = 0; i < patterns.size(); ++i) {
            const TLayPattern& pattern = patterns[i];
            const TExpectedPattern& expected = e.Patterns[i];
            SCOPED_TRACE(pattern.Name.toStdString());
            EXPECT_EQ(pattern.Name, QString::fromUtf16(expected.Name));
            EXPECT_EQ(pattern.Kind, expected.Kind);

            // Laid into a grid that holds something: one step, the grid cleared around the shape.
            TGeneratorModel model(*e.Edition);
            model.SetCellText(143, QStringLiteral("1"));
            const TSpreadGrid before = model.Grid;
            model.LayPattern(pattern);
            EXPECT_EQ(model.SelectedKind(), expected.Kind);
            int places = 0;
            int gaps = 0;
            for (int cell = 0; cell < kCellCount; ++cell) {
                const TCell& laid = model.Grid.Cells[size_t(cell)];
                const QString& row = pattern.Rows.value(cell / kGridColumns);
                const QChar shape = cell % kGridColumns < row.size() ? row.at(cell % kGridColumns) : u' ';
                EXPECT_EQ(laid.Text, shape == u' ' ? QString() : QStringLiteral("0")) << cell;
                places += laid.Colour == TCellColour::clMoneyGreen;
                gaps += laid.Colour == TCellColour::clAqua;
            }
            EXPECT_EQ(places, expected.Places);
            EXPECT_EQ(gaps, expected.Gaps);
            EXPECT_EQ(model.Grid, LaidPattern(pattern));

            // Its kind draws a whole table, card backs and every place and gap in it, and so it does
            // once the cards are drawn.
            QString why;
            const QString shaped = model.CopyCode(ExampleTime()).Text;
            EXPECT_TRUE(RowsAreWhole(shaped, why)) << why.toStdString() << "\n" << shaped.toStdString();
            EXPECT_EQ(shaped.count(QStringLiteral("<img")), places + gaps);
            TSpreadGrid drawn = model.Grid;
            std::mt19937_64 generator(17);
            EXPECT_EQ(DrawCards(drawn, e.Edition->MaxCardNumber(), generator, true), 0);
            model.SetGrid(drawn);
            const QString code = model.CopyCode(ExampleTime()).Text;
            EXPECT_TRUE(RowsAreWhole(code, why)) << why.toStdString() << "\n" << code.toStdString();
            EXPECT_EQ(code.count(QStringLiteral("/00.jpg")), gaps);

            model.Undo();
            ASSERT_TRUE(model.Undo());
            EXPECT_EQ(model.Grid, before);
        }
    }
}

TEST(LayPatterns, TheWholeRowCheckFindsARowWithoutItsOpener) {
    // A row whose column 1 is empty: the cards table opens no row for it.
    const TSpreadGrid gapped = GridOf({{1, 1, "1"}, {1, 2, "2"}, {2, 2, "3"}});
    QString why;
    EXPECT_FALSE(RowsAreWhole(SpreadCode(gapped, TarotEdition(), kCardsTable, ExampleTime()).Text, why));
    EXPECT_FALSE(why.isEmpty());
    const TSpreadGrid filled = GridOf({{1, 1, "1"}, {1, 2, "2"}, {2, 1, "0"}, {2, 2, "3"}});
    EXPECT_TRUE(RowsAreWhole(SpreadCode(filled, TarotEdition(), kCardsTable, ExampleTime()).Text, why));
}
