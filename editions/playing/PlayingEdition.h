#pragma once
// Ludaven, the playing-card edition of the generator.

#include "Edition.h"

const TEdition& PlayingEdition();
