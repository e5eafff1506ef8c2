// Saved progress through the menu scene's saving behaviour: the first-start state of an empty
// store, what is written every frame and what is not, the reload at each creation, and a round
// trip through the preferences file.
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <limits>

#include "../menus/menu_fixture.h"
#include "round/LevelsScript.h"
#include "round/ScoresScript.h"
#include "state/FRUpgradesScriptStatics.h"
#include "state/HTUpgradesStatics.h"
#include "state/MoneyScriptStatics.h"
#include "state/OptionsScriptStatics.h"
#include "state/SavedBounds.h"
#include "state/SavedKeys.h"
#include "state/SavingScript.h"
#include "state/ScoresScriptStatics.h"
#include "state/ShopScriptStatics.h"
#include "state/StartSceneCanvasStatics.h"
#include "state/StatsPanelStatics.h"

namespace {
using S = ShopScriptStatics;
using FR = FRUpgradesScriptStatics;
using HT = HTUpgradesStatics;
using L = LevelsScriptStatics;

// Index 0 is cursor 2, because cursor 1 has no buy flag: kBuy[n] belongs to cursor n + 2, while
// kUse[n] and the upgrade tables below belong to cursor n + 1.
int* const kBuy[9] = {&S::cur2BuyInt, &S::cur3BuyInt, &S::cur4BuyInt, &S::cur5BuyInt, &S::cur6BuyInt,
                      &S::cur7BuyInt, &S::cur8BuyInt, &S::cur9BuyInt, &S::cur10BuyInt};
int* const kUse[10] = {&S::cur1UseInt, &S::cur2UseInt, &S::cur3UseInt, &S::cur4UseInt, &S::cur5UseInt,
                       &S::cur6UseInt, &S::cur7UseInt, &S::cur8UseInt, &S::cur9UseInt, &S::cur10UseInt};
float* const kFR[10] = {&FR::cur1FR, &FR::cur2FR, &FR::cur3FR, &FR::cur4FR, &FR::cur5FR,
                        &FR::cur6FR, &FR::cur7FR, &FR::cur8FR, &FR::cur9FR, &FR::cur10FR};
// Runs parallel to kFR, so one index reads a cursor's level and the price that goes with it: 250
// at level 1, 750 at level 3, -1 once level 5 is maxed. kHT and kHTPrice pair up the same way.
int* const kFRPrice[10] = {&FR::cur1FRPrice, &FR::cur2FRPrice, &FR::cur3FRPrice, &FR::cur4FRPrice, &FR::cur5FRPrice,
                           &FR::cur6FRPrice, &FR::cur7FRPrice, &FR::cur8FRPrice, &FR::cur9FRPrice, &FR::cur10FRPrice};
float* const kHT[10] = {&HT::cur1HT, &HT::cur2HT, &HT::cur3HT, &HT::cur4HT, &HT::cur5HT,
                        &HT::cur6HT, &HT::cur7HT, &HT::cur8HT, &HT::cur9HT, &HT::cur10HT};
int* const kHTPrice[10] = {&HT::cur1HTPrice, &HT::cur2HTPrice, &HT::cur3HTPrice, &HT::cur4HTPrice, &HT::cur5HTPrice,
                           &HT::cur6HTPrice, &HT::cur7HTPrice, &HT::cur8HTPrice, &HT::cur9HTPrice, &HT::cur10HTPrice};

// Every saved variable set to a value no default has.
void Scramble() {
  // A variable still at 7 after a load is one the load passed over. Starting from the
  // program-start values would hide that, since several of them equal the defaults.
  for (auto* v : kBuy) *v = 7;
  for (auto* v : kUse) *v = 7;
  for (auto* v : kFR) *v = 7;
  for (auto* v : kFRPrice) *v = 7;
  for (auto* v : kHT) *v = 7;
  for (auto* v : kHTPrice) *v = 7;
  // The variables without a table are set by hand from here on, so a newly saved one needs its own
  // assignment or its load goes unproved.
  L::currentLevelFloat = L::nextLevelFloat = L::wantedKilledEnemiesNum = 7;
  MoneyScriptStatics::MoneyAmount = 7;
  StatsPanelStatics::gamesPlayed = StatsPanelStatics::totalLostsInt = 7;
  ScoresScriptStatics::highScoreFloat = ScoresScriptStatics::totalKillsNumber = 7;
  OptionsScriptStatics::AnalogControls = OptionsScriptStatics::firstInstall = 7;
}

// Adds nothing to the menu fixture; it gives these tests their suite name and is the base that the
// parameterised bounds tests build on.
class SavingTest : public MenuFixture {};
}  // namespace

