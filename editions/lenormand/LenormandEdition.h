#pragma once
// Corbalin, the Lenormand edition of the generator.

#include "generator/core/Edition.h"

const TEdition& LenormandEdition();

// Asked before the circle pattern is written: the Lenormand circle starts at row 4.
extern const QString kCircleQuestionLenormand;
