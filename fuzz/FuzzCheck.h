#pragma once
// What the fuzz targets share: a check that stops the run with the failed condition, so that the
// fuzzer keeps the input, and the test for characters that could steer a terminal.

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);               \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

// Whether a text holds a control character (C0, DEL, C1) or an invisible format character.
inline bool HoldsControl(QStringView text, QStringView allowed = {}) {
    for (QChar c : text) {
        if (allowed.contains(c))
            continue;
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || c.category() == QChar::Other_Format)
            return true;
    }
    return false;
}
