#include "PictureSets.h"

#include "TextRules.h"

const std::array<TPictureSetSwitch, kPictureSetSwitchCount>& PictureSetSwitches() {
    static const std::array<TPictureSetSwitch, kPictureSetSwitchCount> switches = {{
        {"btKaart2", "LenCartaM", "len/leno1/", {"len/leno2/", "len/leno3/", "len/leno4/"}},
        {"btKaart1", "Lenor.Klein", "len/leno2/", {"len/leno1/", "len/leno3/", "len/leno4/"}},
        {"btKaart3", "Lenorm. 3", "len/leno3/", {"len/leno2/", "len/leno1/", "len/leno4/"}},
        {"btKaart4", "Lenorm. 4", "len/leno4/", {"len/leno2/", "len/leno1/", "len/leno3/"}},
        {"btSpeel1", "SpeelKrt 1", "spk/spka1/", {"spk/spka2/"}},
        {"btSpeel2", "SpeelKrt 2", "spk/spka2/", {"spk/spka1/"}},
        {"btTar1", "RWS Tarot", "tar/taro1/", {"tar/taro2/", "tar/taro3/", "tar/taro4/"}},
        {"btTar2", "Tarot Klein", "tar/taro2/", {"tar/taro1/", "tar/taro3/", "tar/taro4/"}},
        {"btTar3", "Tarot 3", "tar/taro3/", {"tar/taro1/", "tar/taro2/", "tar/taro4/"}},
        {"btTar4", "Tarot 4", "tar/taro4/", {"tar/taro1/", "tar/taro2/", "tar/taro3/"}},
    }};
    return switches;
}

QString SwitchedPictureSetText(const QString& text, const TPictureSetSwitch& change) {
    QString result = text;
    for (const QString& source : change.Sources)
        ReplaceEveryIn(result, source, change.Target);
    return result;
}
