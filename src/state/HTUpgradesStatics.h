// Health upgrade level (1 to 5) of each cursor and the price of its next step (-1 at the top).
#pragma once
#include "state/StaticsTable.h"

#define HT_UPGRADES_STATICS(X)                                                          \
  X(HTUpgrades, float, cur1HT,       1.0f, SAVED_AS(kHealth, "cur1HTSave", 1))          \
  X(HTUpgrades, float, cur2HT,       1.0f, SAVED_AS(kHealth, "cur2HTSave", 1))          \
  X(HTUpgrades, float, cur3HT,       1.0f, SAVED_AS(kHealth, "cur3HTSave", 1))          \
  X(HTUpgrades, float, cur4HT,       1.0f, SAVED_AS(kHealth, "cur4HTSave", 1))          \
  X(HTUpgrades, float, cur5HT,       1.0f, SAVED_AS(kHealth, "cur5HTSave", 1))          \
  X(HTUpgrades, float, cur6HT,       1.0f, SAVED_AS(kHealth, "cur6HTSave", 1))          \
  X(HTUpgrades, float, cur7HT,       1.0f, SAVED_AS(kHealth, "cur7HTSave", 1))          \
  X(HTUpgrades, float, cur8HT,       1.0f, SAVED_AS(kHealth, "cur8HTSave", 1))          \
  X(HTUpgrades, float, cur9HT,       1.0f, SAVED_AS(kHealth, "cur9HTSave", 1))          \
  X(HTUpgrades, float, cur10HT,      1.0f, SAVED_AS(kHealth, "cur10HTSave", 1))         \
  X(HTUpgrades, int,   cur1HTPrice,  250,  SAVED_AS(kHealth, "cur1HTPriceSave", 250))   \
  X(HTUpgrades, int,   cur2HTPrice,  250,  SAVED_AS(kHealth, "cur2HTPriceSave", 250))   \
  X(HTUpgrades, int,   cur3HTPrice,  250,  SAVED_AS(kHealth, "cur3HTPriceSave", 250))   \
  X(HTUpgrades, int,   cur4HTPrice,  250,  SAVED_AS(kHealth, "cur4HTPriceSave", 250))   \
  X(HTUpgrades, int,   cur5HTPrice,  250,  SAVED_AS(kHealth, "cur5HTPriceSave", 250))   \
  X(HTUpgrades, int,   cur6HTPrice,  250,  SAVED_AS(kHealth, "cur6HTPriceSave", 250))   \
  X(HTUpgrades, int,   cur7HTPrice,  250,  SAVED_AS(kHealth, "cur7HTPriceSave", 250))   \
  X(HTUpgrades, int,   cur8HTPrice,  250,  SAVED_AS(kHealth, "cur8HTPriceSave", 250))   \
  X(HTUpgrades, int,   cur9HTPrice,  250,  SAVED_AS(kHealth, "cur9HTPriceSave", 250))   \
  X(HTUpgrades, int,   cur10HTPrice, 250,  SAVED_AS(kHealth, "cur10HTPriceSave", 250))

struct HTUpgradesStatics {
  HT_UPGRADES_STATICS(ARENA_STATIC_MEMBER)
};
