#include "viewer/window/Companions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

QString Failure(const QString& program, const QString& reason) {
    return QCoreApplication::translate("Companions", "Kan het programma niet starten:\n") +
           QDir::toNativeSeparators(program) + QStringLiteral("\n\n") + reason;
}

struct TUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using TAppInfo = std::unique_ptr<GAppInfo, TUnref>;

// The editor the user's command names, as GIO reads a desktop entry's Exec line: each argument
// quoted, a percent sign doubled, and the file after them.
TAppInfo AppOfCommand(const QStringList& command) {
    QByteArray line;
    for (const QString& argument : command) {
        gchar* quoted =
            g_shell_quote(QString(argument).replace(u'%', QStringLiteral("%%")).toUtf8().constData());
        line += (line.isEmpty() ? "" : " ") + QByteArray(quoted);
        g_free(quoted);
    }
    return TAppInfo(
        g_app_info_create_from_commandline(line.constData(), nullptr, G_APP_INFO_CREATE_NONE, nullptr));
}

// Why `program` (a path, or a name looked for in PATH) cannot be started; empty where it can.
QString ProgramProblem(const QString& program) {
    const QString path = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QCoreApplication::translate("Companions", "Het programma is niet gevonden.");
    if (!info.isFile() || !info.isExecutable())
        return QCoreApplication::translate("Companions", "Dit bestand is geen programma.");
    return {};
}

// Runs in the started process before its program: the companions start in the working folder.
void EnterFolder(gpointer folder) {
    if (chdir(static_cast<const char*>(folder)) != 0)
        _exit(127);
}

} // namespace

TCompanions::TCompanions(const QString& programFolder, const QString& workingFolder,
                         const QStringList& editorCommand)
    : m_programFolder(programFolder), m_workingFolder(workingFolder), m_editorCommand(editorCommand) {}

QString TCompanions::StartGenerator(const QString& programName) const {
    return Start(QDir(m_programFolder).filePath(programName), {});
}

QString TCompanions::StartTextEditor(const QString& file) const {
    const TAppInfo editor(m_editorCommand.isEmpty() ? g_app_info_get_default_for_type("text/plain", FALSE)
                                                    : AppOfCommand(m_editorCommand).release());
    if (!editor || !G_IS_DESKTOP_APP_INFO(editor.get()))
        return Failure(QCoreApplication::translate("Companions", "Kladblok"),
                       QCoreApplication::translate("Companions", "Er is geen teksteditor gevonden."));
    // GIO starts the program through a helper of its own, so a program that is not there would start
    // without a word; a desktop entry's program GIO has found already.
    const QString program = m_editorCommand.isEmpty()
                                ? QString::fromUtf8(g_app_info_get_executable(editor.get()))
                                : m_editorCommand.constFirst();
    if (const QString problem = m_editorCommand.isEmpty() ? QString() : ProgramProblem(program);
        !problem.isEmpty())
        return Failure(program, problem);
    GList* uris = nullptr;
    if (!file.isEmpty())
        uris = g_list_append(
            uris, g_filename_to_uri(QFile::encodeName(QFileInfo(file).absoluteFilePath()).constData(),
                                    nullptr, nullptr));
    QByteArray folder = QFile::encodeName(m_workingFolder);
    const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    GError* error = nullptr;
    const bool started = g_desktop_app_info_launch_uris_as_manager_with_fds(
        G_DESKTOP_APP_INFO(editor.get()), uris, nullptr, G_SPAWN_SEARCH_PATH,
        folder.isEmpty() ? nullptr : EnterFolder, folder.data(), nullptr, nullptr, input, -1, -1, &error);
    if (input >= 0)
        close(input);
    g_list_free_full(uris, g_free);
    g_clear_error(&error);
    return started ? QString()
                   : Failure(program, QCoreApplication::translate("Companions", "Het programma start niet."));
}

QString TCompanions::Start(const QString& program, const QStringList& arguments) const {
    if (const QString problem = ProgramProblem(program); !problem.isEmpty())
        return Failure(program, problem);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(m_workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached())
        return Failure(program, QCoreApplication::translate("Companions", "Het programma start niet."));
    return {};
}
