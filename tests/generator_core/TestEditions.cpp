/*
 * Checks the three editions against fixed expectations. It covers card names and picture tags by
 * card number, the kinds each profile offers and how each is wired to its code, window captions,
 * help and card-list texts, and the title shown over a cell. Most checks compare literal texts, so
 * trailing spaces and line counts matter.
 */
#include "tests/generator_core/Helpers.h"

#include "editions/lenormand/LenormandEdition.h"
#include "editions/lenormand/LenormandWindowProfile.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/playing/PlayingWindowProfile.h"
#include "editions/tarot/TarotEdition.h"
#include "editions/tarot/TarotWindowProfile.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// Card 0 is the card back in every deck, named "0" and pictured by file 00. Names are checked
// across suit boundaries. For example, the playing deck has 13 cards a suit, so 14, 27 and 40 open
// the second, third and fourth suits. In the tarot deck 1 to 22 are trumps, and 23, 37, 51 and 65
// open suits of 14 cards each.
TEST(Decks, NamesAndPicturesOfChosenCards) {
    const struct {
        const TEdition* e;
        int n;
        const char* name;
        const char* image;
    } cases[] = {
        {&PlayingEdition(), 0, "0", "<img src=\"spk/spka1/00.jpg\">"},
        {&PlayingEdition(), 10, "Harten 10", "<img src=\"spk/spka1/10.jpg\">"},
        {&PlayingEdition(), 11, "Harten Bo.", nullptr},
        {&PlayingEdition(), 13, "Harten Hr.", nullptr},
        {&PlayingEdition(), 14, "Klaver 1", nullptr},
        {&PlayingEdition(), 27, "Ruiten 1", nullptr},
        {&PlayingEdition(), 40, "Schoppen 1", nullptr},
        {&PlayingEdition(), 52, "Schoppen Hr.", "<img src=\"spk/spka1/52.jpg\">"},
        {&TarotEdition(), 0, "0", "<img src=\"tar/taro1/00.jpg\">"},
        {&TarotEdition(), 1, "I De Magi\u00ebr", nullptr},
        {&TarotEdition(), 21, "XXI De Wereld", nullptr},
        {&TarotEdition(), 22, "0 De Dwaas", "<img src=\"tar/taro1/22.jpg\">"},
        {&TarotEdition(), 23, "Bekers Aas", nullptr},
        {&TarotEdition(), 36, "Bekers Heer", nullptr},
        {&TarotEdition(), 37, "Staven Aas", nullptr},
        {&TarotEdition(), 51, "Munten Aas", nullptr},
        {&TarotEdition(), 65, "Zwaarden Aas", nullptr},
        {&TarotEdition(), 78, "Zwaarden Heer", "<img src=\"tar/taro1/78.jpg\">"},
        {&LenormandEdition(), 0, "0", "<img src=\"len/leno1/00.jpg\">"},
        {&LenormandEdition(), 7, "7) Slang", "<img src=\"len/leno1/07.jpg\">"},
        {&LenormandEdition(), 11, "11) Roede", nullptr},
        {&LenormandEdition(), 18, "18) Hond", nullptr},
        {&LenormandEdition(), 31, "31) Zonne", nullptr},
        {&LenormandEdition(), 36, "36) Kruis", "<img src=\"len/leno1/36.jpg\">"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Name(*c.e, c.n), QString::fromUtf8(c.name)) << c.n;
        if (c.image) {
            // The picture tag's file number is padded to two digits, as 07 for card 7.
            EXPECT_EQ(Image(*c.e, c.n), QString::fromLatin1(c.image)) << c.n;
        }
    }
    EXPECT_EQ(PlayingEdition().MaxCardNumber(), 52);
    EXPECT_EQ(TarotEdition().MaxCardNumber(), 78);
    EXPECT_EQ(LenormandEdition().MaxCardNumber(), 36);
    // The image list holds one more entry than the highest card, index 0 being the back: 52 + 1 =
    // 53.
    EXPECT_EQ(PlayingEdition().Deck().CardImages.size(), 53);
}

