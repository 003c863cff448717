#pragma once
// Corbalin, the Lenormand edition of the generator.

#include "Edition.h"

const TEdition& LenormandEdition();
