#include "GeneratorMain.h"

#include "CommandLine.h"
#include "Edition.h"

#include <QString>
#include <QStringList>

#include <cstdio>

int GeneratorMain(int argc, char** argv, const TEdition& edition) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (args.isEmpty()) {
        const QByteArray usage = CommandLineUsage(edition).toUtf8();
        fwrite(usage.constData(), 1, size_t(usage.size()), stdout);
        return 0;
    }
    return RunCommandLine(args, edition, stdout, stderr, stdin);
}
