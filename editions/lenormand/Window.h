#pragma once
// The controls of the Corbalin window, besides the 144 cells.

#include "EditionProfile.h"

#include <vector>

std::vector<TControlDef> LenormandControls();
