#pragma once
// The user's answers that the viewer window asks for beyond those of the document.

#include "viewer/core/ViewerInterfaces.h"

#include <QString>

class QPrinter;

// What the user chose for a page on a website.
struct TWebsiteChoice {
    QString Title;
    QString PageName;
    QString SiteUrl;           // the address of the folder on the site; empty for none
    bool WithMeanings = false; // "Betekenissen onder de legging": the cards' meanings listed after the spread
};

class IFormUser : public IViewerUser {
public:
    // The picture save dialog "Bewaar Plaatje"; an empty name when cancelled.
    virtual QString ChoosePictureFile() = 0;
    // The save dialog "Opslaan als PDF", which offers `offeredName` (a name without its folder) in the
    // folder of the last export; an empty name when cancelled.
    virtual QString ChoosePdfFile(const QString& offeredName) = 0;
    // The save dialog "Hele pagina als plaatje" (PNG), as ChoosePdfFile.
    virtual QString ChooseWholePagePictureFile(const QString& offeredName) = 0;
    // The system's print dialog for `printer`; false when cancelled.
    virtual bool ChoosePrinter(QPrinter& printer) = 0;
    // A folder dialog "Kaartenmap kiezen" that starts at `current`; an empty name when cancelled.
    virtual QString ChooseCardFolder(const QString& current) = 0;
    // A dialog "Klaarzetten voor website" that names a new (or empty) folder, starting where the last
    // one was made; an empty name when cancelled.
    virtual QString ChooseWebsiteFolder() = 0;
    // A folder dialog "Eigen kaarten toevoegen" for the folder of card pictures to import; an empty
    // name when cancelled.
    virtual QString ChooseImportFolder() = 0;
    // An open dialog for the picture of the card `card`, starting in `folder`; an empty name when
    // cancelled.
    virtual QString ChooseCardPicture(const QString& folder, const QString& card) = 0;
    // A dialog "Klaarzetten voor website" that asks the page's title, its file name and the site's
    // address, and has the box "Betekenissen onder de legging", each starting as `choice` has it; false
    // when cancelled.
    virtual bool AskWebsitePage(TWebsiteChoice& choice) = 0;
};
