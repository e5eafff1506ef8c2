/*
 * Builds the tables that bind routine names to UpgradeStep with the ship's number fixed: "Cur3FR"
 * and "Cur3HT" both step cursor 3, each on its own track.
 */
#include "shop/UpgradeTracks.h"

// clang-format off
#define FR_UPGRADE_ROUTINE(A, n, kind, price, tone, art) \
  ARENA_ROUTINE_WITH(FRUpgradesScript, "Cur" #n "FR", UpgradeStep, n),
#define HT_UPGRADE_ROUTINE(A, n, kind, price, tone, art) \
  ARENA_ROUTINE_WITH(HTUpgrades, "Cur" #n "HT", UpgradeStep, n),

const RoutineTable<FRUpgradesScript> FRUpgradesScript::kRoutines{"FRUpgradesScript", {
    ARENA_SHIPS(FR_UPGRADE_ROUTINE, _)
}};

const RoutineTable<HTUpgrades> HTUpgrades::kRoutines{"HTUpgrades", {
    ARENA_SHIPS(HT_UPGRADE_ROUTINE, _)
}};
// clang-format on
