// The ten cursors' statics by number (1 to 10), for code that walks them in order.
#pragma once
#include "state/FRUpgradesScriptStatics.h"
#include "state/HTUpgradesStatics.h"
#include "state/ShopScriptStatics.h"

namespace cursors {

inline constexpr int kCount = 10;

// The shop's flags by the numbers the store saves: a cursor bought (2) or not (0); a cursor in use
// (2), chosen once before (1) or never (0).
enum class Bought : int { kNo = 0, kYes = 2 };
enum class Use : int { kNever = 0, kBefore = 1, kInUse = 2 };
constexpr int Flag(Bought b) { return static_cast<int>(b); }
constexpr int Flag(Use u) { return static_cast<int>(u); }

inline int& UseInt(int n) {
  using S = ShopScriptStatics;
  static int* const v[kCount] = {&S::cur1UseInt, &S::cur2UseInt, &S::cur3UseInt, &S::cur4UseInt, &S::cur5UseInt,
                                 &S::cur6UseInt, &S::cur7UseInt, &S::cur8UseInt, &S::cur9UseInt, &S::cur10UseInt};
  return *v[n - 1];
}

// Cursor 1 has no buy flag: it is always owned.
inline int* BuyInt(int n) {
  using S = ShopScriptStatics;
  static int* const v[kCount] = {nullptr,        &S::cur2BuyInt, &S::cur3BuyInt, &S::cur4BuyInt, &S::cur5BuyInt,
                                 &S::cur6BuyInt, &S::cur7BuyInt, &S::cur8BuyInt, &S::cur9BuyInt, &S::cur10BuyInt};
  return v[n - 1];
}

inline float& FR(int n) {
  using S = FRUpgradesScriptStatics;
  static float* const v[kCount] = {&S::cur1FR, &S::cur2FR, &S::cur3FR, &S::cur4FR, &S::cur5FR,
                                   &S::cur6FR, &S::cur7FR, &S::cur8FR, &S::cur9FR, &S::cur10FR};
  return *v[n - 1];
}

inline int& FRPrice(int n) {
  using S = FRUpgradesScriptStatics;
  static int* const v[kCount] = {&S::cur1FRPrice, &S::cur2FRPrice, &S::cur3FRPrice, &S::cur4FRPrice,
                                 &S::cur5FRPrice, &S::cur6FRPrice, &S::cur7FRPrice, &S::cur8FRPrice,
                                 &S::cur9FRPrice, &S::cur10FRPrice};
  return *v[n - 1];
}

inline float& HT(int n) {
  using S = HTUpgradesStatics;
  static float* const v[kCount] = {&S::cur1HT, &S::cur2HT, &S::cur3HT, &S::cur4HT, &S::cur5HT,
                                   &S::cur6HT, &S::cur7HT, &S::cur8HT, &S::cur9HT, &S::cur10HT};
  return *v[n - 1];
}

inline int& HTPrice(int n) {
  using S = HTUpgradesStatics;
  static int* const v[kCount] = {&S::cur1HTPrice, &S::cur2HTPrice, &S::cur3HTPrice, &S::cur4HTPrice,
                                 &S::cur5HTPrice, &S::cur6HTPrice, &S::cur7HTPrice, &S::cur8HTPrice,
                                 &S::cur9HTPrice, &S::cur10HTPrice};
  return *v[n - 1];
}

inline bool InUse(int n) { return UseInt(n) == Flag(Use::kInUse); }
// Cursor 1 is always owned.
inline bool Owned(int n) { return n == 1 || *BuyInt(n) == Flag(Bought::kYes); }

}  // namespace cursors
