// Every owner of game-wide statics, in the order the state dump lists them. A new owner is one row
// here (with its header); a new static is one row in its owner's header (see state/StaticsTable.h).
#pragma once
#include <type_traits>

#include "state/AdsManagerStatics.h"
#include "state/CompanyNameScriptStatics.h"
#include "state/FRUpgradesScriptStatics.h"
#include "state/GameManagerEMStatics.h"
#include "state/GameManagerStatics.h"
#include "state/HTUpgradesStatics.h"
#include "state/HealthScriptEMStatics.h"
#include "state/HealthScriptStatics.h"
#include "state/LevelsScriptStatics.h"
#include "state/MainSceneCanvasStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/MusicScriptStatics.h"
#include "state/OptionsScriptStatics.h"
#include "state/PlayerScriptEMStatics.h"
#include "state/PlayerScriptStatics.h"
#include "state/PowerUpsStatics.h"
#include "state/ScoresScriptStatics.h"
#include "state/ShopScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"
#include "state/StatsPanelStatics.h"

#define ARENA_GAME_STATICS(X)    \
  GAME_MANAGER_STATICS(X)        \
  GAME_MANAGER_EM_STATICS(X)     \
  PLAYER_SCRIPT_STATICS(X)       \
  PLAYER_SCRIPT_EM_STATICS(X)    \
  POWER_UPS_STATICS(X)           \
  HEALTH_SCRIPT_STATICS(X)       \
  HEALTH_SCRIPT_EM_STATICS(X)    \
  LEVELS_SCRIPT_STATICS(X)       \
  MONEY_SCRIPT_STATICS(X)        \
  SCORES_SCRIPT_STATICS(X)       \
  ADS_MANAGER_STATICS(X)         \
  MAIN_SCENE_CANVAS_STATICS(X)   \
  START_SCENE_CANVAS_STATICS(X)  \
  OPTIONS_SCRIPT_STATICS(X)      \
  MUSIC_SCRIPT_STATICS(X)        \
  STATS_PANEL_STATICS(X)         \
  COMPANY_NAME_SCRIPT_STATICS(X) \
  SHOP_SCRIPT_STATICS(X)         \
  FR_UPGRADES_SCRIPT_STATICS(X)  \
  HT_UPGRADES_STATICS(X)

#define ARENA_VISIT_STATIC(owner, type, name, initial, saved) visit(#owner, #name, &owner##Statics::name, saved);
#define ARENA_SAVED_AS_OF(owner, type, name, initial, saved) \
  if constexpr (std::is_same_v<T, type>)                     \
    if constexpr (std::is_same_v<StaticTag<T, &variable>, StaticTag<type, &owner##Statics::name>>) return saved;

// One type per static variable, so that two variables compare as types.
template <class T, T* variable>
struct StaticTag {};

struct GameStatics {
  // Calls visit(owner, name, pointer to the variable, SavedAs) for every row of the table, in order.
  template <class Visit>
  static void ForEach(Visit&& visit) {
    ARENA_GAME_STATICS(ARENA_VISIT_STATIC)
  }

  // The key of the row of this variable (NOT_SAVED for a variable without one), at compile time.
  // Variables are told apart as template arguments, not by comparing their addresses: a compiler
  // building with address checks may refuse to fold an address comparison into a constant.
  template <auto& variable>
  static constexpr SavedAs SavedAsOf() {
    using T = std::remove_cvref_t<decltype(variable)>;
    ARENA_GAME_STATICS(ARENA_SAVED_AS_OF)
    return NOT_SAVED;
  }
};

#undef ARENA_SAVED_AS_OF
