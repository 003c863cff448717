#pragma once
// The controls of the Miravox window, besides the 144 cells.

#include "EditionProfile.h"

#include <vector>

std::vector<TControlDef> TarotControls();
