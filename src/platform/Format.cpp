/*
 * Turns numbers into display text by working on decimal digits held in strings. FormatFixed does
 * the rounding and grouping, and FormatAmount scales a value and passes it on through the N0 and
 * N2 wrappers. FormatGeneral takes its own path, without grouping. Both base routines send NaN and
 * infinities to NonFinite first, so the digit code sees finite values only.
 */
#include "platform/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

std::string Grouped(const std::string& digits) {
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    // Counts from the right end: "1234567" gets commas at i = 1 and i = 4, giving "1,234,567".
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[static_cast<size_t>(i)];
  }
  return out;
}

}  // namespace

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  // Round on the number's first 15 significant digits, so 1.005 (stored a hair below) rounds as
  // the decimal it stands for.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  std::string mantissa;
  for (const char* p = buf; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') mantissa += *p;
  int intDigits = std::atoi(std::strchr(buf, 'e') + 1) + 1;
  // Below 1 the leading zeros are restored: 0.05 has intDigits -1, so two zeros go in front and
  // one whole digit remains.
  if (intDigits < 1) {
    mantissa.insert(0, static_cast<size_t>(1 - intDigits), '0');
    intDigits = 1;
  }
  size_t keep = static_cast<size_t>(intDigits + decimals);
  // The digit after the last kept one decides the rounding, so it must exist even for huge values.
  if (mantissa.size() < keep + 1) mantissa.append(keep + 1 - mantissa.size(), '0');
  bool roundUp = mantissa[keep] >= '5';
  std::string digits = mantissa.substr(0, keep);
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
      if (digits[static_cast<size_t>(i)] == '9') {
        digits[static_cast<size_t>(i)] = '0';
      } else {
        ++digits[static_cast<size_t>(i)];
        break;
      }
    }
    // The carry ran off the front: 999.5 at 0 decimals goes from "999" to "000", then "1000".
    if (i < 0) {
      digits.insert(0, 1, '1');
      ++intDigits;
    }
  }
  std::string whole = digits.substr(0, static_cast<size_t>(intDigits));
  std::string frac = digits.substr(static_cast<size_t>(intDigits));
  size_t nz = whole.find_first_not_of('0');
  whole = nz == std::string::npos ? "0" : whole.substr(nz);
  // Tested after rounding, so -0.004 at two decimals gives "0.00" without a minus.
  bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string out = (value < 0 && !zero) ? "-" : "";
  out += Grouped(whole);
  if (decimals > 0) out += "." + frac;
  return out;
}

std::string FormatGeneral(float value) {
  if (!std::isfinite(value)) return NonFinite(value);
  // Negative zero compares equal too, so it also loses its sign.
  if (value == 0) return "0";
#if defined(__cpp_lib_to_chars)
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return std::string(buf, res.ptr);
#else
  // Standard libraries without floating-point to_chars (the web toolchain's): the fewest
  // decimals that read back as the same float, which is what the shortest form is.
  char buf[128];
  for (int decimals = 0;; ++decimals) {
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value));
    if (std::strtof(buf, nullptr) == value || decimals >= 60) return buf;
  }
#endif
}

std::optional<std::string> FormatAmount(double value) {
  if (value < 1000) return FormatN0(value);
  if (value < 1000000) return FormatN2(value / 1000) + "K";
  if (value < 1000000000) return FormatN2(value / 1000000) + "M";
  // NaN fails every comparison, this one included, and so reaches nullopt.
  if (value >= 1000000000) return FormatN2(value / 1000000000) + "B";
  return std::nullopt;
}
