#pragma once
// Miravox, the tarot edition of the generator.

#include "generator/core/Edition.h"

const TEdition& TarotEdition();
