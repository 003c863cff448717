#pragma once
// Pages that come to the window from outside: code and files over the session's bus
// (ViewerService.h), from a generator's hand-over or a second start. They are input like any other and
// never get in the user's way:
// - while the user answers a dialog, or an export that the user chose is still being written, an
//   arriving page waits and shows when that ends, so that every export takes the page as it was when
//   the user chose it; only the latest page waits, as each would replace the one before;
// - the page that an arriving page replaces is kept as the previous page, which "Vorige pagina
//   terughalen" brings back (PageKeeper.h);
// - what cannot be shown is said in the message bar, the latest refusal with the count of those before
//   it, never in a modal box: a flood of refused messages leaves the window as usable as one does.

#include "viewer/core/FormUser.h"

#include <QObject>
#include <QString>

#include <optional>

class TForm1;
class TPageExporter;

namespace ArrivalTexts {
// The refusal on one line, and after it, when more than one was refused in a row,
// " (N berichten geweigerd)".
QString Refused(const QString& message, int count);
} // namespace ArrivalTexts

class TArrivals : public QObject {
    Q_OBJECT
public:
    explicit TArrivals(TForm1& form);

    // Code to show as pasted, its pictures from `folder`, and a file to open as "Open Html" does: refused
    // at once when it cannot be shown, else shown from the event loop when nothing holds it.
    void ShowCode(const QString& code, const QString& folder);
    void OpenFile(const QString& fileName);
    // Says in the message bar why a message from outside is not shown, and brings the window forward.
    void Refuse(const QString& message);
    void ShowWindow();

    // What holds arriving pages: a question to the user (THoldingUser) and an export being written.
    void Hold();
    void Release();
    void HoldDuring(const TPageExporter& exporter);
    bool Held() const;
    // An arriving page is being shown: what the document would say in a box goes to the bar instead.
    bool Showing() const { return m_showing; }

private:
    struct TPage {
        bool File = false;
        QString Text; // the code, or the file's name
        QString Folder;
    };

    void Show(const TPage& page);
    void ShowWaitingLater();

    TForm1& m_form;
    const TPageExporter* m_exporter = nullptr;
    int m_holds = 0;
    bool m_showing = false;
    std::optional<TPage> m_waiting;
    int m_refusals = 0;
    QString m_said; // what the bar said of the last refusal
};

// The user of the window's parts: every question holds arriving pages while it is open, and what is
// said about an arriving page goes to the message bar.
class THoldingUser : public IFormUser {
public:
    THoldingUser(IFormUser& user, TArrivals& arrivals) : m_user(user), m_arrivals(arrivals) {}

    QString ChooseOpenFile(const QString& filter) override;
    QString ChooseSaveFile() override;
    QString ChoosePictureFile() override;
    QString ChoosePdfFile(const QString& offeredName) override;
    QString ChooseWholePagePictureFile(const QString& offeredName) override;
    bool ChoosePrinter(QPrinter& printer) override;
    QString ChooseCardFolder(const QString& current) override;
    QString ChooseWebsiteFolder() override;
    QString ChooseImportFolder() override;
    bool AskWebsitePage(TWebsiteChoice& choice) override;
    QString ChooseCardPicture(const QString& folder, const QString& card) override;
    bool AskText(const QString& caption, const QString& prompt, int maxLength, QString& text) override;
    bool Confirm(const QString& question) override;
    bool AskNoOrOk(const QString& question) override;
    void ShowMessage(const QString& message) override;
    void ShowError(const QString& message) override;

private:
    // Runs a question of the user's with the arriving pages held.
    template <class TQuestion> auto Asked(TQuestion question);

    IFormUser& m_user;
    TArrivals& m_arrivals;
};
