#include "viewer/window/Companions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>

namespace {

QString Failure(const QString& program, const QString& reason) {
    return QCoreApplication::translate("Companions", "Kan het programma niet starten:\n") +
           QDir::toNativeSeparators(program) + QStringLiteral("\n\n") + reason;
}

// The value of a key of the [Desktop Entry] group, read by hand: QSettings would take the
// semicolons and backslashes of an Exec line for its own syntax.
QString DesktopEntryValue(const QString& desktopFile, const QString& key) {
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inEntry = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!inEntry)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

QStringList CommandOfDesktopEntry(const QString& desktopId) {
    const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId);
    if (file.isEmpty())
        return {};
    QStringList command = DesktopExecCommand(DesktopEntryValue(file, QStringLiteral("Exec")));
    if (command.isEmpty())
        return {};
    if (DesktopEntryValue(file, QStringLiteral("Terminal"))
            .compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) {
        const QString terminal = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
        if (terminal.isEmpty())
            return {};
        command = QStringList{terminal, QStringLiteral("-e")} + command;
    }
    return command;
}

// The escapes of a desktop entry's string: the letter after the backslash, and what it stands for.
struct TEscape {
    char16_t Letter;
    char16_t Meaning;
};
constexpr TEscape kEscapes[] = {{u's', u' '}, {u'n', u'\n'}, {u't', u'\t'}, {u'r', u'\r'}, {u'\\', u'\\'}};

// A desktop entry's string with its escapes \s, \n, \t, \r and \\ resolved; other backslashes stay
// for the quoting of the Exec key.
QString UnescapedDesktopString(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar next = value[++i];
        const auto* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                          [next](const TEscape& e) { return e.Letter == next.unicode(); });
        if (escape != std::end(kEscapes)) {
            text += escape->Meaning;
        } else {
            text += u'\\';
            text += next;
        }
    }
    return text;
}

QString DefaultTextDesktopId() {
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
    if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    return QString::fromUtf8(query.readAllStandardOutput()).section(u';', 0, 0).trimmed();
}

} // namespace

QStringList DesktopExecCommand(const QString& exec) {
    const QString text = UnescapedDesktopString(exec);
    QStringList arguments;
    QString argument;
    bool quoted = false;
    bool inArgument = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else if (c == u'\\' && i + 1 < text.size() && QStringLiteral("\"`$\\").contains(text[i + 1]))
                argument += text[++i];
            else
                argument += c;
        } else if (c == u'"') {
            quoted = inArgument = true;
        } else if (c == u' ' || c == u'\t') {
            if (inArgument)
                arguments << argument;
            argument.clear();
            inArgument = false;
        } else {
            argument += c;
            inArgument = true;
        }
    }
    if (quoted)
        return {};
    if (inArgument)
        arguments << argument;

    QStringList command;
    for (const QString& a : std::as_const(arguments)) {
        // A field code stands alone; %% is a percent sign.
        if (a.size() == 2 && a[0] == u'%' && a[1] != u'%')
            continue;
        command << QString(a).replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    return command;
}

QStringList DefaultTextEditorCommand() {
    const QString desktopId = DefaultTextDesktopId();
    if (!desktopId.isEmpty()) {
        const QStringList command = CommandOfDesktopEntry(desktopId);
        if (!command.isEmpty())
            return command;
    }
    for (const char* editor : {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed",
                               "featherpad", "leafpad", "geany"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(editor));
        if (!path.isEmpty())
            return {path};
    }
    return {};
}

TCompanions::TCompanions(const QString& programFolder, const QString& workingFolder,
                         const QStringList& editorCommand)
    : m_programFolder(programFolder), m_workingFolder(workingFolder), m_editorCommand(editorCommand) {}

QString TCompanions::StartGenerator(const QString& programName) const {
    return Start(QDir(m_programFolder).filePath(programName), {});
}

QString TCompanions::StartTextEditor(const QString& file) const {
    const QStringList command = m_editorCommand.isEmpty() ? DefaultTextEditorCommand() : m_editorCommand;
    if (command.isEmpty())
        return Failure(QStringLiteral("Kladblok"), QStringLiteral("Er is geen teksteditor gevonden."));
    QString program = command.constFirst();
    if (!program.contains(u'/')) {
        const QString found = QStandardPaths::findExecutable(program);
        if (found.isEmpty())
            return Failure(program,
                           QCoreApplication::translate("Companions", "Het programma is niet gevonden."));
        program = found;
    }
    QStringList arguments = command.mid(1);
    if (!file.isEmpty())
        arguments.append(file);
    return Start(program, arguments);
}

QString TCompanions::Start(const QString& program, const QStringList& arguments) const {
    const QFileInfo info(program);
    if (!info.exists())
        return Failure(program, QCoreApplication::translate("Companions", "Het programma is niet gevonden."));
    if (!info.isFile() || !info.isExecutable())
        return Failure(program, QCoreApplication::translate("Companions", "Dit bestand is geen programma."));
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(m_workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached())
        return Failure(program, QCoreApplication::translate("Companions", "Het programma start niet."));
    return {};
}
