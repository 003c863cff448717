// The viewer's reading of a text file on any bytes: valid UTF-8 without a mark is read as UTF-8,
// anything else without a mark as Windows-1252, one character a byte, and that text written back
// gives the bytes again; without a zero byte nothing is binary; line ends all become CR LF.
#include "common/text/LineEnds.h"
#include "common/text/TextDecoding.h"
#include "common/text/Windows1252.h"

#include "fuzz/FuzzCheck.h"

#include <QStringConverter>
#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = DecodeText(bytes);
    const bool binary = IsBinary(bytes);
    if (!bytes.contains('\0'))
        FUZZ_CHECK(!binary);

    if (!QStringConverter::encodingForData(bytes)) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString asUtf8 = utf8.decode(bytes);
        if (!utf8.hasError()) {
            FUZZ_CHECK(text == asUtf8);
        } else {
            FUZZ_CHECK(text.size() == bytes.size());
            // The five bytes that Windows-1252 leaves undefined have no way back.
            bool defined = true;
            for (char b : bytes)
                defined = defined && uchar(b) != 0x81 && uchar(b) != 0x8D && uchar(b) != 0x8F &&
                          uchar(b) != 0x90 && uchar(b) != 0x9D;
            if (defined)
                FUZZ_CHECK(EncodeWindows1252WithReferences(text) == bytes);
        }
    }

    const QString lines = LinesText(text);
    FUZZ_CHECK(lines.isEmpty() == text.isEmpty());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] == u'\r')
            FUZZ_CHECK(i + 1 < lines.size() && lines[i + 1] == u'\n');
        if (lines[i] == u'\n')
            FUZZ_CHECK(i > 0 && lines[i - 1] == u'\r');
    }
    FUZZ_CHECK(lines.isEmpty() || lines.endsWith(QStringLiteral("\r\n")));
    return 0;
}
