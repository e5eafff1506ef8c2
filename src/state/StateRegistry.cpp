#include "state/StateRegistry.h"

#include "platform/Statics.h"
#include "state/GameManagerStatics.h"
#include "state/GameManagerEMStatics.h"
#include "state/PlayerScriptStatics.h"
#include "state/PlayerScriptEMStatics.h"
#include "state/PowerUpsStatics.h"
#include "state/HealthScriptStatics.h"
#include "state/HealthScriptEMStatics.h"
#include "state/LevelsScriptStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/ScoresScriptStatics.h"
#include "state/AdsManagerStatics.h"
#include "state/MainSceneCanvasStatics.h"
#include "state/StartSceneCanvasStatics.h"
#include "state/OptionsScriptStatics.h"
#include "state/StatsPanelStatics.h"
#include "state/CompanyNameScriptStatics.h"
#include "state/ShopScriptStatics.h"
#include "state/FRUpgradesScriptStatics.h"
#include "state/HTUpgradesStatics.h"
#include "state/MusicScriptStatics.h"

void RegisterGameStatics() {
  // The registry records each variable's value at its first registration as the value to restore,
  // so this must first run before anything writes them; later calls change nothing.
  static bool done = false;
  if (done) return;
  done = true;
  // GameManager
  Statics::Register("GameManager", "runningEnemyRate", &GameManagerStatics::runningEnemyRate);
  Statics::Register("GameManager", "shootingEnemyRate", &GameManagerStatics::shootingEnemyRate);
  Statics::Register("GameManager", "firirngEnemyRate", &GameManagerStatics::firirngEnemyRate);
  Statics::Register("GameManager", "suisideEnemyRate", &GameManagerStatics::suisideEnemyRate);
  Statics::Register("GameManager", "runningEnemyTime", &GameManagerStatics::runningEnemyTime);
  Statics::Register("GameManager", "shootingEnemyTime", &GameManagerStatics::shootingEnemyTime);
  Statics::Register("GameManager", "firingEnemyTime", &GameManagerStatics::firingEnemyTime);
  Statics::Register("GameManager", "suisideEnemyTime", &GameManagerStatics::suisideEnemyTime);
  // GameManagerEM
  Statics::Register("GameManagerEM", "runningEnemyRate", &GameManagerEMStatics::runningEnemyRate);
  Statics::Register("GameManagerEM", "shootingEnemyRate", &GameManagerEMStatics::shootingEnemyRate);
  Statics::Register("GameManagerEM", "firirngEnemyRate", &GameManagerEMStatics::firirngEnemyRate);
  Statics::Register("GameManagerEM", "suisideEnemyRate", &GameManagerEMStatics::suisideEnemyRate);
  Statics::Register("GameManagerEM", "runningEnemyTime", &GameManagerEMStatics::runningEnemyTime);
  Statics::Register("GameManagerEM", "shootingEnemyTime", &GameManagerEMStatics::shootingEnemyTime);
  Statics::Register("GameManagerEM", "firingEnemyTime", &GameManagerEMStatics::firingEnemyTime);
  Statics::Register("GameManagerEM", "suisideEnemyTime", &GameManagerEMStatics::suisideEnemyTime);
  // PlayerScript
  Statics::Register("PlayerScript", "playerKilled", &PlayerScriptStatics::playerKilled);
  Statics::Register("PlayerScript", "playerWon", &PlayerScriptStatics::playerWon);
  // PlayerScriptEM
  Statics::Register("PlayerScriptEM", "playerKilled", &PlayerScriptEMStatics::playerKilled);
  // PowerUps
  Statics::Register("PowerUps", "shieldBool", &PowerUpsStatics::shieldBool);
  Statics::Register("PowerUps", "freezingBool", &PowerUpsStatics::freezingBool);
  // HealthScript
  Statics::Register("HealthScript", "startingHealth", &HealthScriptStatics::startingHealth);
  Statics::Register("HealthScript", "currentHelth", &HealthScriptStatics::currentHelth);
  // HealthScriptEM
  Statics::Register("HealthScriptEM", "startingHealth", &HealthScriptEMStatics::startingHealth);
  Statics::Register("HealthScriptEM", "currentHelth", &HealthScriptEMStatics::currentHelth);
  // LevelsScript
  Statics::Register("LevelsScript", "currentLevelFloat", &LevelsScriptStatics::currentLevelFloat);
  Statics::Register("LevelsScript", "nextLevelFloat", &LevelsScriptStatics::nextLevelFloat);
  Statics::Register("LevelsScript", "wantedKilledEnemiesNum", &LevelsScriptStatics::wantedKilledEnemiesNum);
  Statics::Register("LevelsScript", "killsNumPerGame", &LevelsScriptStatics::killsNumPerGame);
  Statics::Register("LevelsScript", "earnedMoneyPerGame", &LevelsScriptStatics::earnedMoneyPerGame);
  Statics::Register("LevelsScript", "enemiesEarnedMoneyPerGame", &LevelsScriptStatics::enemiesEarnedMoneyPerGame);
  // MoneyScript
  Statics::Register("MoneyScript", "MoneyAmount", &MoneyScriptStatics::MoneyAmount);
  Statics::Register("MoneyScript", "currentMoneyString", &MoneyScriptStatics::currentMoneyString);
  // ScoresScript
  Statics::Register("ScoresScript", "scoreFloat", &ScoresScriptStatics::scoreFloat);
  Statics::Register("ScoresScript", "highScoreFloat", &ScoresScriptStatics::highScoreFloat);
  Statics::Register("ScoresScript", "totalKillsNumber", &ScoresScriptStatics::totalKillsNumber);
  // AdsManager
  Statics::Register("AdsManager", "nextAdShowTime", &AdsManagerStatics::nextAdShowTime);
  Statics::Register("AdsManager", "rewardedAdIsRunning", &AdsManagerStatics::rewardedAdIsRunning);
  // MainSceneCanvas
  Statics::Register("MainSceneCanvas", "lostPanelWasTrue", &MainSceneCanvasStatics::lostPanelWasTrue);
  Statics::Register("MainSceneCanvas", "pausePanelWasTrue", &MainSceneCanvasStatics::pausePanelWasTrue);
  Statics::Register("MainSceneCanvas", "wonPanelWasTrue", &MainSceneCanvasStatics::wonPanelWasTrue);
  Statics::Register("MainSceneCanvas", "lostPanelIsTrue", &MainSceneCanvasStatics::lostPanelIsTrue);
  Statics::Register("MainSceneCanvas", "wonPanelIsTrue", &MainSceneCanvasStatics::wonPanelIsTrue);
  // StartSceneCanvas
  Statics::Register("StartSceneCanvas", "startPanelWasTrue", &StartSceneCanvasStatics::startPanelWasTrue);
  Statics::Register("StartSceneCanvas", "optionsPanelIsTrue", &StartSceneCanvasStatics::optionsPanelIsTrue);
  Statics::Register("StartSceneCanvas", "EndlessModeIsOn", &StartSceneCanvasStatics::EndlessModeIsOn);
  Statics::Register("StartSceneCanvas", "CareerModeIsOn", &StartSceneCanvasStatics::CareerModeIsOn);
  Statics::Register("StartSceneCanvas", "extreme", &StartSceneCanvasStatics::extreme);
  Statics::Register("StartSceneCanvas", "hard", &StartSceneCanvasStatics::hard);
  Statics::Register("StartSceneCanvas", "medium", &StartSceneCanvasStatics::medium);
  Statics::Register("StartSceneCanvas", "easy", &StartSceneCanvasStatics::easy);
  // OptionsScript
  Statics::Register("OptionsScript", "AnalogControls", &OptionsScriptStatics::AnalogControls);
  Statics::Register("OptionsScript", "firstInstall", &OptionsScriptStatics::firstInstall);
  // MusicScript (the instance reference is not a value and is not listed)
  Statics::Register("MusicScript", "musicFloat", &MusicScriptStatics::musicFloat);
  // StatsPanel
  Statics::Register("StatsPanel", "gamesPlayed", &StatsPanelStatics::gamesPlayed);
  Statics::Register("StatsPanel", "totalLostsInt", &StatsPanelStatics::totalLostsInt);
  // CompanyNameScript
  Statics::Register("CompanyNameScript", "companyPanelWasTrue", &CompanyNameScriptStatics::companyPanelWasTrue);
  // ShopScript
  Statics::Register("ShopScript", "cur2BuyInt", &ShopScriptStatics::cur2BuyInt);
  Statics::Register("ShopScript", "cur3BuyInt", &ShopScriptStatics::cur3BuyInt);
  Statics::Register("ShopScript", "cur4BuyInt", &ShopScriptStatics::cur4BuyInt);
  Statics::Register("ShopScript", "cur5BuyInt", &ShopScriptStatics::cur5BuyInt);
  Statics::Register("ShopScript", "cur6BuyInt", &ShopScriptStatics::cur6BuyInt);
  Statics::Register("ShopScript", "cur7BuyInt", &ShopScriptStatics::cur7BuyInt);
  Statics::Register("ShopScript", "cur8BuyInt", &ShopScriptStatics::cur8BuyInt);
  Statics::Register("ShopScript", "cur9BuyInt", &ShopScriptStatics::cur9BuyInt);
  Statics::Register("ShopScript", "cur10BuyInt", &ShopScriptStatics::cur10BuyInt);
  Statics::Register("ShopScript", "cur1UseInt", &ShopScriptStatics::cur1UseInt);
  Statics::Register("ShopScript", "cur2UseInt", &ShopScriptStatics::cur2UseInt);
  Statics::Register("ShopScript", "cur3UseInt", &ShopScriptStatics::cur3UseInt);
  Statics::Register("ShopScript", "cur4UseInt", &ShopScriptStatics::cur4UseInt);
  Statics::Register("ShopScript", "cur5UseInt", &ShopScriptStatics::cur5UseInt);
  Statics::Register("ShopScript", "cur6UseInt", &ShopScriptStatics::cur6UseInt);
  Statics::Register("ShopScript", "cur7UseInt", &ShopScriptStatics::cur7UseInt);
  Statics::Register("ShopScript", "cur8UseInt", &ShopScriptStatics::cur8UseInt);
  Statics::Register("ShopScript", "cur9UseInt", &ShopScriptStatics::cur9UseInt);
  Statics::Register("ShopScript", "cur10UseInt", &ShopScriptStatics::cur10UseInt);
  // FRUpgradesScript
  Statics::Register("FRUpgradesScript", "cur1FR", &FRUpgradesScriptStatics::cur1FR);
  Statics::Register("FRUpgradesScript", "cur2FR", &FRUpgradesScriptStatics::cur2FR);
  Statics::Register("FRUpgradesScript", "cur3FR", &FRUpgradesScriptStatics::cur3FR);
  Statics::Register("FRUpgradesScript", "cur4FR", &FRUpgradesScriptStatics::cur4FR);
  Statics::Register("FRUpgradesScript", "cur5FR", &FRUpgradesScriptStatics::cur5FR);
  Statics::Register("FRUpgradesScript", "cur6FR", &FRUpgradesScriptStatics::cur6FR);
  Statics::Register("FRUpgradesScript", "cur7FR", &FRUpgradesScriptStatics::cur7FR);
  Statics::Register("FRUpgradesScript", "cur8FR", &FRUpgradesScriptStatics::cur8FR);
  Statics::Register("FRUpgradesScript", "cur9FR", &FRUpgradesScriptStatics::cur9FR);
  Statics::Register("FRUpgradesScript", "cur10FR", &FRUpgradesScriptStatics::cur10FR);
  Statics::Register("FRUpgradesScript", "cur1FRPrice", &FRUpgradesScriptStatics::cur1FRPrice);
  Statics::Register("FRUpgradesScript", "cur2FRPrice", &FRUpgradesScriptStatics::cur2FRPrice);
  Statics::Register("FRUpgradesScript", "cur3FRPrice", &FRUpgradesScriptStatics::cur3FRPrice);
  Statics::Register("FRUpgradesScript", "cur4FRPrice", &FRUpgradesScriptStatics::cur4FRPrice);
  Statics::Register("FRUpgradesScript", "cur5FRPrice", &FRUpgradesScriptStatics::cur5FRPrice);
  Statics::Register("FRUpgradesScript", "cur6FRPrice", &FRUpgradesScriptStatics::cur6FRPrice);
  Statics::Register("FRUpgradesScript", "cur7FRPrice", &FRUpgradesScriptStatics::cur7FRPrice);
  Statics::Register("FRUpgradesScript", "cur8FRPrice", &FRUpgradesScriptStatics::cur8FRPrice);
  Statics::Register("FRUpgradesScript", "cur9FRPrice", &FRUpgradesScriptStatics::cur9FRPrice);
  Statics::Register("FRUpgradesScript", "cur10FRPrice", &FRUpgradesScriptStatics::cur10FRPrice);
  // HTUpgrades
  Statics::Register("HTUpgrades", "cur1HT", &HTUpgradesStatics::cur1HT);
  Statics::Register("HTUpgrades", "cur2HT", &HTUpgradesStatics::cur2HT);
  Statics::Register("HTUpgrades", "cur3HT", &HTUpgradesStatics::cur3HT);
  Statics::Register("HTUpgrades", "cur4HT", &HTUpgradesStatics::cur4HT);
  Statics::Register("HTUpgrades", "cur5HT", &HTUpgradesStatics::cur5HT);
  Statics::Register("HTUpgrades", "cur6HT", &HTUpgradesStatics::cur6HT);
  Statics::Register("HTUpgrades", "cur7HT", &HTUpgradesStatics::cur7HT);
  Statics::Register("HTUpgrades", "cur8HT", &HTUpgradesStatics::cur8HT);
  Statics::Register("HTUpgrades", "cur9HT", &HTUpgradesStatics::cur9HT);
  Statics::Register("HTUpgrades", "cur10HT", &HTUpgradesStatics::cur10HT);
  Statics::Register("HTUpgrades", "cur1HTPrice", &HTUpgradesStatics::cur1HTPrice);
  Statics::Register("HTUpgrades", "cur2HTPrice", &HTUpgradesStatics::cur2HTPrice);
  Statics::Register("HTUpgrades", "cur3HTPrice", &HTUpgradesStatics::cur3HTPrice);
  Statics::Register("HTUpgrades", "cur4HTPrice", &HTUpgradesStatics::cur4HTPrice);
  Statics::Register("HTUpgrades", "cur5HTPrice", &HTUpgradesStatics::cur5HTPrice);
  Statics::Register("HTUpgrades", "cur6HTPrice", &HTUpgradesStatics::cur6HTPrice);
  Statics::Register("HTUpgrades", "cur7HTPrice", &HTUpgradesStatics::cur7HTPrice);
  Statics::Register("HTUpgrades", "cur8HTPrice", &HTUpgradesStatics::cur8HTPrice);
  Statics::Register("HTUpgrades", "cur9HTPrice", &HTUpgradesStatics::cur9HTPrice);
  Statics::Register("HTUpgrades", "cur10HTPrice", &HTUpgradesStatics::cur10HTPrice);
}

namespace {
// Registers at program start, before any behaviour can write a value.
[[maybe_unused]] const bool registeredAtStart = (RegisterGameStatics(), true);
}  // namespace
