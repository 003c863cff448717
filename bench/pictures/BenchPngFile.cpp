// The viewer's PNG writer against Qt's own, on the same picture in the same run: a whole page of a
// spread as the viewer draws it, half card pictures (gradients with grain) and half the page's colour.

#include "common/pictures/PngFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <benchmark/benchmark.h>

namespace {

QImage Page(int width, int height) {
    QImage page(width, height, QImage::Format_RGB888);
    quint32 noise = 12345;
    for (int y = 0; y < height; ++y) {
        uchar* line = page.scanLine(y);
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            // A card: a picture's gradient with a photograph's grain; beside it the page's colour.
            const bool card = (x / 120 + y / 200) % 2 == 0;
            const uchar grain = uchar((noise >> 24) & 0x0F);
            line[3 * x] = card ? uchar(x % 120 * 2 + grain) : 0xFF;
            line[3 * x + 1] = card ? uchar(y % 200 + grain) : 0xFB;
            line[3 * x + 2] = card ? uchar(0x60 + grain) : 0xF0;
        }
    }
    return page;
}

void Code(benchmark::State& state) {
    const QImage page = Page(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PngBytes(page));
}

void Baseline(benchmark::State& state) {
    const QImage page = Page(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "PNG").write(page);
        benchmark::DoNotOptimize(buffer.data());
    }
}

// The --png picture of a tall spread page, and the largest whole-page picture.
BENCHMARK(Code)->Args({900, 4000})->Args({4096, 16384})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Baseline)->Args({900, 4000})->Args({4096, 16384})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
