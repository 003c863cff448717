#pragma once
// The card heights an import of card pictures writes, for the command line and the window alike.

namespace CardImport {
inline constexpr int kDefaultHeight = 150;
// Below this a card's face cannot be told; above it a spread of 78 cards no longer fits in memory.
inline constexpr int kMinimumHeight = 40;
inline constexpr int kMaximumHeight = 2000;
inline constexpr int kJpegQuality = 90;
} // namespace CardImport