TEST(Profiles, KindItemsInTheirOrder) {
    // Joins each item's menu text, command-line name and title with '|', so one list comparison
    // checks their order and all three fields at once.
    auto texts = [](const TEdition& e) {
        QStringList list;
        for (const TKindItem& item : e.Profile().KindItems)
            list << item.Text + u'|' + item.CliName() + u'|' + item.Title;
        return list;
    };
    EXPECT_EQ(
        texts(PlayingEdition()),
        QStringList({"Kaarten + Namen |cards-names|<br>Speelkaarten / ",
                     "Pyramide + Namen|pyramid-names|<br>Speelkaart PIRAMIDE / ",
                     "Kaarten in Tabel (transp)|cards-table|<br>Speelkaarteen Tabel / ",
                     "Huizenkaart 32 + Trefw.4x8|house-chart-32|<br>Speelkaart 32 Huizenkaart / ",
                     "Huizenkaart 36 + Trefw.4x9|house-chart-36|<br>Speelkaart 36 Huizenkaart (1883) / ",
                     "Horoscoop Cirkel 12+1|horoscope-circle|<br>Speelkaart Horoscoopcirkel / ",
                     "Astro-Horoscoop 3x12|astro-horoscope|<br>Speelkaart Astro-Horoscoop Extra / "}));
    EXPECT_EQ(texts(TarotEdition()),
              QStringList({"Kaarten + Namen|cards-names|<br>Tarotkaarten + Namen / ",
                           "Piramide + Namen|pyramid-names|<br>Tarot PIRAMIDE + Namen / ",
                           "Kaarten in Tabel (transp.)|cards-table|<br>Tarotkaarten Tabel / ",
                           "12 Huizen Astro 2x6 + Trefw.|twelve-houses|<br>Tarot 12 Horoscoop Huizen / ",
                           "Horoscoop Cirkel 12+1|horoscope-circle|<br>Tarot Horoscoop Cirkel / ",
                           "Astro-Horoscoop 3x12|astro-horoscope|<br>Tarot Astro-Horoscoop Extra / "}));
    EXPECT_EQ(
        texts(LenormandEdition()),
        QStringList({"Kaarten + Namen|cards-names|<br>Lenormand Kaarten / ",
                     "Pyramide + Namen|pyramid-names|<br>Lenormand PIRAMIDE / ",
                     "Kaarten in Tabel (transp)|cards-table|<br>Lenormand Tabel / ",
                     "Grand Tableau 4x9 + Nr.|grand-tableau|<br>Lenormand Grand Tableau + numrs. / ",
                     "GrT. 4x9 + Nr.+ Huizen|grand-tableau-houses|<br>Lenormand 36 Huizenkaart + Titels. / ",
                     "Horoscoop Cirkel 12+1|horoscope-circle|<br>Lenormand Horoscoopcirkel / ",
                     "Astro-Horoscoop 3x12|astro-horoscope|<br>Lenormand Astro-Horoscoop Extra / ",
                     "Jaaroverzicht 3x12|year-overview|<br>Lenormand Jaaroverzicht / "}));
}

