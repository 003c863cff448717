#include "viewer/core/StartFile.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// Whether the bytes come back unchanged from Qt's text for a file name.
bool IsTextName(const QByteArray& bytes) {
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

// A name by which Qt opens what the descriptor has open. The descriptor stays open for the program's life, as
// long as the name may be read; it is closed in programs that this one starts.
QString DescriptorName(const QByteArray& bytes, int flags) {
    const int descriptor = ::open(bytes.constData(), flags | O_CLOEXEC);
    return descriptor < 0 ? QString() : QStringLiteral("/proc/self/fd/%1").arg(descriptor);
}

QByteArray WorkingFolderBytes() {
    char* folder = ::getcwd(nullptr, 0);
    const QByteArray bytes(folder ? folder : ".");
    std::free(folder);
    return bytes;
}

} // namespace

TStartFile StartFileOf(const QByteArray& argument) {
    const QString text = QFile::decodeName(argument);
    if (argument.isEmpty() || IsTextName(argument))
        return {text, text, {}};
    // Non-blocking, so that a pipe or a device by that name is not waited for; the read refuses it anyway.
    const QString name = DescriptorName(argument, O_RDONLY | O_NONBLOCK);
    if (name.isEmpty())
        return {text, text, {}}; // missing or unreadable: the read says so, as for any name
    const QByteArray absolute = argument.startsWith('/') ? argument : WorkingFolderBytes() + '/' + argument;
    const QByteArray folder = absolute.left(qMax(absolute.lastIndexOf('/'), 1));
    if (IsTextName(folder))
        return {name, text, QDir::cleanPath(QFile::decodeName(folder))};
    const QString folderName = DescriptorName(folder, O_PATH | O_DIRECTORY);
    return {name, text, folderName.isEmpty() ? QDir::cleanPath(QFile::decodeName(folder)) : folderName};
}
