#include "state/SavedKeys.h"

#include <cstring>
#include <vector>

#include "platform/Prefs.h"
#include "state/FRUpgradesScriptStatics.h"
#include "state/HTUpgradesStatics.h"
#include "state/LevelsScriptStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/OptionsScriptStatics.h"
#include "state/ScoresScriptStatics.h"
#include "state/ShopScriptStatics.h"
#include "state/StatsPanelStatics.h"

namespace saved_keys {
namespace {

SavedKey I(const char* key, int* var, float def = 0) { return {key, var, nullptr, def}; }
SavedKey F(const char* key, float* var, float def = 0) { return {key, nullptr, var, def}; }

std::vector<SavedKey> Build() {
  using L = LevelsScriptStatics;
  using S = ShopScriptStatics;
  using FR = FRUpgradesScriptStatics;
  using HT = HTUpgradesStatics;
  std::vector<SavedKey> k = {
      F("currentLevelFloatSave", &L::currentLevelFloat, 1),
      F("nextLevelFloatSave", &L::nextLevelFloat, 2),
      F("wantedKilledEnemiesNumSave", &L::wantedKilledEnemiesNum, 2),
      F("MoneyAmountSave", &MoneyScriptStatics::MoneyAmount),
      I("PlayedGames", &StatsPanelStatics::gamesPlayed),
      I("TotalLosts", &StatsPanelStatics::totalLostsInt),
      F("highScore", &ScoresScriptStatics::highScoreFloat),
      F("KillsNumber", &ScoresScriptStatics::totalKillsNumber),
      I("AnalogControlsSave", &OptionsScriptStatics::AnalogControls),
      I("firstInstallSave", &OptionsScriptStatics::firstInstall),

      I("Cur2BuyIntSave", &S::cur2BuyInt), I("Cur3BuyIntSave", &S::cur3BuyInt),
      I("Cur4BuyIntSave", &S::cur4BuyInt), I("Cur5BuyIntSave", &S::cur5BuyInt),
      I("Cur6BuyIntSave", &S::cur6BuyInt), I("Cur7BuyIntSave", &S::cur7BuyInt),
      I("Cur8BuyIntSave", &S::cur8BuyInt), I("Cur9BuyIntSave", &S::cur9BuyInt),
      I("Cur10BuyIntSave", &S::cur10BuyInt),

      I("Cur1UseIntSave", &S::cur1UseInt, 2), I("Cur2UseIntSave", &S::cur2UseInt),
      I("Cur3UseIntSave", &S::cur3UseInt), I("Cur4UseIntSave", &S::cur4UseInt),
      I("Cur5UseIntSave", &S::cur5UseInt), I("Cur6UseIntSave", &S::cur6UseInt),
      I("Cur7UseIntSave", &S::cur7UseInt), I("Cur8UseIntSave", &S::cur8UseInt),
      I("Cur9UseIntSave", &S::cur9UseInt), I("Cur10UseIntSave", &S::cur10UseInt),

      F("cur1FRSave", &FR::cur1FR, 1), F("cur2FRSave", &FR::cur2FR, 1),
      F("cur3FRSave", &FR::cur3FR, 1), F("cur4FRSave", &FR::cur4FR, 1),
      F("cur5FRSave", &FR::cur5FR, 1), F("cur6FRSave", &FR::cur6FR, 1),
      F("cur7FRSave", &FR::cur7FR, 1), F("cur8FRSave", &FR::cur8FR, 1),
      F("cur9FRSave", &FR::cur9FR, 1), F("cur10FRSave", &FR::cur10FR, 1),
      I("cur1FRPriceSave", &FR::cur1FRPrice, 250), I("cur2FRPriceSave", &FR::cur2FRPrice, 250),
      I("cur3FRPriceSave", &FR::cur3FRPrice, 250), I("cur4FRPriceSave", &FR::cur4FRPrice, 250),
      I("cur5FRPriceSave", &FR::cur5FRPrice, 250), I("cur6FRPriceSave", &FR::cur6FRPrice, 250),
      I("cur7FRPriceSave", &FR::cur7FRPrice, 250), I("cur8FRPriceSave", &FR::cur8FRPrice, 250),
      I("cur9FRPriceSave", &FR::cur9FRPrice, 250), I("cur10FRPriceSave", &FR::cur10FRPrice, 250),

      F("cur1HTSave", &HT::cur1HT, 1), F("cur2HTSave", &HT::cur2HT, 1),
      F("cur3HTSave", &HT::cur3HT, 1), F("cur4HTSave", &HT::cur4HT, 1),
      F("cur5HTSave", &HT::cur5HT, 1), F("cur6HTSave", &HT::cur6HT, 1),
      F("cur7HTSave", &HT::cur7HT, 1), F("cur8HTSave", &HT::cur8HT, 1),
      F("cur9HTSave", &HT::cur9HT, 1), F("cur10HTSave", &HT::cur10HT, 1),
      I("cur1HTPriceSave", &HT::cur1HTPrice, 250), I("cur2HTPriceSave", &HT::cur2HTPrice, 250),
      I("cur3HTPriceSave", &HT::cur3HTPrice, 250), I("cur4HTPriceSave", &HT::cur4HTPrice, 250),
      I("cur5HTPriceSave", &HT::cur5HTPrice, 250), I("cur6HTPriceSave", &HT::cur6HTPrice, 250),
      I("cur7HTPriceSave", &HT::cur7HTPrice, 250), I("cur8HTPriceSave", &HT::cur8HTPrice, 250),
      I("cur9HTPriceSave", &HT::cur9HTPrice, 250), I("cur10HTPriceSave", &HT::cur10HTPrice, 250),
  };
  return k;
}

const std::vector<SavedKey>& Table() {
  static const std::vector<SavedKey> table = Build();
  return table;
}

}  // namespace

std::span<const SavedKey> All() { return Table(); }

std::span<const SavedKey> Slice(Range r) { return All().subspan(r.first, r.last - r.first); }

const SavedKey* Find(const char* key) {
  for (const auto& k : Table())
    if (std::strcmp(k.key, key) == 0) return &k;
  return nullptr;
}

void Load(const SavedKey& k) {
  if (k.intVar)
    *k.intVar = PlayerPrefs::GetInt(k.key, static_cast<int>(k.defaultValue));
  else
    *k.floatVar = PlayerPrefs::GetFloat(k.key, k.defaultValue);
}

void Store(const SavedKey& k) {
  if (k.intVar)
    PlayerPrefs::SetInt(k.key, *k.intVar);
  else
    PlayerPrefs::SetFloat(k.key, *k.floatVar);
}

}  // namespace saved_keys
