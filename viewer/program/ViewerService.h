#pragma once
// One Vistarel a session: the running viewer answers on the session's D-Bus under one well-known
// name, the suite's AppStream id with ".Vistarel", so that a generator's "Toon in Vistarel" and a
// second start of Vistarel bring their page to the open window instead of opening another one.
// Without a session bus every start opens a window of its own, as it always did.
//
// The object's methods (interface and object path named after the service, common/desktop/ViewerBus.h,
// which calls them):
//   ShowCode(s code, s folder)      shows the code as "Plak Html" would, its pictures from `folder`; a code
//                                   of more than 16 MB (kMaxBusCodeCharacters, common/text/HandOver.h) is
//                                   refused: a larger page comes as a file or a hand-over file
//   ShowHandOver(s file, s folder)  the same for the code in a hand-over file of the suite's own, which is
//                                   removed once read
//   OpenFile(s fileName)            opens the file as "Open Html" does
//   ShowWindow()                    brings the window to the front
// Each answers at once; the window does the work after (Arrivals.h): what cannot be shown is said in its
// message bar, and a page waits while the user answers a dialog.
//
// The service keeps answering after any message. Qt's D-Bus reads the bus on a thread of its own;
// libdbus stops reading a connection while the messages it has read and not yet freed pass a limit
// (63 MiB), and starts again when they are freed. Qt frees a method call in the thread of the object it
// called, and cannot start the reading from there ("Socket notifiers cannot be enabled or disabled from
// another thread"): after one call of 64 MiB the viewer kept its name and answered nothing, not even
// Peer.Ping. So the connection's limit lies above the largest message there can be.
//
// A generator that finds no viewer starts one with its code in a private file (--hand-over=FILE), as
// common/text/HandOver.h describes: the viewer reads only a file of that pattern and removes it once
// read; any other file is left alone. The code itself never goes on a command line.

#include "common/desktop/ViewerBus.h"
#include "common/text/MessageText.h"
#include "viewer/core/StartFile.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

class TForm1;

class TViewerService : public QObject {
    Q_OBJECT
public:
    explicit TViewerService(TForm1& form);

    // Puts the window's object on `bus` and claims the well-known name. False when there is no bus or
    // another viewer holds the name: the window then works as a window of its own.
    bool Publish(QDBusConnection bus);

public Q_SLOTS:
    void ShowCode(const QString& code, const QString& folder);
    void ShowHandOver(const QString& fileName, const QString& folder);
    void OpenFile(const QString& fileName);
    void ShowWindow();

private:
    TForm1& m_form;
};

// Vistarel's own start options, taken out of the command line so that neither Qt nor the display
// sees them.
struct TViewerStart {
    bool NewWindow = false; // --new-window: a window of its own, as before
    QString HandOverFile;   // --hand-over=FILE: code another program handed over
};
TViewerStart TakeViewerStartOptions(int& argc, char** argv);

// Why `fileName` is not taken as a hand-over file: it is no file of the suite's own (IsHandOverFile,
// common/text/HandOver.h). Empty when it is one.
QString HandOverRefusal(const QString& fileName, TLanguage language = TLanguage::English);

// The code of a hand-over file of the suite's own (HandOverRefusal, checked before anything else), read
// within the file reader's limits; the file and its folder are removed then. Any other file, and one
// that cannot be read (too large), is left alone, with the reason in `failure`, in the language of the
// command line or of the window.
std::optional<QString> TakeHandedCode(const QString& fileName, QString& failure,
                                      TLanguage language = TLanguage::English);

// A start that finds another Vistarel on `bus` passes its hand-over file (its code over the bus, or the
// file itself when the code is larger than the bus takes), its file (as a whole name, from
// `workingFolder`) or, with neither, only itself to that viewer. True when the viewer took it: this
// start is then done. A file whose name is not text stays with this start, and so does a hand-over file
// that this start cannot read.
bool PassToRunningViewer(QDBusConnection bus, const QString& handOverFile, const TStartFile& file,
                         const QString& workingFolder);
