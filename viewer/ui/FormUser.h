#pragma once
// The user's answers that the viewer window asks for beyond those of the document.

#include "viewer/core/ViewerInterfaces.h"

class QPrinter;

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
};
