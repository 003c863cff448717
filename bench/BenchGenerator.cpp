// ScanGrid + AssembleCode of a full 144-card grid for every kind of every edition, against a
// baseline that only copies a text of the same length as the kind's code.

#include "bench/FullGrid.h"
#include "generator/core/Assemble.h"
#include "generator/core/Scan.h"

#include "editions/lenormand/LenormandEdition.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/tarot/TarotEdition.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {
const QDateTime kNow(QDate(2024, 3, 5), QTime(9, 7, 3));

void BM_Code(benchmark::State& state, const TEdition* edition, TCodeKind kind) {
    const TSpreadGrid grid = FullGrid(*edition);
    TScanResult pieces;
    for (auto _ : state) {
        ScanGrid(grid, *edition, pieces);
        QString code = AssembleCode(kind, grid, pieces, *edition, kNow);
        benchmark::DoNotOptimize(code.data());
    }
}

// Copies a text as long as the code of the kind: the least any code kind can cost.
void BM_CopyBaseline(benchmark::State& state, const TEdition* edition, TCodeKind kind) {
    const QString code = SpreadCode(FullGrid(*edition), *edition, kind, kNow).Text;
    const qsizetype length = code.size();
    for (auto _ : state) {
        QString copy(length, Qt::Uninitialized);
        std::memcpy(copy.data(), code.constData(), size_t(length) * sizeof(QChar));
        benchmark::DoNotOptimize(copy.data());
    }
}

int Register() {
    const TEdition* editions[] = {&PlayingEdition(), &TarotEdition(), &LenormandEdition()};
    for (const TEdition* edition : editions) {
        for (const TKindItem& item : edition->Profile().KindItems) {
            const std::string name =
                (edition->Profile().ApplicationTitle + u'/' + item.CliName()).toStdString();
            benchmark::RegisterBenchmark(("Code/" + name).c_str(), BM_Code, edition, item.Kind);
            benchmark::RegisterBenchmark(("Baseline/" + name).c_str(), BM_CopyBaseline, edition, item.Kind);
        }
    }
    return 0;
}
const int kRegistered = Register();
} // namespace

BENCHMARK_MAIN();
