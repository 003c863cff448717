#pragma once
// The window profile that goes with an edition, as each program's start pairs them.

#include "editions/lenormand/LenormandEdition.h"
#include "editions/lenormand/LenormandWindowProfile.h"
#include "editions/playing/PlayingEdition.h"
#include "editions/playing/PlayingWindowProfile.h"
#include "editions/tarot/TarotEdition.h"
#include "editions/tarot/TarotWindowProfile.h"

inline const TWindowProfile& WindowProfileOf(const TEdition& edition) {
    if (&edition == &TarotEdition())
        return TarotWindowProfile();
    if (&edition == &LenormandEdition())
        return LenormandWindowProfile();
    return PlayingWindowProfile();
}
