// The spread-file reader on any bytes: the whole file and the same file in pieces must give the same
// answer, a read grid holds only card numbers, and a message never carries a control character.
#include "generator/core/SpreadFile.h"

#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const int maxCard = 36 + int(size % 43); // 36 to 78: the decks' highest cards and all between
    TSpreadGrid whole;
    TSpreadFileError wholeError;
    const bool ok = ParseSpreadFile(bytes, maxCard, whole, wholeError);

    const qsizetype piece = 1 + qsizetype(size ? data[0] % 97 : 0);
    TSpreadReader reader(maxCard);
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        if (!reader.Add(QByteArrayView(bytes).sliced(at, qMin(piece, bytes.size() - at))))
            break;
    TSpreadGrid pieces;
    TSpreadFileError piecesError;
    FUZZ_CHECK(reader.Finish(pieces, piecesError) == ok);
    FUZZ_CHECK(pieces == whole);
    FUZZ_CHECK(piecesError.Line == wholeError.Line && piecesError.Column == wholeError.Column);
    FUZZ_CHECK(piecesError.Message == wholeError.Message);

    if (ok) {
        for (const TCell& cell : whole.Cells) {
            // One or two digits, and an "r" after them for a card 1..maxCard that lies reversed.
            const bool reversed = cell.Text.endsWith(u'r');
            const QString digits = reversed ? cell.Text.chopped(1) : cell.Text;
            FUZZ_CHECK(digits.size() <= 2 && (!reversed || !digits.isEmpty()));
            for (QChar c : digits)
                FUZZ_CHECK(c >= u'0' && c <= u'9');
            FUZZ_CHECK(digits.isEmpty() || digits.toInt() <= maxCard);
            FUZZ_CHECK(!reversed || digits.toInt() >= 1);
        }
    } else {
        FUZZ_CHECK(wholeError.Line >= 1 && wholeError.Column >= 1);
        FUZZ_CHECK(wholeError.Message.size() <= 260);
        FUZZ_CHECK(!HoldsControl(wholeError.Message));
    }
    return 0;
}
