#pragma once
// Starts the viewer's companion programs: the three generators, which lie in the viewer's own folder
// (never in the working folder, where a document's folder could plant a program of the same name),
// and the desktop's text editor. Each start is a new process that runs on by itself.

#include <QString>
#include <QStringList>

// The command of a desktop entry's Exec line, with its field codes (%f, %U, ...) left out, as it
// starts the program without a file. Empty for a line that cannot be read.
QStringList DesktopExecCommand(const QString& exec);

// The command of the desktop's default text editor (the default program for text/plain), else of
// the first well-known graphical editor found. Empty when there is none.
QStringList DefaultTextEditorCommand();

class TCompanions {
public:
    // `editorCommand` empty: the desktop's default text editor.
    TCompanions(const QString& programFolder, const QString& workingFolder,
                const QStringList& editorCommand = {});

    // Each returns an empty text when the program started, else the message for the user.
    QString StartGenerator(const QString& programName) const;
    // `file` empty: the editor without a file.
    QString StartTextEditor(const QString& file = QString()) const;

private:
    QString Start(const QString& program, const QStringList& arguments) const;

    QString m_programFolder;
    QString m_workingFolder;
    QStringList m_editorCommand;
};
