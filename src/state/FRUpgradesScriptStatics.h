// Fire-rate upgrade level (1 to 5) of each cursor and the price of its next step (-1 at the top),
// one pair of rows per ship of state/ShipList.h: cur1FR .. cur10FR, then cur1FRPrice .. cur10FRPrice.
#pragma once
#include "state/ShipList.h"
#include "state/StaticsTable.h"

// clang-format off
#define FR_UPGRADES_SCRIPT_LEVEL_ROW(X, n, kind, price, tone, art) \
  X(FRUpgradesScript, float, cur##n##FR, 1.0f,                     \
    SAVED_AS(kFireRate, "cur" #n "FRSave", 1, SavedBy::kSavingScript))
#define FR_UPGRADES_SCRIPT_PRICE_ROW(X, n, kind, price, tone, art) \
  X(FRUpgradesScript, int, cur##n##FRPrice, 250,                   \
    SAVED_AS(kFireRate, "cur" #n "FRPriceSave", 250, SavedBy::kSavingScript))

#define FR_UPGRADES_SCRIPT_STATICS(X)            \
  ARENA_SHIPS(FR_UPGRADES_SCRIPT_LEVEL_ROW, X)   \
  ARENA_SHIPS(FR_UPGRADES_SCRIPT_PRICE_ROW, X)
// clang-format on

struct FRUpgradesScriptStatics {
  FR_UPGRADES_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
};
