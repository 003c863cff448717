#pragma once
// Ludaven, the playing-card edition of the generator.

#include "generator/core/Edition.h"

const TEdition& PlayingEdition();
