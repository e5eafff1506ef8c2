// Cursors owned (0 no, 2 bought) and in use (2 in use, 1 chosen before, 0 never chosen). Cursor 1 is always owned.
#pragma once
#include "state/StaticsTable.h"

#define SHOP_SCRIPT_STATICS(X)                                                 \
  X(ShopScript, int, cur2BuyInt,  0, SAVED_AS(kBuying, "Cur2BuyIntSave", 0))   \
  X(ShopScript, int, cur3BuyInt,  0, SAVED_AS(kBuying, "Cur3BuyIntSave", 0))   \
  X(ShopScript, int, cur4BuyInt,  0, SAVED_AS(kBuying, "Cur4BuyIntSave", 0))   \
  X(ShopScript, int, cur5BuyInt,  0, SAVED_AS(kBuying, "Cur5BuyIntSave", 0))   \
  X(ShopScript, int, cur6BuyInt,  0, SAVED_AS(kBuying, "Cur6BuyIntSave", 0))   \
  X(ShopScript, int, cur7BuyInt,  0, SAVED_AS(kBuying, "Cur7BuyIntSave", 0))   \
  X(ShopScript, int, cur8BuyInt,  0, SAVED_AS(kBuying, "Cur8BuyIntSave", 0))   \
  X(ShopScript, int, cur9BuyInt,  0, SAVED_AS(kBuying, "Cur9BuyIntSave", 0))   \
  X(ShopScript, int, cur10BuyInt, 0, SAVED_AS(kBuying, "Cur10BuyIntSave", 0))  \
  X(ShopScript, int, cur1UseInt,  2, SAVED_AS(kUsing, "Cur1UseIntSave", 2))    \
  X(ShopScript, int, cur2UseInt,  0, SAVED_AS(kUsing, "Cur2UseIntSave", 0))    \
  X(ShopScript, int, cur3UseInt,  0, SAVED_AS(kUsing, "Cur3UseIntSave", 0))    \
  X(ShopScript, int, cur4UseInt,  0, SAVED_AS(kUsing, "Cur4UseIntSave", 0))    \
  X(ShopScript, int, cur5UseInt,  0, SAVED_AS(kUsing, "Cur5UseIntSave", 0))    \
  X(ShopScript, int, cur6UseInt,  0, SAVED_AS(kUsing, "Cur6UseIntSave", 0))    \
  X(ShopScript, int, cur7UseInt,  0, SAVED_AS(kUsing, "Cur7UseIntSave", 0))    \
  X(ShopScript, int, cur8UseInt,  0, SAVED_AS(kUsing, "Cur8UseIntSave", 0))    \
  X(ShopScript, int, cur9UseInt,  0, SAVED_AS(kUsing, "Cur9UseIntSave", 0))    \
  X(ShopScript, int, cur10UseInt, 0, SAVED_AS(kUsing, "Cur10UseIntSave", 0))

struct ShopScriptStatics {
  SHOP_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
};
