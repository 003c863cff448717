#pragma once
// The message bar over the bottom of the display, like a browser's notification bar: it says what the
// user should know about the shown page without stopping the work (never a modal box). It closes with
// its own button; a link in it ("Kaartenmap kiezen…") chooses the card folder.

#include "viewer/ui/PictureFolders.h"

#include <QFrame>
#include <QString>
#include <QUrl>

class QLabel;
class QToolButton;

// The texts of the bar.
namespace MessageBarTexts {
// "3 van 36 plaatjes niet gevonden: len/leno3/01.jpg, len/leno3/02.jpg, len/leno3/03.jpg"; with more
// than three, the first three and "…".
QString MissingPictures(const TPictureSearch& search);
extern const QString FromDemoDeck;
extern const QString ChooseCardFolder;
// "Klaargezet in DIR: index.html en 33 plaatjes."
QString WebsiteFolderWritten(const QString& folder, const QString& pageName, qsizetype pictures);
extern const QString ViewInBrowser;
} // namespace MessageBarTexts

class TMessageBar : public QFrame {
    Q_OBJECT
public:
    explicit TMessageBar(QWidget* parent);

    // Shows `text`, followed by the link that chooses the card folder when `offerCardFolder`.
    void Say(const QString& text, bool offerCardFolder);
    // After Say: a link "Bekijk in browser" too, which opens `page` in the user's browser.
    void OfferPage(const QUrl& page);
    // The text shown, without the links' markup.
    QString Text() const;

Q_SIGNALS:
    void CardFolderAsked();
    void Closed();

private:
    void ShowText();

    QLabel* m_label;
    QToolButton* m_close;
    QString m_text;
    bool m_offersCardFolder = false;
    QUrl m_page; // empty: no link to a page
};
