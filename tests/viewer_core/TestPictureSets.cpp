#include "PictureSets.h"

#include "Fakes.h"

#include <gtest/gtest.h>

namespace {

const TPictureSetSwitch& SwitchOf(const QString& button) {
    for (const TPictureSetSwitch& change : PictureSetSwitches())
        if (change.Button == button)
            return change;
    throw std::runtime_error("no such button");
}

} // namespace

TEST(PictureSets, TheLenormandPairIsCrossed) {
    EXPECT_EQ(PictureSetSwitches()[0].Button, "btKaart2");
    EXPECT_EQ(SwitchOf("btKaart2").Target, "len/leno1/");
    EXPECT_EQ(SwitchOf("btKaart1").Target, "len/leno2/");
    EXPECT_EQ(SwitchOf("btKaart1").Caption, "Lenor.Klein");
}

TEST(PictureSets, ASwitchChangesOnlyTheFoldersOfItsDeck) {
    const QString mixed = QStringLiteral("<img src=\"tar/taro1/05.jpg\"><img src=\"len/leno1/05.jpg\">"
                                         "<img src=\"spk/spka1/05.jpg\">");
    EXPECT_EQ(SwitchedPictureSetText(mixed, SwitchOf("btTar3")),
              "<img src=\"tar/taro3/05.jpg\"><img src=\"len/leno1/05.jpg\"><img src=\"spk/spka1/05.jpg\">");
    EXPECT_EQ(SwitchedPictureSetText(mixed, SwitchOf("btKaart4")),
              "<img src=\"tar/taro1/05.jpg\"><img src=\"len/leno4/05.jpg\"><img src=\"spk/spka1/05.jpg\">");
    EXPECT_EQ(SwitchedPictureSetText(mixed, SwitchOf("btSpeel2")),
              "<img src=\"tar/taro1/05.jpg\"><img src=\"len/leno1/05.jpg\"><img src=\"spk/spka2/05.jpg\">");
}

TEST(PictureSets, EverySourceOfTheDeckGoesToTheTarget) {
    const QString text = QStringLiteral("tar/taro1/ tar/taro2/ tar/taro3/ tar/taro4/");
    EXPECT_EQ(SwitchedPictureSetText(text, SwitchOf("btTar2")),
              "tar/taro2/ tar/taro2/ tar/taro2/ tar/taro2/");
    EXPECT_EQ(SwitchedPictureSetText(text, SwitchOf("btTar1")),
              "tar/taro1/ tar/taro1/ tar/taro1/ tar/taro1/");
}

TEST(PictureSets, MatchesExactlyAnywhereInTheText) {
    const QString text = QStringLiteral("see tar/taro2/ and TAR/TARO2/ and tar/taro2");
    EXPECT_EQ(SwitchedPictureSetText(text, SwitchOf("btTar4")),
              "see tar/taro4/ and TAR/TARO2/ and tar/taro2");
}
