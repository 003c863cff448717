#pragma once
// The Miravox window: its size, its controls besides the 144 cells, help window and save dialog.

#include "generator/ui/WindowProfile.h"

const TWindowProfile& TarotWindowProfile();
