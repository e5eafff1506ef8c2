// Health upgrade level (1 to 5) of each cursor and the price of its next step (-1 at the top),
// one pair of rows per ship of state/ShipList.h: cur1HT .. cur10HT, then cur1HTPrice .. cur10HTPrice.
#pragma once
#include "state/UpgradeRows.h"

// clang-format off
#define HT_UPGRADES_LEVEL_ROW(X, n, kind, price, tone, art) ARENA_UPGRADE_LEVEL_ROW(X, n, HTUpgrades, kHealth, HT)
#define HT_UPGRADES_PRICE_ROW(X, n, kind, price, tone, art) ARENA_UPGRADE_PRICE_ROW(X, n, HTUpgrades, kHealth, HT)
#define HT_UPGRADES_STATICS(X)            \
  ARENA_SHIPS(HT_UPGRADES_LEVEL_ROW, X)   \
  ARENA_SHIPS(HT_UPGRADES_PRICE_ROW, X)
// clang-format on

struct HTUpgradesStatics {
  HT_UPGRADES_STATICS(ARENA_STATIC_MEMBER)
};
