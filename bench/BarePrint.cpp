// The baseline of the command-line timing: a bare QCoreApplication program that prints the
// bytes of a file, as a generator's command-line mode prints a code.

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray bytes = file.readAll();
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return 0;
}
