// The shop in the real program: scripted taps through the shop, then a restart that finds every
// purchase, and a run killed less than half a second after its last purchase that still kept it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "../support/Program.h"
#include "platform/Prefs.h"
#include "platform/PrefsFile.h"
#include "platform/PrefsStore.h"

namespace {

using program::Number;

class ShopProgramTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }
  // A returning player's saved progress with this much money.
  void SaveMoney(float money) const {
    PrefsStore store;
    store.Open(Path("prefs.txt"));
    store.SetInt("firstInstallSave", 1);
    store.SetFloat("MoneyAmountSave", money);
    store.Flush();
  }
  std::string Run(const std::string& name, const std::string& args) {
    const program::RunResult r = program::Run("--headless --scene \"Start Scene\" --prefs " + Path("prefs.txt") +
                                                  " --dump-state " + Path(name + ".json") + " " + args,
                                              dir_, name + ".err");
    EXPECT_EQ(r.status, 0) << r.command << "\n" << r.err;
    EXPECT_EQ(r.err.find("click"), std::string::npos) << "a scripted tap missed:\n" << r.err;
    return program::ReadAll(Path(name + ".json"));
  }

  program::TempDir dir_;
};

// What the shopping script below leaves, as the dump shows it.
struct Expected {
  const char* owner;
  const char* name;
  double value;
};
const Expected kAfterShopping[] = {
    {"MoneyScript", "MoneyAmount", 20500},    {"ShopScript", "cur2BuyInt", 2},
    {"ShopScript", "cur3BuyInt", 2},          {"ShopScript", "cur4BuyInt", 0},
    {"ShopScript", "cur1UseInt", 1},          {"ShopScript", "cur2UseInt", 2},
    {"ShopScript", "cur3UseInt", 1},          {"FRUpgradesScript", "cur1FR", 5},
    {"FRUpgradesScript", "cur1FRPrice", -1},  {"FRUpgradesScript", "cur2FR", 2},
    {"FRUpgradesScript", "cur2FRPrice", 500}, {"HTUpgrades", "cur2HT", 3},
    {"HTUpgrades", "cur2HTPrice", 750},       {"HTUpgrades", "cur1HT", 1},
    {"HTUpgrades", "cur1HTPrice", 250},
};

}  // namespace

TEST_F(ShopProgramTest, EveryBuyUseLevelAndPriceSurvivesARestart) {
  SaveMoney(30000);
  Write("shop.txt",
        "0.5 click ShopButton\n"
        "1.0 click Cur1FR\n1.1 click Cur1FR\n1.2 click Cur1FR\n1.3 click Cur1FR\n"  // to the top: 2500
        "1.5 click NextButton\n"
        "2.0 click BuyCursor2\n2.1 click UseCursor2\n"
        "2.2 click Cur2FR\n2.3 click Cur2HT\n2.4 click Cur2HT\n"
        "2.6 click NextButton\n"
        "3.1 click BuyCursor3\n");
  const std::string shopped = Run("shop", "--seconds 3.5 --input " + Path("shop.txt"));
  Write("open.txt", "0.1 click ShopButton\n");
  const std::string again = Run("again", "--frames 20 --input " + Path("open.txt"));
  for (const Expected& e : kAfterShopping) {
    const std::string owner = e.owner;
    EXPECT_EQ(Number(shopped, owner, e.name), e.value) << owner << "." << e.name << " after shopping";
    EXPECT_EQ(Number(again, owner, e.name), e.value) << owner << "." << e.name << " after the restart";
  }
  EXPECT_EQ(program::Field(again, "texts", "UseCursor2Button Text"), "\"Using\"");
  EXPECT_EQ(program::Field(again, "texts", "Cur2HTPrice"), "\"750\"");
  EXPECT_EQ(program::Field(again, "active", "BuyCursor3Button"), "false");
  EXPECT_EQ(program::Field(again, "active", "Cur1FRMax"), "true");
}