TEST_F(SavingTest, AnEmptyStoreGivesTheFirstStartState) {
  // Left true, this flag would make the fixture's Load fill the variables itself, and the test
  // would pass even if the scene loaded nothing.
  loadSavedProgress = false;  // the scene's own saving behaviour loads
  Scramble();
  Load("Start Scene");
  Step();
  EXPECT_FLOAT_EQ(L::currentLevelFloat, 1);
  EXPECT_FLOAT_EQ(L::nextLevelFloat, 2);
  EXPECT_FLOAT_EQ(L::wantedKilledEnemiesNum, 2);
  EXPECT_FLOAT_EQ(MoneyScriptStatics::MoneyAmount, 0);
  EXPECT_EQ(StatsPanelStatics::gamesPlayed, 0);
  EXPECT_EQ(StatsPanelStatics::totalLostsInt, 0);
  EXPECT_FLOAT_EQ(ScoresScriptStatics::highScoreFloat, 0);
  EXPECT_FLOAT_EQ(ScoresScriptStatics::totalKillsNumber, 0);
  EXPECT_EQ(OptionsScriptStatics::AnalogControls, 0);
  EXPECT_EQ(OptionsScriptStatics::firstInstall, 0);
  for (auto* v : kBuy) EXPECT_EQ(*v, 0);
  EXPECT_EQ(S::cur1UseInt, 2) << "cursor 1 in use";
  // Starts at index 1 because cursor 1 is the exception: its use flag defaults to 2 and the other
  // nine to 0.
  for (int n = 1; n < 10; ++n) EXPECT_EQ(*kUse[n], 0) << n + 1;
  for (int n = 0; n < 10; ++n) {
    EXPECT_FLOAT_EQ(*kFR[n], 1);
    EXPECT_EQ(*kFRPrice[n], 250);
    EXPECT_FLOAT_EQ(*kHT[n], 1);
    EXPECT_EQ(*kHTPrice[n], 250);
  }
  EXPECT_TRUE(Shown("OptionsPanel"));
}

