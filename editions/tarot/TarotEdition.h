#pragma once
// Miravox, the tarot edition of the generator.

#include "Edition.h"

const TEdition& TarotEdition();
