#pragma once
// Starts the viewer's companion programs: the three generators, which lie in the viewer's own folder
// (never in the working folder, where a document's folder could plant a program of the same name),
// and the desktop's text editor, as GIO knows it from the desktop's settings and menu entries. Each
// start is a new process in the working folder that runs on by itself.

#include <QString>
#include <QStringList>

class TCompanions {
public:
    // `editorCommand` empty: the desktop's default program for text/plain.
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
