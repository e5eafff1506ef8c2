// The rows of one upgrade track (fire rate, health): per ship of state/ShipList.h a level from 1 to
// 5 and the price of its next step (-1 at the top), all levels first, then all prices. `Tag` names
// the track inside the rows' names and keys: cur<n><Tag>, cur<n><Tag>Price, "cur<n><Tag>Save".
#pragma once
#include "state/ShipList.h"
#include "state/StaticsTable.h"

// clang-format off
#define ARENA_UPGRADE_LEVEL_ROW(X, n, Owner, group, Tag) \
  X(Owner, float, cur##n##Tag, 1.0f, SAVED_AS(group, "cur" #n #Tag "Save", 1, SavedBy::kSavingScript))
#define ARENA_UPGRADE_PRICE_ROW(X, n, Owner, group, Tag) \
  X(Owner, int, cur##n##Tag##Price, 250, SAVED_AS(group, "cur" #n #Tag "PriceSave", 250, SavedBy::kSavingScript))
// clang-format on
