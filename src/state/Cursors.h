// The cursors (ships) by number, 1 to kCount, each one record made from its row of
// state/ShipList.h: its price and its statics, reached through their owners by name.
#pragma once
#include <array>
#include <cstdint>
#include <iterator>

#include "state/FRUpgradesScriptStatics.h"
#include "state/HTUpgradesStatics.h"
#include "state/ShipList.h"
#include "state/ShopScriptStatics.h"

namespace cursors {

inline constexpr int kNumbers[] = {ARENA_SHIPS(ARENA_SHIP_NUMBER, _)};
inline constexpr int kCount = static_cast<int>(std::size(kNumbers));

// The shop's flags by the numbers the store saves: a cursor bought (2) or not (0); a cursor in use
// (2), chosen once before (1) or never (0).
enum class Bought : int { kNo = 0, kYes = 2 };
enum class Use : int { kNever = 0, kBefore = 1, kInUse = 2 };
constexpr int Flag(Bought b) { return static_cast<int>(b); }
constexpr int Flag(Use u) { return static_cast<int>(u); }

struct Ship {
  int number;
  int price;      // 0 for the ship owned from the start
  uint32_t tone;  // the glow under it, 0xRRGGBB
  int* buyInt;    // null for the ship owned from the start
  int* useInt;
  float* fireRate;  // the fire-rate track's level and next price
  int* fireRatePrice;
  float* health;  // the health track's level and next price
  int* healthPrice;
};

#define ARENA_CURSOR_BUY_OWNED(n) nullptr
#define ARENA_CURSOR_BUY_FOR_SALE(n) &ShopScriptStatics::cur##n##BuyInt
// clang-format off
#define ARENA_CURSOR_RECORD(A, n, kind, price_, tone_, art)                                            \
  Ship{n, price_, tone_, ARENA_CURSOR_BUY_##kind(n),                                                 \
       &ShopScriptStatics::cur##n##UseInt, &FRUpgradesScriptStatics::cur##n##FR,                       \
       &FRUpgradesScriptStatics::cur##n##FRPrice, &HTUpgradesStatics::cur##n##HT,                      \
       &HTUpgradesStatics::cur##n##HTPrice},
// clang-format on
inline const std::array<Ship, kCount> kShips = {ARENA_SHIPS(ARENA_CURSOR_RECORD, _)};
#undef ARENA_CURSOR_RECORD
#undef ARENA_CURSOR_BUY_OWNED
#undef ARENA_CURSOR_BUY_FOR_SALE

inline const Ship& Of(int n) { return kShips[n - 1]; }

inline int& UseInt(int n) { return *Of(n).useInt; }
// Null for cursor 1: it is always owned.
inline int* BuyInt(int n) { return Of(n).buyInt; }
inline float& FR(int n) { return *Of(n).fireRate; }
inline int& FRPrice(int n) { return *Of(n).fireRatePrice; }
inline float& HT(int n) { return *Of(n).health; }
inline int& HTPrice(int n) { return *Of(n).healthPrice; }
inline int PriceOf(int n) { return Of(n).price; }

inline bool InUse(int n) { return UseInt(n) == Flag(Use::kInUse); }
inline bool Owned(int n) { return !BuyInt(n) || *BuyInt(n) == Flag(Bought::kYes); }

}  // namespace cursors
