// From the Enter key to the code on the clipboard, for a full grid, in each generator window;
// against the least that any window must do: scan, assemble and hand the same code to the clipboard.

#include "bench/FullGrid.h"
#include "generator/core/Assemble.h"
#include "generator/ui/Desktop.h"
#include "generator/ui/Kaartje.h"

#include "editions/lenormand/LenormandEdition.h"
#include "editions/lenormand/LenormandWindowProfile.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/playing/PlayingWindowProfile.h"
#include "editions/tarot/TarotEdition.h"
#include "editions/tarot/TarotWindowProfile.h"
#include "generator/core/CommonKinds.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
// Sets up a real generator window with a quiet desktop and fills every cell with FullGrid's texts.
// Each timed run then sends one Return key press to a cell and reads back the clipboard.
void BM_Enter(benchmark::State& state, const TEdition* edition) {
    TQuietDesktop desktop;
    // The window profile is chosen by the edition's address, so any edition that is neither the
    // tarot nor the Lenormand one gets the playing profile.
    const TWindowProfile& window = edition == &TarotEdition()       ? TarotWindowProfile()
                                   : edition == &LenormandEdition() ? LenormandWindowProfile()
                                                                    : PlayingWindowProfile();
    TMyForm form(*edition, window, desktop);
    form.show();
    // Handles the events that showing the window queued, so that they fall outside the timed loop.
    QCoreApplication::processEvents();
    const TSpreadGrid grid = FullGrid(*edition);
    for (int i = 0; i < kCellCount; ++i) {
        form.Cell(i)->setText(grid.Cells[size_t(i)].Text);
        // setText does not emit textEdited, so the signal is emitted by hand to make the form
        // react as it would to typing.
        Q_EMIT form.Cell(i)->textEdited(grid.Cells[size_t(i)].Text);
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        // sendEvent delivers the key press synchronously, so the clipboard read right after it
        // sees whatever the form's Enter handling put there.
        QCoreApplication::sendEvent(form.Cell(70), &press);
        const QString code = clipboard->text();
        if (code.isEmpty())
            state.SkipWithError("no code on the clipboard");
        benchmark::DoNotOptimize(code.constData());
    }
}

// Does the least any window must do, with no window at all: assemble the names code of the full
// grid and round-trip it through the clipboard.
void BM_Baseline(benchmark::State& state, const TEdition* edition) {
    const TSpreadGrid grid = FullGrid(*edition);
    const QDateTime now(QDate(2024, 3, 5), QTime(9, 7, 3));
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (auto _ : state) {
        clipboard->setText(SpreadCode(grid, *edition, kCardsNames, now).Text);
        const QString code = clipboard->text();
        benchmark::DoNotOptimize(code.constData());
    }
}

// Each edition gets an Enter and a Baseline benchmark under its application title, both reported
// in microseconds.
void Register() {
    const TEdition* editions[] = {&PlayingEdition(), &TarotEdition(), &LenormandEdition()};
    for (const TEdition* edition : editions) {
        const std::string name = edition->Profile().ApplicationTitle.toStdString();
        benchmark::RegisterBenchmark(("Enter/" + name).c_str(), BM_Enter, edition)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Baseline/" + name).c_str(), BM_Baseline, edition)
            ->Unit(benchmark::kMicrosecond);
    }
}
} // namespace

// The QApplication is made first, because the clipboard and widgets need it; Initialize then reads
// the benchmark's own flags from the arguments.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
