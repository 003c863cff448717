#pragma once
// The message bar over the bottom of the display, like a browser's notification bar: it says what the
// user should know about the shown page without stopping the work (never a modal box). It closes with
// its own button; a link in it ("Kaartenmap kiezen…") chooses the card folder, and a message may come
// with a button of its own ("Openen"). A new message takes the place of the one shown.

#include "viewer/display/PictureFolders.h"
#include "viewer/display/WebsiteFolder.h"

#include <QFrame>
#include <QString>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

// The texts of the bar. Every name in them (a picture's path, a folder) goes through IsolatedName.
namespace MessageBarTexts {
// A name as it stands amid the bar's text: one that holds right-to-left letters or direction marks is
// set apart from the text around it (U+2068 … U+2069), so that it cannot turn the rest of the bar
// around, its link included. A name of left-to-right letters and neutral signs alone shows the same
// without, and stays as it is.
QString IsolatedName(const QString& name);
// "3 van 36 plaatjes niet gevonden: len/leno3/01.jpg, len/leno3/02.jpg, len/leno3/03.jpg"; with more
// than three, the first three and "…".
QString MissingPictures(const TPictureSearch& search);
QString FromDemoDeck();
// "Plaatjes die de kaartenmap mist, komen uit het demodeck: tar/taro1, spk/spka1."
QString FromDemoDeckFor(const QStringList& folders);
QString ChooseCardFolder();
// "Klaargezet in DIR: index.html en 33 plaatjes."
QString WebsiteFolderWritten(const QString& folder, const QString& pageName, qsizetype pictures);
// "PDF bewaard in DIR: legging-2026-12-17.pdf."
QString PdfWritten(const QString& fileName);
// "Plaatje bewaard in DIR: legging-2026-12-17.png."
QString PictureWritten(const QString& fileName);
QString Open();        // "Openen"
QString KeptPage();    // "Er is een vorige pagina bewaard."
QString RestorePage(); // "Vorige pagina terughalen"
// "2 plaatjes niet gekopieerd: pics/passwd.png (geen plaatje), groot.png (groter dan 64 MB)"; with more
// than three, the first three and "…".
QString NotCopiedPictures(const QList<TNotCopied>& pictures);
// "1 plaatjes alleen voor de eigenaar leesbaar gekopieerd, zoals het origineel: eigen/01.jpg"; likewise.
QString PrivatePictures(const QStringList& pictures);
QString ViewInBrowser();
} // namespace MessageBarTexts

// A button of a message: its text, and what it does.
struct TMessageAction {
    QString Text;
    std::function<void()> Run;
};

class TMessageBar : public QFrame {
    Q_OBJECT
public:
    explicit TMessageBar(QWidget* parent);

    // Shows `text`, followed by the link that chooses the card folder when `offerCardFolder`, and
    // the button of `action` when it has one.
    void Say(const QString& text, bool offerCardFolder, const TMessageAction& action = {});
    // After Say: a link "Bekijk in browser" too, which opens `page` in the user's browser.
    void OfferPage(const QUrl& page);
    // The text shown, without the links' markup.
    QString Text() const;
    // Whether the message shown has a button of its own.
    bool HasAction() const;

Q_SIGNALS:
    void CardFolderAsked();
    void Closed();

private:
    void ShowText();

    QLabel* m_label;
    QPushButton* m_action;
    QToolButton* m_close;
    std::function<void()> m_run;
    QString m_text;
    bool m_offersCardFolder = false;
    QUrl m_page; // empty: no link to a page
};
