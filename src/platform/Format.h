// Number texts in the game's one number culture: "," between thousands, "." before decimals.
// FormatN0 / FormatN2: grouped whole number / two decimals, halves rounded away from zero.
// FormatGeneral: the shortest text that reads back as the same number, whole numbers bare.
// FormatAmount: the compact money text (below 1000 as N0, then thousands "K", millions "M",
// billions "B" in N2); a not-a-number has no text, so the caller keeps what it showed.
#pragma once
#include <optional>
#include <string>

std::string FormatFixed(double value, int decimals);
inline std::string FormatN0(double value) { return FormatFixed(value, 0); }
inline std::string FormatN2(double value) { return FormatFixed(value, 2); }
std::string FormatGeneral(float value);
std::optional<std::string> FormatAmount(double value);
