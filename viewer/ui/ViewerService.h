#pragma once
// One Vistarel a session: the running viewer answers on the session's D-Bus under one well-known
// name, the suite's AppStream id with ".Vistarel", so that a generator's "Toon in Vistarel" and a
// second start of Vistarel bring their page to the open window instead of opening another one.
// Without a session bus every start opens a window of its own, as it always did.
//
// The object's methods (interface and object path named after the service):
//   ShowCode(s code, s folder)  shows the code as "Plak Html" would, its pictures from `folder`
//   OpenFile(s fileName)        opens the file as "Open Html" does
//   ShowWindow()                brings the window to the front
// Each answers at once; the window does the work right after, so that a question or message it
// shows never keeps the caller waiting.
//
// A generator that finds no viewer starts one with its code in a private file (--hand-over=FILE):
// a file of its own (mode 0600) in a folder of its own (mode 0700), which the viewer removes once
// read. The code itself never goes on a command line.

#include "viewer/core/StartFile.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

class TForm1;

QString ViewerServiceName();
QString ViewerObjectPath();

class TViewerService : public QObject {
    Q_OBJECT
public:
    explicit TViewerService(TForm1& form);

    // Puts the window's object on `bus` and claims the well-known name. False when there is no bus or
    // another viewer holds the name: the window then works as a window of its own.
    bool Publish(QDBusConnection bus);

public Q_SLOTS:
    void ShowCode(const QString& code, const QString& folder);
    void OpenFile(const QString& fileName);
    void ShowWindow();

private:
    void BringToFront();

    TForm1& m_form;
};

// Vistarel's own start options, taken out of the command line so that neither Qt nor the display
// sees them.
struct TViewerStart {
    bool NewWindow = false; // --new-window: a window of its own, as before
    QString HandOverFile;   // --hand-over=FILE: code another program handed over
};
TViewerStart TakeViewerStartOptions(int& argc, char** argv);

// The code of a hand-over file, read within the file reader's limits; the file and its folder are
// removed then. Only a file of the user's own in a folder that only the user can enter is taken (and
// removed): anything else is left alone, with the reason in `failure`.
std::optional<QString> TakeHandedCode(const QString& fileName, QString& failure);

// A start that finds another Vistarel on `bus` passes its handed code, its file (as a whole name,
// from `workingFolder`) or, with neither, only itself to that viewer. True when the viewer took it:
// this start is then done. A file whose name is not text stays with this start.
bool PassToRunningViewer(QDBusConnection bus, const std::optional<QString>& code, const TStartFile& file,
                         const QString& workingFolder);
