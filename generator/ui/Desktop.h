#pragma once
// What a generator window asks of the user and of the desktop besides its own controls:
// questions, messages, the save dialog, the browser and the clock. The window depends on
// this interface only, so that tests answer it without real dialogs.

#include "common/desktop/DataFolder.h"
#include "common/text/DialogFilters.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class QFileDialog;
class QMessageBox;
class QUrl;
class QWidget;
struct TWindowProfile;

struct TSaveDialogSettings {
    QString Title; // empty = the platform's default title
    QStringList Filters;
    QString Filter;        // as written, "Title|*.x|..."
    QString DefaultSuffix; // for a filter that names no one suffix
    QString StartFile;     // the file name the dialog remembers from the last save
};

TSaveDialogSettings SaveDialogSettings(const TWindowProfile& window);

class IDesktop {
public:
    virtual ~IDesktop() = default;
    // A question with the buttons Yes and No; true for Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void ShowError(QWidget* parent, const QString& title, const QString& text) = 0;
    // A message that stops nothing: it comes back at once, and the window can be used while it shows.
    virtual void ShowNotice(QWidget* parent, const QString& title, const QString& text) = 0;
    // A notice as ShowNotice's with a button `button` of its own, which runs `action`.
    virtual void ShowOffer(QWidget* parent, const QString& title, const QString& text, const QString& button,
                           std::function<void()> action) = 0;
    // The chosen file name, or an empty text when the user cancels.
    virtual QString AskSaveFileName(QWidget* parent, const TSaveDialogSettings& settings) = 0;
    // The file chosen to open, or an empty text when the user cancels. filters as Qt name filters;
    // the dialog starts in folder, when one is given.
    virtual QString AskOpenFileName(QWidget* parent, const QString& title, const QStringList& filters,
                                    const QString& folder) = 0;
    virtual void OpenUrl(const QUrl& url) = 0;
    virtual QDateTime Now() = 0;
    // The folder that keeps the grid between sessions (common/desktop/DataFolder.h).
    virtual TDataFolder DataFolder() = 0;
    // The folder of the reading last saved or opened, kept between sessions; empty before the first.
    virtual QString ReadingFolder() = 0;
    virtual void SetReadingFolder(const QString& folder) = 0;
    // The folder of the programs, where Vistarel lies beside the generators.
    virtual QString ProgramFolder() = 0;
};

// The real desktop: message boxes, the file dialog, the desktop's browser and the system clock.
class TSystemDesktop : public IDesktop {
public:
    bool AskYesNo(QWidget* parent, const QString& title, const QString& text) override;
    void ShowError(QWidget* parent, const QString& title, const QString& text) override;
    void ShowNotice(QWidget* parent, const QString& title, const QString& text) override;
    void ShowOffer(QWidget* parent, const QString& title, const QString& text, const QString& button,
                   std::function<void()> action) override;
    QString AskSaveFileName(QWidget* parent, const TSaveDialogSettings& settings) override;
    QString AskOpenFileName(QWidget* parent, const QString& title, const QStringList& filters,
                            const QString& folder) override;
    void OpenUrl(const QUrl& url) override;
    QDateTime Now() override;
    // The user's data folder of the program (ProgramDataFolder).
    TDataFolder DataFolder() override;
    // In the program's settings (QSettings): ~/.config/kaartlegging/<program>.conf on Linux
    // (ProgramSettings).
    QString ReadingFolder() override;
    void SetReadingFolder(const QString& folder) override;
    // The running program's own folder.
    QString ProgramFolder() override;
};

// A desktop without a user, for programs that drive a window by themselves (the screenshots,
// the benchmarks): every question is answered No, nothing is shown, opened or kept, and the clock
// stands at 5 March 2024, 09:07:03.
class TQuietDesktop : public IDesktop {
public:
    bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
    void ShowError(QWidget*, const QString&, const QString&) override {}
    void ShowNotice(QWidget*, const QString&, const QString&) override {}
    void ShowOffer(QWidget*, const QString&, const QString&, const QString&, std::function<void()>) override {
    }
    QString AskSaveFileName(QWidget*, const TSaveDialogSettings&) override { return {}; }
    QString AskOpenFileName(QWidget*, const QString&, const QStringList&, const QString&) override {
        return {};
    }
    void OpenUrl(const QUrl&) override {}
    QDateTime Now() override { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)); }
    TDataFolder DataFolder() override { return {}; }
    QString ReadingFolder() override { return {}; }
    void SetReadingFolder(const QString&) override {}
    QString ProgramFolder() override; // the running program's own folder
};

// The question texts break their lines with a lone carriage return; a message box needs line feeds.
QString DisplayText(const QString& text);

// The boxes and the dialog that TSystemDesktop shows, built apart so that their settings can be checked.
QMessageBox* MakeQuestionBox(QWidget* parent, const QString& title, const QString& text);
QMessageBox* MakeErrorBox(QWidget* parent, const QString& title, const QString& text);
// A notice that neither blocks the window nor takes the keyboard from it; it deletes itself when closed.
QMessageBox* MakeNoticeBox(QWidget* parent, const QString& title, const QString& text);
// A notice as MakeNoticeBox's, with a button `button` that runs `action` and closes it, and "Sluiten".
QMessageBox* MakeOfferBox(QWidget* parent, const QString& title, const QString& text, const QString& button,
                          std::function<void()> action);
// The dialog's default suffix follows the chosen filter, so that a bare name gets that filter's suffix.
void ConfigureSaveDialog(QFileDialog& dialog, const TSaveDialogSettings& settings);
// The file name the accepted dialog stands for: the name as chosen, with the chosen filter's
// suffix where the name has none of its own.
QString ChosenFileName(const QFileDialog& dialog, const TSaveDialogSettings& settings);