// The program runs in real time (a window on SDL's offscreen video driver) and is killed with
// SIGKILL: nothing gets to flush at exit, so only what was committed while it ran is on disk.
// The buy at 1.5 s is the first change since the start's commit and is committed anyway; the use
// and the step that follow within 0.2 s fall inside the regular second between commits, so they
// are on disk only if a purchase commits at once.
TEST_F(ShopProgramTest, APurchaseIsOnDiskWhenTheProgramIsKilledHalfASecondLater) {
  SaveMoney(1500);
  Write("shop.txt",
        "0.5 click ShopButton\n1.0 click NextButton\n1.5 click BuyCursor2\n1.6 click UseCursor2\n"
        "1.7 click Cur2FR\n");
  const std::string prefs = Path("prefs.txt");
  const std::string input = Path("shop.txt");
  const std::string err = Path("run.err");
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!std::freopen(err.c_str(), "w", stderr)) ::_exit(127);
    ::execl(ARENA_BINARY, ARENA_BINARY, "--scene", "Start Scene", "--prefs", prefs.c_str(), "--input", input.c_str(),
            "--seconds", "120", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Read without opening a store: a store asks for the file's lock, and one that got it before the
  // program did would leave the program saving nothing.
  auto saved = [&](const char* key) {
    for (auto& [k, v] : prefs_file::Load(prefs).entries)
      if (k == key && !v.isFloat) return int(int32_t(v.bits));
    return -1;
  };
  // Waits for the buy to reach the file, then gives the program half a second more.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  bool bought = false;
  while (!bought && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    bought = saved("Cur2BuyIntSave") == 2;
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) FAIL() << "the program ended early:\n" << program::ReadAll(err);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(bought ? 650 : 0));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(bought) << "the buy never reached the file:\n" << program::ReadAll(err);
  ASSERT_TRUE(WIFSIGNALED(status));

  PrefsStore store;
  store.Open(prefs);
  EXPECT_EQ(store.GetInt("Cur2BuyIntSave", -1), 2);
  EXPECT_EQ(store.GetInt("Cur2UseIntSave", -1), 2) << "the use 0.1 s after the buy";
  EXPECT_EQ(store.GetInt("Cur1UseIntSave", -1), 1);
  EXPECT_EQ(store.GetFloat("cur2FRSave", -1), 2) << "the step 0.2 s after the buy";
  EXPECT_EQ(store.GetInt("cur2FRPriceSave", -1), 500);
  EXPECT_EQ(store.GetFloat("MoneyAmountSave", -1), 250);
  EXPECT_EQ(program::ReadAll(err).find("click"), std::string::npos) << program::ReadAll(err);
}

TEST_F(ShopProgramTest, APriceNearTheIntegerLimitIsMendedAtLoadAndUpgradesCostWhatTheyShould) {
  {
    PrefsStore store;
    store.Open(Path("prefs.txt"));
    store.SetInt("firstInstallSave", 1);
    store.SetFloat("MoneyAmountSave", 3e9f);
    store.SetInt("cur1FRPriceSave", 2147483500);  // a valid file that play could never have written
    store.Flush();
  }
  Write("up.txt", "0.5 click ShopButton\n1.0 click Cur1FR\n1.1 click Cur1FR\n1.2 click Cur1FR\n1.3 click Cur1FR\n");
  const program::RunResult r = program::Run("--headless --scene \"Start Scene\" --frames 120 --prefs " +
                                                Path("prefs.txt") + " --dump-state " + Path("up.json") + " --input " +
                                                Path("up.txt"),
                                            dir_, "up.err");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("\"cur1FRPriceSave\" held 2147483500, which play cannot reach; using 250"), std::string::npos)
      << r.err;
  const std::string dump = program::ReadAll(Path("up.json"));
  EXPECT_EQ(Number(dump, "FRUpgradesScript", "cur1FR"), 5);
  EXPECT_EQ(Number(dump, "FRUpgradesScript", "cur1FRPrice"), -1);
  EXPECT_EQ(Number(dump, "MoneyScript", "MoneyAmount"), double(3e9f - 2500.f)) << "250 + 500 + 750 + 1000 spent";
}
