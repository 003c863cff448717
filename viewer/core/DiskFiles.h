#pragma once
// The viewer's files on disk.

#include "ViewerInterfaces.h"

class TDiskFiles : public IViewerFiles {
public:
    // A file larger than this is refused instead of read (a document of tens of megabytes is ordinary).
    static constexpr qint64 kMaxFileBytes = 256LL * 1024 * 1024;

    bool Exists(const QString& fileName) const override;
    QString Read(const QString& fileName, QByteArray& bytes) const override;
    QString Write(const QString& fileName, const QByteArray& bytes) override;
    QString Rename(const QString& from, const QString& to) override;
};
