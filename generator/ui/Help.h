#pragma once
// The help window of a generator: the edition's help text in a read-only memo and a button
// that closes it. It lives as long as the main window and is only hidden when closed, so it
// keeps its place in the text.

#include <QList>
#include <QStringList>
#include <QWidget>

class QAction;
class QPlainTextEdit;
class QPushButton;
struct TWindowProfile;

// The part after the edition's help text: the keys of the window's commands and of its way out of
// the grid, one a line, and what else there is beyond the buttons.
QStringList HelpKeyLines(const QList<QAction*>& commands);

// The edition's designed help text in the user's language, line by line.
QStringList DesignedHelpLines(const QStringList& designed);

class TFormHelp : public QWidget {
    Q_OBJECT
public:
    // `lines`: the text the memo shows, one line each.
    TFormHelp(const QStringList& lines, const TWindowProfile& window, QWidget* mainForm);

    // Shows the window without blocking the main window, or brings it to the front.
    void ShowHelp();

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btSluit = nullptr;

private:
    void btSluitClick();
    bool m_placedOnce = false;
};
