/*
 * Tests the table of picture-set switches, where each entry ties a button and caption to a target
 * folder and the folders it replaces. SwitchedPictureSetText rewrites every source occurrence to
 * the target. The tests check the table's order and content, that a switch touches only its own
 * deck, and that the deck registry's every set has exactly one switch.
 */
#include "viewer/core/PictureSets.h"

#include "decks/DeckRegistry.h"
#include "tests/viewer_core/Fakes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

const TPictureSetSwitch& SetSwitchOf(const QString& button) {
    for (const TPictureSetSwitch& change : PictureSetSwitches())
        if (change.Button == button)
            return change;
    throw std::runtime_error("no such button");
}

// Each button's switch turns the text into what stands beside the button.
void ExpectSwitched(const QString& text,
                    std::initializer_list<std::pair<const char*, const char*>> switched) {
    // Each pair is a button name and the text that switch must produce from the given text.
    for (const auto& [button, expected] : switched)
        EXPECT_EQ(SwitchedPictureSetText(text, SetSwitchOf(button)), expected) << button;
}

} // namespace

// The first two Lenormand buttons are crossed: btKaart2 targets len/leno1/ and btKaart1 targets
// len/leno2/.
TEST(PictureSets, TheLenormandPairIsCrossed) {
    EXPECT_EQ(PictureSetSwitches()[0].Button, "btKaart2");
    EXPECT_EQ(SetSwitchOf("btKaart2").Target, "len/leno1/");
    EXPECT_EQ(SetSwitchOf("btKaart1").Target, "len/leno2/");
    EXPECT_EQ(SetSwitchOf("btKaart1").Caption, "Lenor.Klein");
}

// One picture per deck, so each switch must change exactly one path.
TEST(PictureSets, ASwitchChangesOnlyTheFoldersOfItsDeck) {
    const QString mixed = QStringLiteral("<img src=\"tar/taro1/05.jpg\"><img src=\"len/leno1/05.jpg\">"
                                         "<img src=\"spk/spka1/05.jpg\">");
    ExpectSwitched(
        mixed,
        {{"btTar3",
          "<img src=\"tar/taro3/05.jpg\"><img src=\"len/leno1/05.jpg\"><img src=\"spk/spka1/05.jpg\">"},
         {"btKaart4",
          "<img src=\"tar/taro1/05.jpg\"><img src=\"len/leno4/05.jpg\"><img src=\"spk/spka1/05.jpg\">"},
         {"btSpeel2",
          "<img src=\"tar/taro1/05.jpg\"><img src=\"len/leno1/05.jpg\"><img src=\"spk/spka2/05.jpg\">"}});
}

// Sources exclude the target, so its own occurrence is already what the result needs.
TEST(PictureSets, EverySourceOfTheDeckGoesToTheTarget) {
    const QString text = QStringLiteral("tar/taro1/ tar/taro2/ tar/taro3/ tar/taro4/");
    ExpectSwitched(text, {{"btTar2", "tar/taro2/ tar/taro2/ tar/taro2/ tar/taro2/"},
                          {"btTar1", "tar/taro1/ tar/taro1/ tar/taro1/ tar/taro1/"}});
}

// Matching is case-sensitive and needs the trailing slash: "TAR/TARO2/" and a final "tar/taro2"
// stay.
TEST(PictureSets, MatchesExactlyAnywhereInTheText) {
    const QString text = QStringLiteral("see tar/taro2/ and TAR/TARO2/ and tar/taro2");
    ExpectSwitched(text, {{"btTar4", "see tar/taro4/ and TAR/TARO2/ and tar/taro2"}});
}

// The buttons as the window shows them, top to bottom, with what each replaces, in this order.
TEST(PictureSets, TheTenButtonsAndWhatTheyReplace) {
    // Each entry is flattened to button|caption|target|sources, so one comparison checks order and
    // every field.
    QStringList shown;
    for (const TPictureSetSwitch& change : PictureSetSwitches())
        shown << change.Button + u'|' + change.Caption + u'|' + change.Target + u'|' +
                     change.Sources.join(u' ');
    EXPECT_EQ(shown.join(u'\n'), "btKaart2|LenCartaM|len/leno1/|len/leno2/ len/leno3/ len/leno4/\n"
                                 "btKaart1|Lenor.Klein|len/leno2/|len/leno1/ len/leno3/ len/leno4/\n"
                                 "btKaart3|Lenorm. 3|len/leno3/|len/leno2/ len/leno1/ len/leno4/\n"
                                 "btKaart4|Lenorm. 4|len/leno4/|len/leno2/ len/leno1/ len/leno3/\n"
                                 "btSpeel1|SpeelKrt 1|spk/spka1/|spk/spka2/\n"
                                 "btSpeel2|SpeelKrt 2|spk/spka2/|spk/spka1/\n"
                                 "btTar1|RWS Tarot|tar/taro1/|tar/taro2/ tar/taro3/ tar/taro4/\n"
                                 "btTar2|Tarot Klein|tar/taro2/|tar/taro1/ tar/taro3/ tar/taro4/\n"
                                 "btTar3|Tarot 3|tar/taro3/|tar/taro1/ tar/taro2/ tar/taro4/\n"
                                 "btTar4|Tarot 4|tar/taro4/|tar/taro1/ tar/taro2/ tar/taro3/");
}

// Every set of every deck can be switched to, and a switch touches only its own deck's folders.
TEST(PictureSets, EverySetOfTheDecksHasItsButton) {
    QStringList targets;
    for (const TPictureSetSwitch& change : PictureSetSwitches())
        targets << change.Target;
    for (const TDeck& deck : Decks())
        for (const TPictureSet& set : deck.Sets) {
            // The set's folder with a trailing slash must be the target of exactly one switch.
            ASSERT_EQ(targets.count(set.Folder + u'/'), 1) << set.Folder.toStdString();
            const TPictureSetSwitch& change = SetSwitchOf(set.Button);
            EXPECT_EQ(change.Target, set.Folder + u'/');
            // Every source lies in the same deck's folder and differs from the target.
            for (const QString& source : change.Sources)
                EXPECT_TRUE(source.startsWith(deck.Folder + u'/') && source != change.Target)
                    << source.toStdString();
        }
}
