#pragma once
// The user's answers that the viewer window asks for beyond those of the document.

#include "viewer/core/ViewerInterfaces.h"

class QPrinter;

class IFormUser : public IViewerUser {
public:
    // The picture save dialog "Bewaar Plaatje"; an empty name when cancelled.
    virtual QString ChoosePictureFile() = 0;
    // The save dialog "Opslaan als PDF"; an empty name when cancelled.
    virtual QString ChoosePdfFile() = 0;
    // The save dialog "Hele pagina als plaatje" (PNG); an empty name when cancelled.
    virtual QString ChooseWholePagePictureFile() = 0;
    // The system's print dialog for `printer`; false when cancelled.
    virtual bool ChoosePrinter(QPrinter& printer) = 0;
    // A folder dialog "Kaartenmap kiezen" that starts at `current`; an empty name when cancelled.
    virtual QString ChooseCardFolder(const QString& current) = 0;
    // A dialog "Klaarzetten voor website" that names a new (or empty) folder; an empty name when cancelled.
    // Its box "Betekenissen onder de legging" starts as `withMeanings` and leaves it as the user ticked it.
    virtual QString ChooseWebsiteFolder(bool& withMeanings) = 0;
};
