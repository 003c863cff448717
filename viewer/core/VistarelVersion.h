#pragma once
// The viewer's own version: its caption and its --version give it.

inline constexpr char kVistarelVersion[] = "6.0";
