// The player's money and its displayed short form ("K", "M", "B").
#pragma once
#include <string>

struct MoneyScriptStatics {
  static inline float MoneyAmount = 0.0f;
  static inline std::string currentMoneyString;
};
