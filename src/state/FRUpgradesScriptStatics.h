// Fire-rate upgrade level (1 to 5) of each cursor and the price of its next step (-1 at the top).
#pragma once
#include "state/StaticsTable.h"

#define FR_UPGRADES_SCRIPT_STATICS(X)                                                           \
  X(FRUpgradesScript, float, cur1FR,       1.0f, SAVED_AS(kFireRate, "cur1FRSave", 1))          \
  X(FRUpgradesScript, float, cur2FR,       1.0f, SAVED_AS(kFireRate, "cur2FRSave", 1))          \
  X(FRUpgradesScript, float, cur3FR,       1.0f, SAVED_AS(kFireRate, "cur3FRSave", 1))          \
  X(FRUpgradesScript, float, cur4FR,       1.0f, SAVED_AS(kFireRate, "cur4FRSave", 1))          \
  X(FRUpgradesScript, float, cur5FR,       1.0f, SAVED_AS(kFireRate, "cur5FRSave", 1))          \
  X(FRUpgradesScript, float, cur6FR,       1.0f, SAVED_AS(kFireRate, "cur6FRSave", 1))          \
  X(FRUpgradesScript, float, cur7FR,       1.0f, SAVED_AS(kFireRate, "cur7FRSave", 1))          \
  X(FRUpgradesScript, float, cur8FR,       1.0f, SAVED_AS(kFireRate, "cur8FRSave", 1))          \
  X(FRUpgradesScript, float, cur9FR,       1.0f, SAVED_AS(kFireRate, "cur9FRSave", 1))          \
  X(FRUpgradesScript, float, cur10FR,      1.0f, SAVED_AS(kFireRate, "cur10FRSave", 1))         \
  X(FRUpgradesScript, int,   cur1FRPrice,  250,  SAVED_AS(kFireRate, "cur1FRPriceSave", 250))   \
  X(FRUpgradesScript, int,   cur2FRPrice,  250,  SAVED_AS(kFireRate, "cur2FRPriceSave", 250))   \
  X(FRUpgradesScript, int,   cur3FRPrice,  250,  SAVED_AS(kFireRate, "cur3FRPriceSave", 250))   \
  X(FRUpgradesScript, int,   cur4FRPrice,  250,  SAVED_AS(kFireRate, "cur4FRPriceSave", 250))   \
  X(FRUpgradesScript, int,   cur5FRPrice,  250,  SAVED_AS(kFireRate, "cur5FRPriceSave", 250))   \
  X(FRUpgradesScript, int,   cur6FRPrice,  250,  SAVED_AS(kFireRate, "cur6FRPriceSave", 250))   \
  X(FRUpgradesScript, int,   cur7FRPrice,  250,  SAVED_AS(kFireRate, "cur7FRPriceSave", 250))   \
  X(FRUpgradesScript, int,   cur8FRPrice,  250,  SAVED_AS(kFireRate, "cur8FRPriceSave", 250))   \
  X(FRUpgradesScript, int,   cur9FRPrice,  250,  SAVED_AS(kFireRate, "cur9FRPriceSave", 250))   \
  X(FRUpgradesScript, int,   cur10FRPrice, 250,  SAVED_AS(kFireRate, "cur10FRPriceSave", 250))

struct FRUpgradesScriptStatics {
  FR_UPGRADES_SCRIPT_STATICS(ARENA_STATIC_MEMBER)
};
