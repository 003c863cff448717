// Faults in this project's own code, one per sanitizer report kind, for the sanitizer build to catch: the
// suppressions that pass over the system libraries' reports must not pass over these.

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

// Kept out of the optimiser's sight, so that each fault happens as written.
volatile int gSink = 0;

QString* ProbeLeak() {
    return new QString(QStringLiteral("never freed"));
}

int ProbeHeapOverflow(int length) {
    char* bytes = new char[length];
    std::memset(bytes, 1, size_t(length));
    const int past = bytes[length]; // one past the end
    delete[] bytes;
    return past;
}

int ProbeSignedOverflow(int value) {
    return value + 1;
}

} // namespace

int main(int argc, char** argv) {
    const QByteArray fault = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (fault == "leak") {
        QString* leaked = ProbeLeak();
        gSink = int(leaked->size());
        leaked = nullptr;
    } else if (fault == "heap-overflow") {
        gSink = ProbeHeapOverflow(gSink + 16);
    } else if (fault == "undefined") {
        gSink = ProbeSignedOverflow(gSink + 0x7fffffff);
    } else {
        std::fprintf(stderr, "usage: sanitizer_probe leak|heap-overflow|undefined\n");
        return 2;
    }
    return 0;
}
