#include "generator/ui/ShowInViewer.h"

#include "common/desktop/ViewerBus.h"
#include "common/text/HandOver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kViewerProgram = QStringLiteral("Vistarel");

QString Failure(const QString& program, const QString& reason) {
    return QCoreApplication::translate("ShowInViewer", "Kan Vistarel niet starten:\n") +
           QDir::toNativeSeparators(program) + QStringLiteral("\n\n") + reason;
}

QString StartViewer(const QString& code, const QString& folder, const QString& programFolder) {
    const QString program = QDir(programFolder).filePath(kViewerProgram);
    const QFileInfo info(program);
    if (!info.exists())
        return Failure(program,
                       QCoreApplication::translate("ShowInViewer", "Het programma is niet gevonden."));
    if (!info.isFile() || !info.isExecutable())
        return Failure(program,
                       QCoreApplication::translate("ShowInViewer", "Dit bestand is geen programma."));

    // QTemporaryDir makes its folder for the user alone (0700).
    QTemporaryDir handOver(HandOverFolderTemplate());
    if (!handOver.isValid())
        return Failure(program,
                       QCoreApplication::translate("ShowInViewer", "Kan geen tijdelijke map maken: ") +
                           handOver.errorString());
    QFile file(handOver.filePath(QLatin1String(kHandOverFileName)));
    const QByteArray bytes = "\xEF\xBB\xBF" + code.toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.flush())
        return Failure(program,
                       QCoreApplication::translate("ShowInViewer", "Kan de legging niet doorgeven: ") +
                           file.errorString());
    file.close();

    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("--hand-over=") + file.fileName()});
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached())
        return Failure(program, QCoreApplication::translate("ShowInViewer", "Het programma start niet."));
    // From here the file is the viewer's, which removes it with its folder.
    handOver.setAutoRemove(false);
    return {};
}

} // namespace

QString ShowInViewer(const QString& code, const QString& folder, const QString& programFolder) {
    // A larger code goes in a private file to the viewer that starts, which passes the file on to a
    // viewer that runs already: the bus stays far from its limits on a message.
    if (code.size() <= kMaxBusCodeCharacters &&
        TViewerClient(QDBusConnection::sessionBus()).ShowCode(code, folder))
        return {};
    return StartViewer(code, folder, programFolder);
}
