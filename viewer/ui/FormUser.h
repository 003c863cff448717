#pragma once
// The user's answers that the viewer window asks for beyond those of the document.

#include "ViewerInterfaces.h"

class IFormUser : public IViewerUser {
public:
    // The picture save dialog "Bewaar Plaatje"; an empty name when cancelled.
    virtual QString ChoosePictureFile() = 0;
};
