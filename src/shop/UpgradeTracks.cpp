#include "shop/UpgradeTracks.h"

const RoutineTable<FRUpgradesScript> FRUpgradesScript::kRoutines{"FRUpgradesScript", {
    ARENA_ROUTINE(FRUpgradesScript, Cur1FR),
    ARENA_ROUTINE(FRUpgradesScript, Cur2FR),
    ARENA_ROUTINE(FRUpgradesScript, Cur3FR),
    ARENA_ROUTINE(FRUpgradesScript, Cur4FR),
    ARENA_ROUTINE(FRUpgradesScript, Cur5FR),
    ARENA_ROUTINE(FRUpgradesScript, Cur6FR),
    ARENA_ROUTINE(FRUpgradesScript, Cur7FR),
    ARENA_ROUTINE(FRUpgradesScript, Cur8FR),
    ARENA_ROUTINE(FRUpgradesScript, Cur9FR),
    ARENA_ROUTINE(FRUpgradesScript, Cur10FR),
}};

const RoutineTable<HTUpgrades> HTUpgrades::kRoutines{"HTUpgrades", {
    ARENA_ROUTINE(HTUpgrades, Cur1HT),
    ARENA_ROUTINE(HTUpgrades, Cur2HT),
    ARENA_ROUTINE(HTUpgrades, Cur3HT),
    ARENA_ROUTINE(HTUpgrades, Cur4HT),
    ARENA_ROUTINE(HTUpgrades, Cur5HT),
    ARENA_ROUTINE(HTUpgrades, Cur6HT),
    ARENA_ROUTINE(HTUpgrades, Cur7HT),
    ARENA_ROUTINE(HTUpgrades, Cur8HT),
    ARENA_ROUTINE(HTUpgrades, Cur9HT),
    ARENA_ROUTINE(HTUpgrades, Cur10HT),
}};
