#include "generator/ui/GeneratorMain.h"

#include "common/desktop/ProgramFolder.h"
#include "generator/core/CommandLine.h"
#include "generator/core/Edition.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {
using TRunWindow = int (*)(int*, char**, const TEdition*, const TWindowProfile*, int);

// The window module lies at a fixed place relative to the program, in the build tree as
// well as where it is installed; a copy of the program elsewhere finds the installed module.
std::filesystem::path WindowModulePath() {
    const std::filesystem::path folder = ProgramFolderPath();
    std::error_code error;
    const std::filesystem::path besideProgram = folder / WINDOW_MODULE;
    if (!folder.empty() && std::filesystem::exists(besideProgram, error))
        return besideProgram;
    return WINDOW_MODULE_INSTALLED;
}
} // namespace

int GeneratorMain(int argc, char** argv, const TEdition& edition, const TWindowProfile& window) {
    if (argc <= 1)
        return OpenGeneratorWindow(argc, argv, edition, window, false);
    return RunCommandLine(argc, argv, edition, stdout, stderr, stdin);
}

int OpenGeneratorWindow(int argc, char** argv, const TEdition& edition, const TWindowProfile& window,
                        bool quitAfterFirstPaint) {
    const std::filesystem::path module = WindowModulePath();
    // The module stays loaded until the process ends: Qt keeps pointers into it. Lazy binding,
    // as for a program linked with the libraries: binding every symbol of the widget libraries
    // at once would slow the start.
    void* handle = dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "%s: cannot open the window: %s\n", argv[0], dlerror());
        return 1;
    }
    const auto run = reinterpret_cast<TRunWindow>(dlsym(handle, "KaartleggingRunWindow"));
    if (!run) {
        std::fprintf(stderr, "%s: cannot open the window: %s\n", argv[0], dlerror());
        return 1;
    }
    return run(&argc, argv, &edition, &window, quitAfterFirstPaint ? 1 : 0);
}
