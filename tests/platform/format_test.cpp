/*
 * Checks the text that the number formatters give, using tables of inputs and expected strings
 * that a loop runs through. `FormatN0`, `FormatN2` and `FormatAmount` take doubles and group
 * thousands with commas, while `FormatGeneral` gets floats and adds no grouping. NaN has its own
 * checks, since it is text for one formatter and no value for another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Format.h"

namespace {

TEST(Format, FixedDecimalsGroupAndRoundHalvesAway) {
  struct Case {
    double v;
    const char* n0;
    const char* n2;
  } cases[] = {
      {0, "0", "0.00"},
      {999, "999", "999.00"},
      {999.4, "999", "999.40"},
      {999.6, "1,000", "999.60"},
      {1234, "1,234", "1,234.00"},
      {1234567.891, "1,234,568", "1,234,567.89"},
      {0.5, "1", "0.50"},
      {2.5, "3", "2.50"},
      {0.125, "0", "0.13"},
      {1.005, "1", "1.01"},
      {999.995, "1,000", "1,000.00"},
      {-0.4, "0", "-0.40"},
      {-0.001, "0", "0.00"},
      {-1234.5, "-1,235", "-1,234.50"},
      {1e9, "1,000,000,000", "1,000,000,000.00"},
      {1e20, "100,000,000,000,000,000,000", "100,000,000,000,000,000,000.00"},
      {0.000123, "0", "0.00"},
  };
  for (const auto& c : cases) {
    // Streaming `c.v` names the failing row. The double nearest 1.005 lies just under it, yet the
    // row wants 1.01, so rounding the exact binary value would fail here.
    EXPECT_EQ(FormatN0(c.v), c.n0) << c.v;
    EXPECT_EQ(FormatN2(c.v), c.n2) << c.v;
  }
  EXPECT_EQ(FormatN0(std::nan("")), "NaN");
}

TEST(Format, GeneralIsShortestWithBareWholeNumbers) {
  struct Case {
    float v;
    const char* text;
  } cases[] = {
      {3, "3"},      {7.5f, "7.5"},        {1234, "1234"}, {0.1f, "0.1"},           {-2.25f, "-2.25"},
      {1.8f, "1.8"}, {1e9f, "1000000000"}, {-0.0f, "0"},   {123456.7f, "123456.7"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.v), c.text) << c.v;
}

TEST(Format, CompactAmountRowsAndBoundaries) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {999.4, "999"},
      {999.6, "1,000"},  // still below 1000, so the whole-number row rounds it up
      {1000, "1.00K"},
      {12340, "12.34K"},
      {999994, "999.99K"},
      {999995, "1,000.00K"},  // the K row rounds up at its own two decimals
      {999999.9, "1,000.00K"},
      {1000000, "1.00M"},
      {2500000, "2.50M"},
      {999999999, "1,000.00M"},
      {1e9, "1.00B"},
      {1234567890123.0, "1,234.57B"},
      {-5, "-5"},
      {-12345, "-12,345"},
  };
  for (const auto& c : cases) {
    auto text = FormatAmount(c.v);
    // Stops the test before the dereference below, which needs a value.
    ASSERT_TRUE(text.has_value()) << c.v;
    EXPECT_EQ(*text, c.text) << c.v;
  }
  // NaN yields an empty optional here, not the "NaN" text of `FormatN0`.
  EXPECT_FALSE(FormatAmount(std::nan("")).has_value());
}

}  // namespace
