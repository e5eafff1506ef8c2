#include "state/SavedBounds.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/Engine.h"
#include "platform/Format.h"
#include "state/Cursors.h"
#include "state/LevelsScriptStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/OptionsScriptStatics.h"
#include "state/SavedKeys.h"
#include "state/ScoresScriptStatics.h"
#include "state/StatsPanelStatics.h"

namespace saved_bounds {
namespace {

std::string Shown(float v) {
  if (std::isnan(v)) return "not a number";
  if (std::isinf(v)) return v > 0 ? "infinity" : "minus infinity";
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.9g", double(v));
  return buf;
}

void Report(const char* key, const std::string& held, const std::string& used) {
  Engine::Log(std::string("prefs: \"") + key + "\" held " + held + ", which play cannot reach; using " + used);
}

// The key that mirrors a variable, from the saved-keys table (the one place that names keys).
const SavedKey& KeyOf(const void* var) {
  if (const SavedKey* k = saved_keys::Of(var)) return *k;
  throw std::logic_error("saved bounds: a variable without a saved key");
}

// Takes the sound value for the variable, in memory and in the store, and says so once.
void MendSaved(float& var, float sound) {
  // Compared bit for bit, so a NaN is mended and -0 is kept as it was (the web toolchain's
  // library has no std::bit_cast).
  std::uint32_t held = 0, wanted = 0;
  std::memcpy(&held, &var, sizeof held);
  std::memcpy(&wanted, &sound, sizeof wanted);
  if (held == wanted) return;
  const SavedKey& k = KeyOf(&var);
  Report(k.key, Shown(var), Shown(sound));
  var = sound;
  saved_keys::Store(k);
}

void MendSaved(int& var, int sound) {
  if (var == sound) return;
  const SavedKey& k = KeyOf(&var);
  Report(k.key, std::to_string(var), std::to_string(sound));
  var = sound;
  saved_keys::Store(k);
}

// The nearest value in [lo, hi]; `missing` when it is not a number.
float Within(float v, float lo, float hi, float missing) {
  if (std::isnan(v)) return missing;
  return v < lo ? lo : v > hi ? hi : v;
}
float WholeWithin(float v, float lo, float hi, float missing) {
  return std::isnan(v) ? missing : Within(std::round(Within(v, lo, hi, missing)), lo, hi, missing);
}

bool OneOf(int v, std::initializer_list<int> sound) {
  for (int s : sound)
    if (v == s) return true;
  return false;
}

// One upgrade track of a cursor: a whole level 1 to 5, and the price of that level's next step
// (250 a step; -1 once at 5, or the 1,250 the last step leaves for one frame).
void MendTrack(float& level, int& price) {
  MendSaved(level, WholeWithin(level, 1, 5, 1));
  const int step = int(level);
  const bool sound = step < 5 ? price == 250 * step : OneOf(price, {-1, 1250});
  if (!sound) MendSaved(price, step < 5 ? 250 * step : -1);
}

}  // namespace

void Apply() {
  using L = LevelsScriptStatics;
  MendSaved(L::currentLevelFloat, WholeWithin(L::currentLevelFloat, 1, kMaxLevel, 1));
  MendSaved(L::nextLevelFloat, L::currentLevelFloat + 1);
  // Each won level raises the target by 3 from 2, and a level is won at most once per level number.
  const float wins = WholeWithin((L::wantedKilledEnemiesNum - 2) / 3, 0, L::currentLevelFloat - 1, 0);
  MendSaved(L::wantedKilledEnemiesNum, 2 + 3 * wins);

  auto& money = MoneyScriptStatics::MoneyAmount;
  MendSaved(money, Within(money, 0, kMaxMoney, 0));
  auto& stats = StatsPanelStatics::gamesPlayed;
  MendSaved(stats, stats < 0 ? 0 : stats);
  auto& losts = StatsPanelStatics::totalLostsInt;
  MendSaved(losts, losts < 0 ? 0 : losts);
  auto& record = ScoresScriptStatics::highScoreFloat;
  MendSaved(record, Within(record, 0, kMaxCount, 0));
  auto& kills = ScoresScriptStatics::totalKillsNumber;
  MendSaved(kills, Within(kills, 0, kMaxCount, 0));
  auto& scheme = OptionsScriptStatics::AnalogControls;
  if (!OneOf(scheme, {0, 1, 3})) MendSaved(scheme, 0);
  auto& installed = OptionsScriptStatics::firstInstall;
  if (!OneOf(installed, {0, 1})) MendSaved(installed, 0);

  for (int n = 1; n <= cursors::kCount; ++n)
    if (int* bought = cursors::BuyInt(n); bought && !OneOf(*bought, {0, 2})) MendSaved(*bought, 0);
  for (int n = 1; n <= cursors::kCount; ++n) {
    int& use = cursors::UseInt(n);
    if (!OneOf(use, {0, 1, 2})) MendSaved(use, 0);
  }
  // One cursor in use, and one the player owns; else cursor 1, which is always owned.
  int inUse = 0, usable = 0;
  for (int n = 1; n <= cursors::kCount; ++n) {
    if (cursors::UseInt(n) != 2) continue;
    ++inUse;
    if (cursors::Owned(n)) ++usable;
  }
  if (inUse != 1 || usable != 1) {
    for (int n = 2; n <= cursors::kCount; ++n)
      if (cursors::UseInt(n) == 2) MendSaved(cursors::UseInt(n), 1);
    MendSaved(cursors::UseInt(1), 2);
  }

  for (int n = 1; n <= cursors::kCount; ++n) {
    MendTrack(cursors::FR(n), cursors::FRPrice(n));
    MendTrack(cursors::HT(n), cursors::HTPrice(n));
  }
}

}  // namespace saved_bounds
