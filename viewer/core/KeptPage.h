#pragma once
// The page the viewer shows when its window closes, kept in the user's data folder for the next
// session, so that closing does not throw away a restyled page that was never saved. It is brought
// back as it was: the shown text (the picture set the page shows is part of it), the text as it came
// in (for Reset+Clip), the colour scheme with the body line, the card-back choice, the folder its
// pictures come from and the caption.
//
// The file holds one field after another, each a line with its name and its size in bytes, then that
// many bytes of UTF-8 and a line end, so that a text of any content, line ends included, comes back
// byte for byte:
//
//   vistarel-vorige-pagina 1
//   shown 17
//   <br>...</html>
//   ...
//
// A field of an unknown name is passed over.

#include <QByteArray>
#include <QString>

inline constexpr char kKeptPageFileName[] = "vorige-pagina.txt";

struct TKeptPage {
    QString Shown;
    QString Original;
    int ColourScheme = 1; // the scheme last chosen, which gives the display's background
    QString BodyLine;
    bool TransparentBacks = true;
    QString PictureFolder;
    QString Caption;

    bool operator==(const TKeptPage&) const = default;
};

// In the language of the installed catalogue.
namespace KeptPageTexts {
QString None();    // "Er is geen vorige pagina bewaard."
QString Damaged(); // "Het bestand is beschadigd."
} // namespace KeptPageTexts

QString KeptPagePath(const QString& folder);

QByteArray KeptPageBytes(const TKeptPage& page);

// Reads a kept page from its bytes. Returns an empty text on success, else KeptPageTexts::Damaged;
// `page` is then left as it was. A colour scheme that does not exist reads as scheme 1.
QString KeptPageFrom(const QByteArray& bytes, TKeptPage& page);

// Keeps the page in `folder`, made when missing, through the one atomic save: a failed write leaves
// the page of an earlier session whole. Returns an empty text on success, else the reason.
QString KeepPage(const QString& folder, const TKeptPage& page);

// Reads the page kept in `folder`. Returns an empty text on success, else why not:
// KeptPageTexts::None when there is none, else the reason with the file's name. A picture folder
// that no longer is a folder, or that named an open file of the last session's process
// (/proc/self/fd/N), comes back empty: the pictures then come from the working folder.
QString ReadKeptPage(const QString& folder, TKeptPage& page);