// The 62 keys are the 9 buy flags, 10 use flags, 20 fire-rate and 20 health keys, plus money,
// control scheme and first install. The remaining 7 of the table's 69 are the ones listed at the
// end, which must stay absent from the store.
TEST_F(SavingTest, TheMenuWritesItsSixtyTwoKeysEveryFrameAndLeavesTheOthersToTheirOwners) {
  Enter("Start Scene");
  // Set after the scene is entered, so that the loading done on the way in cannot overwrite them
  // and the single Step below has to write them.
  MoneyScriptStatics::MoneyAmount = 640;
  OptionsScriptStatics::AnalogControls = 1;
  OptionsScriptStatics::firstInstall = 1;
  S::cur7BuyInt = 2;
  S::cur1UseInt = 1;
  S::cur7UseInt = 2;
  FR::cur9FR = 4;
  FR::cur9FRPrice = 1000;
  HT::cur10HT = 5;
  HT::cur10HTPrice = -1;
  // Not the menu's to write.
  L::currentLevelFloat = 9;
  // These get a value that differs from their defaults, yet no key may appear for them: the test
  // checks that the key is absent, not what it holds.
  StatsPanelStatics::gamesPlayed = 9;
  ScoresScriptStatics::highScoreFloat = 9;
  Step();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MoneyAmountSave"), 640);
  EXPECT_EQ(PlayerPrefs::GetInt("AnalogControlsSave"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("firstInstallSave"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Cur7BuyIntSave"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Cur1UseIntSave"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Cur7UseIntSave"), 2);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("cur9FRSave"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("cur9FRPriceSave"), 1000);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("cur10HTSave"), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("cur10HTPriceSave"), -1);
  int written = 0;
  // HasKey counts as 0 or 1, so the sum is the number of table keys present in the store.
  for (const auto& k : saved_keys::All()) written += PlayerPrefs::HasKey(k.key);
  EXPECT_EQ(written, 62);
  for (const char* key : {"currentLevelFloatSave", "nextLevelFloatSave", "wantedKilledEnemiesNumSave", "PlayedGames",
                          "TotalLosts", "highScore", "KillsNumber"})
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(SavingTest, EveryKeyOfTheTableIsWrittenByTheWritersItsRowNames) {
  // Each saved variable holds a value of its own, which no default and no other variable has.
  float value = 1000;
  // Values run from 1000 to 1068 over the 69 keys, and floats get an extra 0.5, as in 1003.5,
  // which a float holds exactly. A writer that stored the wrong variable under a key would
  // therefore show up as a mismatch.
  for (const SavedKey& k : saved_keys::All()) {
    if (k.IsInt()) *k.intVar = static_cast<int>(value);
    else *k.floatVar = value + 0.5f;
    value += 1;
  }
  StartSceneCanvasStatics::EndlessModeIsOn = true;  // the record is written only then
  // No single writer covers the table: the menu's keys, the level keys and the score keys come
  // from three separate calls, and a key that none of them writes fails the HasKey check below.
  SavingScript::SaveAll();
  LevelsScript::SaveLevelKeys();
  ScoresScript::SaveKeys();
  for (const SavedKey& k : saved_keys::All()) {
    SCOPED_TRACE(k.key);
    ASSERT_TRUE(PlayerPrefs::HasKey(k.key)) << "loaded and dumped, but nothing writes it";
    // The fallback of -1 is a value no variable holds here, so a read that falls back cannot pass
    // for a stored value.
    if (k.IsInt()) EXPECT_EQ(PlayerPrefs::GetInt(k.key, -1), *k.intVar);
    else EXPECT_EQ(PlayerPrefs::GetFloat(k.key, -1), *k.floatVar);
  }
}

TEST_F(SavingTest, EachLoadOfTheMenuReloadsEveryVariableFromTheStore) {
  Enter("Start Scene");
  // The store has no highScore key, so the reload must put back the default 0 in place of this
  // 500.
  ScoresScriptStatics::highScoreFloat = 500;  // never written outside an endless round
  // Cursor 4 must be bought and cursor 1 taken out of use for the 2 below to survive the reload:
  // the load turns a cursor in use that was not bought, or a second one in use, back to 1.
  S::cur4BuyInt = 2;
  S::cur1UseInt = 1;
  S::cur4UseInt = 2;  // written by the next frame...
  Step();
  S::cur4UseInt = 1;          // ...and changed after it
  loadSavedProgress = false;  // the scene's own saving behaviour reloads
  Load("Start Scene");
  Step();
  EXPECT_FLOAT_EQ(ScoresScriptStatics::highScoreFloat, 0);
  // The store holds 2 from the frame and the variable held 1, so a result of 2 shows that the load
  // read the store and did not keep what was in memory.
  EXPECT_EQ(S::cur4UseInt, 2);
}

TEST_F(SavingTest, ProgressSurvivesACommitAndAFreshLoadOfTheFile) {
  char tmpl[] = "/tmp/arena-saving-XXXXXX";
  // mkdtemp replaces the X characters in place, so the template has to be a writable array and not
  // a pointer to a literal.
  const std::filesystem::path dir = mkdtemp(tmpl);
  const std::string file = (dir / "prefs.txt").string();
  // Resets the store before opening a second file, so that this test commits to and reads back a
  // file whose path it knows. The scene is entered only after that, so its writes go to this file.
  PlayerPrefs::ResetForTests();
  PlayerPrefs::Open(file);
  Enter("Start Scene");
  // Cursor 3 chosen (every use flag set), cursor 3 bought, one maxed and one raised upgrade.
  for (auto* v : kUse) *v = 1;
  S::cur3UseInt = 2;
  S::cur3BuyInt = 2;
  FR::cur4FR = 5;
  FR::cur4FRPrice = -1;
  HT::cur2HT = 3;
  // The price has to match the level or the load would correct it: level 3 costs 3 x 250 = 750,
  // and the maxed level 5 above has -1.
  HT::cur2HTPrice = 750;
  OptionsScriptStatics::AnalogControls = 1;
  MoneyScriptStatics::MoneyAmount = 1234.5f;
  Step();
  // Commits the keys written by the frame to the file; the reset that follows drops the store, so
  // the file is all that carries them over.
  PlayerPrefs::Flush();

  PlayerPrefs::ResetForTests();
  Statics::ResetAll();
  // Runs after ResetAll, so that the defaults checked below, such as 0 for cursor 2's buy flag and
  // 1 for cursor 1's fire rate, must come from the load and not from the reset.
  Scramble();
  PlayerPrefs::Open(file);
  SavingScript::LoadSavedProgress();
  // Index 2 is cursor 3, the one in use; the other nine come back as the 1 they were saved with,
  // not as their defaults.
  for (int n = 0; n < 10; ++n) EXPECT_EQ(*kUse[n], n == 2 ? 2 : 1) << n + 1;
  EXPECT_EQ(S::cur3BuyInt, 2);
  EXPECT_EQ(S::cur2BuyInt, 0);
  EXPECT_FLOAT_EQ(FR::cur4FR, 5);
  EXPECT_EQ(FR::cur4FRPrice, -1);
  EXPECT_FLOAT_EQ(HT::cur2HT, 3);
  EXPECT_EQ(HT::cur2HTPrice, 750);
  EXPECT_FLOAT_EQ(FR::cur1FR, 1);
  EXPECT_EQ(OptionsScriptStatics::AnalogControls, 1);
  EXPECT_FLOAT_EQ(MoneyScriptStatics::MoneyAmount, 1234.5f);
  // Resets the store before its folder is removed, the same order as the fixture's TearDown.
  PlayerPrefs::ResetForTests();
  std::filesystem::remove_all(dir);
}

namespace {

// A stored value play cannot reach, and what the load makes of it.
struct BoundCase {
  const char* name;
  // Plain function pointers, so the lambdas in the table cannot capture anything; they reach the
  // store, the variables and the constants below as globals.
  void (*store)();  // the values in the store before the menu loads
  void (*check)();  // the variables after the load
  const char* key;  // the key the first log line names
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Each case writes just the keys it needs, and the keys it leaves out load as their defaults.
// Where one bad value forces another to change, the key named is the one reported first.
const BoundCase kBounds[] = {
    {"PriceNearTheIntegerLimit", [] { PlayerPrefs::SetInt("cur3FRPriceSave", INT_MAX - 100); },
     [] { EXPECT_EQ(FR::cur3FRPrice, 250); }, "cur3FRPriceSave"},
    {"PriceOfAnotherLevel",
     [] {
       PlayerPrefs::SetFloat("cur4HTSave", 3);
       // 250 is the price at level 1. With the level stored as 3, the level is kept and the price
       // is rebuilt from it as 3 x 250 = 750.
       PlayerPrefs::SetInt("cur4HTPriceSave", 250);
     },
     [] {
       EXPECT_FLOAT_EQ(HT::cur4HT, 3);
       EXPECT_EQ(HT::cur4HTPrice, 750);
     },
     "cur4HTPriceSave"},
    {"UpgradeLevelAboveFive", [] { PlayerPrefs::SetFloat("cur2FRSave", 9); },
     [] {
       EXPECT_FLOAT_EQ(FR::cur2FR, 5);
       // No price is stored, and its default of 250 does not fit level 5, so it loads as -1, the
       // price of a maxed track.
       EXPECT_EQ(FR::cur2FRPrice, -1);
     },
     "cur2FRSave"},
    {"UpgradeLevelNotANumber", [] { PlayerPrefs::SetFloat("cur5HTSave", kNaN); },
     [] {
       EXPECT_FLOAT_EQ(HT::cur5HT, 1);
       EXPECT_EQ(HT::cur5HTPrice, 250);
     },
     "cur5HTSave"},
    {"MoneyNotANumber", [] { PlayerPrefs::SetFloat("MoneyAmountSave", kNaN); },
     [] { EXPECT_FLOAT_EQ(MoneyScriptStatics::MoneyAmount, 0); }, "MoneyAmountSave"},
    {"MoneyInfinite", [] { PlayerPrefs::SetFloat("MoneyAmountSave", kInf); },
     [] { EXPECT_FLOAT_EQ(MoneyScriptStatics::MoneyAmount, saved_bounds::kMaxMoney); }, "MoneyAmountSave"},
    {"MoneyNegative", [] { PlayerPrefs::SetFloat("MoneyAmountSave", -40); },
     [] { EXPECT_FLOAT_EQ(MoneyScriptStatics::MoneyAmount, 0); }, "MoneyAmountSave"},
    {"LevelNotANumber", [] { PlayerPrefs::SetFloat("currentLevelFloatSave", kNaN); },
     [] {
       EXPECT_FLOAT_EQ(L::currentLevelFloat, 1);
       EXPECT_FLOAT_EQ(L::nextLevelFloat, 2);
     },
     "currentLevelFloatSave"},
    {"LevelHuge",
     [] {
       // 3e38 is finite but so large that adding 1 to it changes nothing, so a next level could
       // not be told from the current one. The load caps the level and makes the next one the cap
       // plus 1.
       PlayerPrefs::SetFloat("currentLevelFloatSave", 3e38f);
       PlayerPrefs::SetFloat("nextLevelFloatSave", 3e38f);
     },
     [] {
       EXPECT_FLOAT_EQ(L::currentLevelFloat, saved_bounds::kMaxLevel);
       EXPECT_FLOAT_EQ(L::nextLevelFloat, saved_bounds::kMaxLevel + 1);
     },
     "currentLevelFloatSave"},
    {"LevelBetweenWholeNumbers", [] { PlayerPrefs::SetFloat("currentLevelFloatSave", 2.6f); },
     [] { EXPECT_FLOAT_EQ(L::currentLevelFloat, 3); }, "currentLevelFloatSave"},
    {"TargetBetweenTwoWins",
     [] {
       PlayerPrefs::SetFloat("currentLevelFloatSave", 4);
       PlayerPrefs::SetFloat("nextLevelFloatSave", 5);
       // Targets start at 2 and grow by 3 with each win: 2, 5, 8, 11. A stored 7 lies between 5
       // and 8 and moves to the nearer 8, which level 4 allows with its three possible wins.
       PlayerPrefs::SetFloat("wantedKilledEnemiesNumSave", 7);
     },
     [] { EXPECT_FLOAT_EQ(L::wantedKilledEnemiesNum, 8); }, "wantedKilledEnemiesNumSave"},
    {"TargetOfMoreWinsThanLevels",
     [] {
       PlayerPrefs::SetFloat("currentLevelFloatSave", 2);
       PlayerPrefs::SetFloat("nextLevelFloatSave", 3);
       // Level 2 can follow at most one win, so the largest target it can have is 2 + 3 = 5.
       PlayerPrefs::SetFloat("wantedKilledEnemiesNumSave", 1e30f);
     },
     [] { EXPECT_FLOAT_EQ(L::wantedKilledEnemiesNum, 5); }, "wantedKilledEnemiesNumSave"},
    {"RecordInfinite", [] { PlayerPrefs::SetFloat("highScore", kInf); },
     [] { EXPECT_FLOAT_EQ(ScoresScriptStatics::highScoreFloat, saved_bounds::kMaxCount); }, "highScore"},
    {"GamesPlayedNegative", [] { PlayerPrefs::SetInt("PlayedGames", -3); },
     [] { EXPECT_EQ(StatsPanelStatics::gamesPlayed, 0); }, "PlayedGames"},
    {"UnknownControlScheme", [] { PlayerPrefs::SetInt("AnalogControlsSave", 2); },
     [] { EXPECT_EQ(OptionsScriptStatics::AnalogControls, 0); }, "AnalogControlsSave"},
    {"BuyFlagOfNoMeaning", [] { PlayerPrefs::SetInt("Cur6BuyIntSave", 5); }, [] { EXPECT_EQ(S::cur6BuyInt, 0); },
     "Cur6BuyIntSave"},
    {"CursorInUseNotBought",
     [] {
       PlayerPrefs::SetInt("Cur1UseIntSave", 1);
       // Cursor 8 has no buy flag in the store, so it drops to 1; that leaves no cursor in use,
       // and cursor 1 goes from its stored 1 to 2.
       PlayerPrefs::SetInt("Cur8UseIntSave", 2);
     },
     [] {
       EXPECT_EQ(S::cur8UseInt, 1);
       EXPECT_EQ(S::cur1UseInt, 2);
     },
     "Cur8UseIntSave"},
    {"TwoCursorsInUse",
     [] {
       PlayerPrefs::SetInt("Cur3BuyIntSave", 2);
       // Cursor 1's use flag is missing and defaults to 2, so two cursors claim to be in use.
       // Cursor 1 keeps the place, and cursor 3 stays bought but drops to 1.
       PlayerPrefs::SetInt("Cur3UseIntSave", 2);
     },
     [] {
       EXPECT_EQ(S::cur3BuyInt, 2);
       EXPECT_EQ(S::cur3UseInt, 1);
       EXPECT_EQ(S::cur1UseInt, 2);
     },
     "Cur3UseIntSave"},
};

// Takes WithParamInterface and not TestWithParam, because SavingTest already derives from
// testing::Test and a second copy of that base would be ambiguous.
class SavedBoundsTest : public SavingTest, public ::testing::WithParamInterface<BoundCase> {};

}  // namespace

TEST_P(SavedBoundsTest, AValueOutOfReachIsLoggedAndLoadedAsItsNearestSoundValue) {
  const BoundCase& c = GetParam();
  c.store();
  Engine::ClearLog();
  loadSavedProgress = false;  // the scene's own saving behaviour loads
  Load("Start Scene");
  // Checked before any frame is stepped, so the values are those the load produced and not ones a
  // frame changed afterwards.
  c.check();
  // An assertion that stops the test, since the next line reads element 0.
  ASSERT_FALSE(Engine::LogLines().empty());
  // Searching for the key with its quotes keeps a longer key that merely contains this one from
  // matching.
  EXPECT_NE(Engine::LogLines()[0].find(std::string("\"") + c.key + "\""), std::string::npos) << Engine::LogLines()[0];
  // Mended in the store too: the next load says nothing.
  const size_t lines = Engine::LogLines().size();
  // No frame has run between the two loads, so the menu's writing every frame cannot have mended
  // the store; a silent second load shows that the first one did.
  Load("Start Scene");
  c.check();
  EXPECT_EQ(Engine::LogLines().size(), lines);
}

// GoogleTest requires these names to be unique and limited to letters, digits and underscores, so
// a new case's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Saving, SavedBoundsTest, ::testing::ValuesIn(kBounds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavingTest, SoundValuesAtTheirLimitsLoadAsTheyAre) {
  PlayerPrefs::SetFloat("currentLevelFloatSave", 7);
  PlayerPrefs::SetFloat("nextLevelFloatSave", 8);
  // 2 + 6 x 3 = 20, the upper end of what the target check accepts at level 7.
  PlayerPrefs::SetFloat("wantedKilledEnemiesNumSave", 20);  // six wins, the most level 7 can have
  PlayerPrefs::SetFloat("MoneyAmountSave", 12.5f);
  PlayerPrefs::SetFloat("highScore", 1234.5f);
  PlayerPrefs::SetFloat("cur1FRSave", 5);
  PlayerPrefs::SetInt("cur1FRPriceSave", 1250);  // the last step's price, before the next frame maxes it
  PlayerPrefs::SetFloat("cur2HTSave", 5);
  PlayerPrefs::SetInt("cur2HTPriceSave", -1);
  PlayerPrefs::SetInt("Cur9BuyIntSave", 2);
  // Needed because a missing key would default to 2 and clash with cursor 9, which would be
  // corrected and logged.
  PlayerPrefs::SetInt("Cur1UseIntSave", 1);
  PlayerPrefs::SetInt("Cur9UseIntSave", 2);
  PlayerPrefs::SetInt("AnalogControlsSave", 3);
  Engine::ClearLog();
  loadSavedProgress = false;
  Load("Start Scene");
  // The streamed message is evaluated only when the check fails, that is when the log has a line,
  // so reading element 0 is within bounds.
  EXPECT_TRUE(Engine::LogLines().empty()) << Engine::LogLines()[0];
  EXPECT_FLOAT_EQ(L::wantedKilledEnemiesNum, 20);
  EXPECT_FLOAT_EQ(MoneyScriptStatics::MoneyAmount, 12.5f);
  // Level 5 is accepted with either 1250 or -1. No frame is stepped here, so the 1250 is still in
  // place.
  EXPECT_EQ(FR::cur1FRPrice, 1250);
  EXPECT_EQ(S::cur9UseInt, 2);
  EXPECT_EQ(OptionsScriptStatics::AnalogControls, 3);
}
