// The command-line mode on any arguments and any standard input. The input is the arguments,
// separated by zero bytes, then two zero bytes and what standard input holds. The run happens in a
// folder of its own: every "/" of an argument becomes "_", so no name reaches outside it, and the
// files that -o writes are removed after each run.
#include "editions/tarot/TarotEdition.h"
#include "generator/core/CommandLine.h"

#include "fuzz/FuzzCheck.h"

#include <QByteArrayList>

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {
void EmptyFolder() {
    DIR* folder = opendir(".");
    if (!folder)
        return;
    while (const dirent* entry = readdir(folder))
        if (entry->d_name[0] != '.' || (entry->d_name[1] != '\0' && entry->d_name[1] != '.'))
            unlink(entry->d_name);
    closedir(folder);
}

char g_folder[] = "/tmp/kaartlegging-fuzz-XXXXXX";

void RemoveFolder() {
    EmptyFolder();
    if (chdir("/") == 0)
        rmdir(g_folder);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!mkdtemp(g_folder) || chdir(g_folder) != 0) {
        std::perror("fuzz_command_line: a folder of its own");
        std::abort();
    }
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf(QByteArrayView("\0\0", 2));
    const QByteArray input = split < 0 ? QByteArray() : bytes.mid(split + 2);
    if (split >= 0)
        bytes.truncate(split);
    bytes.replace('/', '_');
    // The program name is the edition's own; the mode reads the arguments after it.
    std::vector<QByteArray> args{TarotEdition().Profile().ApplicationTitle.toUtf8()};
    for (const QByteArray& arg : bytes.split('\0'))
        args.push_back(arg);
    if (args.size() > 64) // the mode's work is per argument; more say nothing new
        return 0;
    std::vector<char*> argv;
    for (QByteArray& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    char* outText = nullptr;
    char* errText = nullptr;
    size_t outSize = 0, errSize = 0;
    FILE* out = open_memstream(&outText, &outSize);
    FILE* err = open_memstream(&errText, &errSize);
    FILE* in = input.isEmpty() ? std::fopen("/dev/null", "r")
                               : fmemopen(const_cast<char*>(input.constData()), size_t(input.size()), "r");
    FUZZ_CHECK(out && err && in);
    const int status = RunCommandLine(int(argv.size() - 1), argv.data(), TarotEdition(), out, err, in);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    const QString errors = QString::fromUtf8(errText, qsizetype(errSize));

    FUZZ_CHECK(status == 0 || status == 2); // standard output here cannot fail
    FUZZ_CHECK((status == 0) == (errSize == 0));
    if (status == 2)
        FUZZ_CHECK(outSize == 0);
    FUZZ_CHECK(!HoldsControl(errors, u"\n\t"));
    std::free(outText);
    std::free(errText);
    EmptyFolder();
    return 0;
}
