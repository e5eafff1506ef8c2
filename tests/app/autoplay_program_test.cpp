// The built-in player on the real program: five minutes from a new save, with adverts and with
// none, in the career and in endless rounds. It must get past every advert card and panel, and
// what it logs must stay a few lines however often a click is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../support/Program.h"

namespace {

using program::Field;
using program::Number;
using program::ReadAll;
using program::Top;

struct Played {
  std::string dump;
  std::vector<std::string> log;
};

// Five minutes of the built-in player from a new save (its own store), headless.
Played PlayFiveMinutes(const std::string& name, const std::string& args) {
  program::TempDir dir;
  const program::RunResult r = program::Run("--headless --autoplay --seconds 300 --prefs " +
                                                (dir / "prefs.txt").string() + " --dump-state " +
                                                (dir / "dump.json").string() + " " + args,
                                            dir);
  EXPECT_EQ(r.status, 0) << r.command << "\n" << r.err;
  Played p{ReadAll(dir / "dump.json"), {}};
  std::istringstream lines(r.err);
  for (std::string line; std::getline(lines, line);) p.log.push_back(line);
  EXPECT_EQ(Top(p.dump, "time"), "300") << name;
  return p;
}

// Few lines, none said twice.
void ExpectAShortLog(const Played& p, const std::string& name) {
  EXPECT_LT(p.log.size(), 20u) << name;
  const std::set<std::string> distinct(p.log.begin(), p.log.end());
  EXPECT_EQ(distinct.size(), p.log.size()) << name << ": a line is repeated";
}

}  // namespace

TEST(AutoplayProgram, CareerPlaysPastEveryAdvertAsFarAsWithNoAdverts) {
  const Played adverts = PlayFiveMinutes("adverts", "");
  const Played none = PlayFiveMinutes("no adverts", "--no-adverts");
  for (const Played* p : {&adverts, &none}) {
    const std::string name = p == &adverts ? "adverts" : "no adverts";
    EXPECT_EQ(Top(p->dump, "scene"), "\"Level01\"") << name;
    ExpectAShortLog(*p, name);
  }
  // Every interstitial came at a won panel, and the player went on past each of them.
  const double shown = std::atof(Field(adverts.dump, "adverts", "video").c_str());
  const double level = Number(adverts.dump, "LevelsScript", "currentLevelFloat");
  EXPECT_GE(shown, 3);
  EXPECT_GE(level, shown + 3);
  EXPECT_NEAR(level, Number(none.dump, "LevelsScript", "currentLevelFloat"), 1);
}

TEST(AutoplayProgram, EndlessRoundsStartAgainPastEveryAdvert) {
  for (const char* adverts : {"", "--no-adverts"}) {
    SCOPED_TRACE(*adverts ? adverts : "adverts");
    program::TempDir dir;
    std::ofstream(dir / "endless.txt") << "0 click EndlessModeButton\n0.1 click ExtremeButton\n";
    const Played p = PlayFiveMinutes(
        "endless", std::string("--scene \"Start Scene\" --input ") + (dir / "endless.txt").string() + " " + adverts);
    EXPECT_EQ(Top(p.dump, "scene"), "\"EndlessMode\"");
    ExpectAShortLog(p, "endless");
    // An extreme round lasts seconds: dozens of rounds, and an interstitial about every minute.
    EXPECT_GE(Number(p.dump, "StatsPanel", "gamesPlayed"), 10);
    EXPECT_GE(std::atof(Field(p.dump, "adverts", "video").c_str()), 3);
  }
}
