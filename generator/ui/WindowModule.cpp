// The entry of the window module. A generator loads this module only when it opens its window,
// so that its command-line mode starts without the libraries of the widgets.

#include "generator/ui/WindowMain.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int KaartleggingRunWindow(int* argc, char** argv, const TEdition* edition,
                                                   const TWindowProfile* window, int quitAfterFirstPaint) {
    return RunGeneratorWindow(*argc, argv, *edition, *window, quitAfterFirstPaint != 0);
}
