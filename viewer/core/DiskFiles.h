#pragma once
// The viewer's files on disk, through the text library's bounded read and atomic save.

#include "viewer/core/ViewerInterfaces.h"

class TDiskFiles : public IViewerFiles {
public:
    bool Exists(const QString& fileName) const override;
    QString Read(const QString& fileName, QByteArray& bytes) const override;
    QString Write(const QString& fileName, const QByteArray& bytes) override;
    QString Rename(const QString& from, const QString& to) override;
};
