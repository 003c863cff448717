#pragma once
// A small animated GIF for the tests, written with giflib: a square of one colour, then of the next,
// over and over, a frame every `delayMs` (rounded to hundredths of a second). A page that shows it
// never stops changing.

#include <QColor>
#include <QFile>
#include <QList>
#include <QString>

#include <gif_lib.h>

#include <algorithm>
#include <vector>

inline bool WriteAnimatedGif(const QString& fileName, const QList<QColor>& colours, int side, int delayMs) {
    int paletteSize = 2;
    while (paletteSize < colours.size())
        paletteSize *= 2;
    std::vector<GifColorType> palette(size_t(paletteSize), GifColorType{0, 0, 0});
    for (qsizetype i = 0; i < colours.size(); ++i)
        palette[size_t(i)] = {GifByteType(colours[i].red()), GifByteType(colours[i].green()),
                              GifByteType(colours[i].blue())};

    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(fileName).constData(), false, &error);
    if (!gif)
        return false;
    EGifSetGifVersion(gif, true);
    bool ok = true;
    ColorMapObject* map = GifMakeMapObject(paletteSize, palette.data());
    ok = map && EGifPutScreenDesc(gif, side, side, 8, 0, map) != GIF_ERROR;
    GifFreeMapObject(map);
    // NETSCAPE2.0 with a loop count of 0: the frames go round for ever.
    const GifByteType loop[] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR &&
         EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") != GIF_ERROR &&
         EGifPutExtensionBlock(gif, int(sizeof loop), loop) != GIF_ERROR &&
         EGifPutExtensionTrailer(gif) != GIF_ERROR;
    std::vector<GifPixelType> line(static_cast<size_t>(side));
    for (qsizetype frame = 0; ok && frame < colours.size(); ++frame) {
        GraphicsControlBlock control{DISPOSE_DO_NOT, false, (delayMs + 5) / 10, NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_ERROR &&
             EGifPutImageDesc(gif, 0, 0, side, side, false, nullptr) != GIF_ERROR;
        std::fill(line.begin(), line.end(), GifPixelType(frame));
        for (int y = 0; ok && y < side; ++y)
            ok = EGifPutLine(gif, line.data(), side) != GIF_ERROR;
    }
    return EGifCloseFile(gif, &error) != GIF_ERROR && ok;
}
