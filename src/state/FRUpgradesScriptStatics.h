// Fire-rate upgrade level (1 to 5) of each cursor and the price of its next step (-1 at the top),
// one pair of rows per ship of state/ShipList.h: cur1FR .. cur10FR, then cur1FRPrice .. cur10FRPrice.
#pragma once
#include "state/UpgradeRows.h"

// clang-format off
#define FR_UPGRADES_SCRIPT_LEVEL_ROW(X, n, kind, price, tone, art) ARENA_UPGRADE_LEVEL_ROW(X, n, FRUpgradesScript, kFireRate, FR)
#define FR_UPGRADES_SCRIPT_PRICE_ROW(X, n, kind, price, tone, art) ARENA_UPGRADE_PRICE_ROW(X, n, FRUpgradesScript, kFireRate, FR)
#define FR_UPGRADES_SCRIPT_STATICS(X)            \
  ARENA_SHIPS(FR_UPGRADES_SCRIPT_LEVEL_ROW, X)   \
  ARENA_SHIPS(FR_UPGRADES_SCRIPT_PRICE_ROW, X)
// clang-format on

struct FRUpgradesScriptStatics {
  FR_UPGRADES_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
};
