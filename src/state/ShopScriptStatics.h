// Cursors owned (0 no, 2 bought) and in use (2 in use, 1 chosen before, 0 never chosen), one pair
// of rows per ship of state/ShipList.h: cur2BuyInt .. cur10BuyInt, then cur1UseInt .. cur10UseInt.
// Cursor 1 is always owned, so it has no buy flag.
#pragma once
#include "state/ShipList.h"
#include "state/StaticsTable.h"

// clang-format off
#define SHOP_SCRIPT_BUY_ROW(X, n, kind, price, tone, art)        \
  ARENA_SHIP_IF_SOLD(kind, X(ShopScript, int, cur##n##BuyInt, 0, \
                             SAVED_AS(kBuying, "Cur" #n "BuyIntSave", 0, SavedBy::kSavingScript)))
#define SHOP_SCRIPT_USE_ROW(X, n, kind, price, tone, art)        \
  X(ShopScript, int, cur##n##UseInt, ARENA_SHIP_START_USE(kind), \
    SAVED_AS(kUsing, "Cur" #n "UseIntSave", ARENA_SHIP_START_USE(kind), SavedBy::kSavingScript))

#define SHOP_SCRIPT_STATICS(X)          \
  ARENA_SHIPS(SHOP_SCRIPT_BUY_ROW, X)   \
  ARENA_SHIPS(SHOP_SCRIPT_USE_ROW, X)
// clang-format on

struct ShopScriptStatics {
  SHOP_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
};