// Every item is a whole kind: a name the command line can find it by, one way to make its code,
// and a question only together with the pattern a Yes writes.
TEST(Profiles, EveryKindItemIsWhole) {
    // Command-line names are lowercase letters and digits in dash-separated words, with no
    // leading, trailing or doubled dash.
    const QRegularExpression cliName(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
    for (const TEdition* e : {&PlayingEdition(), &TarotEdition(), &LenormandEdition()}) {
        const TOutputProfile& profile = e->Profile();
        size_t tables = 0;
        for (const TKindItem& item : profile.KindItems) {
            const std::string name = item.CliName().toStdString();
            EXPECT_TRUE(cliName.match(item.CliName()).hasMatch()) << name;
            // Looking an item up by its name or by its kind must yield this very item, so no
            // earlier item shares that name or kind.
            EXPECT_EQ(profile.ItemByCliName(item.CliName()), &item) << name << ": one item a name";
            EXPECT_EQ(profile.Item(item.Kind), &item) << name;
            // An item makes its code either through an Assemble function or through a table
            // description: exactly one of the two.
            EXPECT_NE(item.Assemble != nullptr, item.Table.has_value()) << name;
            // A preset has a question exactly when it has a pattern, since a Yes writes that
            // pattern.
            EXPECT_EQ(item.Preset.Question.isEmpty(), item.Preset.Pattern == nullptr) << name;
            EXPECT_FALSE(item.Text.isEmpty() || item.Title.isEmpty()) << name;
            if (item.Table) {
                ++tables;
                // Each table item has a slot in TableKinds, and that slot points at the item's own
                // table rather than a copy.
                const int index = e->TableIndex(item.Kind);
                ASSERT_GE(index, 0) << name;
                EXPECT_EQ(e->TableKinds()[size_t(index)], &*item.Table) << name;
            } else {
                // Items without a table have no slot, and TableIndex reports -1 for them.
                EXPECT_EQ(e->TableIndex(item.Kind), -1) << name;
            }
        }
        // Comparing the number of table items with the size of TableKinds rules out extra or
        // doubled slots.
        EXPECT_EQ(e->TableKinds().size(), tables) << "the scan fills the rows of each table kind once";
    }
}

TEST(Profiles, CaptionsTitlesAndMemoTexts) {
    const TOutputProfile& lud = PlayingEdition().Profile();
    const TOutputProfile& tar = TarotEdition().Profile();
    const TOutputProfile& len = LenormandEdition().Profile();
    EXPECT_EQ(lud.WindowCaption, QStringLiteral("Ludaven vs 2.0"));
    EXPECT_EQ(tar.WindowCaption, QStringLiteral("Miravox vs 5.0"));
    EXPECT_EQ(len.WindowCaption, QStringLiteral("Corbalin vs 5.0"));
    EXPECT_EQ(lud.ApplicationTitle + tar.ApplicationTitle + len.ApplicationTitle,
              QStringLiteral("LudavenMiravoxCorbalin"));
    EXPECT_EQ(PlayingWindowProfile().GridOrigin, QPoint(36, 32));
    EXPECT_EQ(TarotWindowProfile().GridOrigin, QPoint(40, 40));
    EXPECT_EQ(LenormandWindowProfile().GridOrigin, QPoint(40, 40));

    // The playing list has 13 lines plus an empty last one. Line index 11 lists card 12 and the
    // cards 13 apart in the other suits: 25, 38 and 51.
    EXPECT_EQ(lud.CardListLines.size(), 14);
    EXPECT_TRUE(lud.CardListLines.last().isEmpty());
    EXPECT_EQ(lud.CardListLines[11],
              QStringLiteral("12) Harten Vr.| 25) Klaver Vr.| 38) Ruiten Vr. | 51) Schopp Vr."));
    EXPECT_EQ(tar.CardListLines.size(), 22);
    EXPECT_EQ(tar.CardListLines[21], QStringLiteral("22) Dwaas"));
    // The Lenormand profile has no card list.
    EXPECT_TRUE(len.CardListLines.isEmpty());

    EXPECT_EQ(len.HelpLines.size(), 35);
    EXPECT_EQ(len.HelpLines[0],
              QStringLiteral(" Afbeeldingen in de map len/leno1 plaatsen genummerd 00-36."));
    EXPECT_TRUE(len.HelpLines[25].isEmpty());
    EXPECT_EQ(lud.HelpLines.size(), 28);
    EXPECT_EQ(lud.HelpLines[0],
              QStringLiteral("  Afbeeldingen in de map spk/spka1 plaatsen genummerd 00-52."));
    EXPECT_EQ(tar.HelpLines.size(), 25);
    EXPECT_EQ(tar.HelpLines[0],
              QStringLiteral("  Afbeeldingen in de map tar/taro1 plaatsen genummerd 00-78."));
    const struct {
        const TOutputProfile* p;
        const char* versionAndDate;
    } closings[] = {{&lud, "vs 2.0"}, {&tar, "vs 5.0"}, {&len, "vs 5.0 / 18.11.2023"}};
    // The last help line of each profile is a bracketed closing line that carries the version
    // text.
    for (const auto& c : closings) {
        const QString last = c.p->HelpLines.last();
        EXPECT_TRUE(last.startsWith(QStringLiteral("  (")) && last.endsWith(u')')) << last.toStdString();
        EXPECT_TRUE(last.contains(QLatin1String(c.versionAndDate)) &&
                    last.contains(QStringLiteral("18.11.2023")));
    }
}

// CardTitle reads the cell's number and ignores leading zeros, so "05" gives 5. A number above the
// deck, or text that is not a non-negative number, gives an empty title, and 0 names the card
// back. Lenormand names already begin with their number, so the number is not put in front a
// second time.
TEST(Editions, CardTitleOverACell) {
    const struct {
        const TEdition* Edition;
        const char* Text;
        const char* Title;
    } cases[] = {
        {&LenormandEdition(), "25", "25) Ring"}, // the Lenormand names carry their number already
        {&LenormandEdition(), "05", "5) Boom"},
        {&LenormandEdition(), "36", "36) Kruis"},
        {&LenormandEdition(), "37", ""},
        {&PlayingEdition(), "1", "1) Harten 1"},
        {&PlayingEdition(), "52", "52) Schoppen Hr."},
        {&TarotEdition(), "1", "1) I De Magi\u00ebr"},
        {&TarotEdition(), "22", "22) 0 De Dwaas"},
        {&TarotEdition(), "78", "78) Zwaarden Heer"},
        {&TarotEdition(), "0", "0) Kaartachterkant"},
        {&PlayingEdition(), "00", "0) Kaartachterkant"},
        {&PlayingEdition(), "", ""},
        {&PlayingEdition(), "ab", ""},
        {&PlayingEdition(), "-3", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CardTitle(c.Edition->Deck(), QString::fromUtf8(c.Text)), QString::fromUtf8(c.Title))
            << c.Text;
}
