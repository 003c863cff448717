#pragma once
// A FIFO with a writer that comes as soon as anyone opens it for reading, writes nothing and
// leaves. A program that opens the FIFO for reading, which it must not, then reads an empty file
// instead of waiting for good, so that the test of its refusal fails instead of hanging.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class TFifoPeer {
public:
    explicit TFifoPeer(const QString& path) : TFifoPeer(QFile::encodeName(path)) {}
    // By the bytes of its name, which need not be UTF-8.
    explicit TFifoPeer(const QByteArray& nativeName) : m_path(nativeName) {
        Made = ::mkfifo(m_path.constData(), 0644) == 0;
        if (Made)
            m_writer = std::thread([this] {
                // Blocks until a reader opens the FIFO: the one under test, or the destructor.
                const int descriptor = ::open(m_path.constData(), O_WRONLY | O_CLOEXEC);
                if (descriptor >= 0)
                    ::close(descriptor);
            });
    }

    ~TFifoPeer() {
        if (!Made)
            return;
        // Opened for reading and writing, the FIFO never blocks, and the waiting writer goes its way.
        const int release = ::open(m_path.constData(), O_RDWR | O_CLOEXEC);
        m_writer.join();
        if (release >= 0)
            ::close(release);
        ::unlink(m_path.constData());
    }

    TFifoPeer(const TFifoPeer&) = delete;
    TFifoPeer& operator=(const TFifoPeer&) = delete;

    bool Made = false;

private:
    QByteArray m_path;
    std::thread m_writer;
};
