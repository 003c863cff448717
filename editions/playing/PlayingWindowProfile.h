#pragma once
// The Ludaven window: its size, its controls besides the 144 cells, help window and save dialog.

#include "generator/ui/WindowProfile.h"

const TWindowProfile& PlayingWindowProfile();
