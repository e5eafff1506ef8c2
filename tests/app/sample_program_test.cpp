// --sample on the real program: a line every second and at every change of round or ship, figures
// that agree with the state dump at the end, and no effect on that dump.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../support/Program.h"
#include "app/Options.h"

namespace {

using program::Number;
using program::ReadAll;

struct Sample {
  double time;
  std::string scene;
  unsigned long long round;
  bool alive;
  int enemies;
  double money, level, kills;
  int games;
};

std::vector<Sample> ReadSamples(const std::string& text, std::string& header) {
  std::istringstream in(text);
  std::getline(in, header);
  std::vector<Sample> out;
  for (std::string line; std::getline(in, line);) {
    std::istringstream f(line);
    Sample s{};
    std::string alive;
    std::getline(f, line, '\t');
    s.time = std::stod(line);
    std::getline(f, s.scene, '\t');
    f >> s.round >> alive >> s.enemies >> s.money >> s.level >> s.kills >> s.games;
    s.alive = alive == "1";
    out.push_back(s);
  }
  return out;
}

// Two minutes of extreme endless rounds from a new save (its own store), with the built-in player.
std::string Endless(const program::TempDir& dir, const std::string& name, const std::string& extra) {
  std::ofstream(dir / "endless.txt") << "0 click EndlessModeButton\n0.1 click ExtremeButton\n";
  const program::RunResult r =
      program::Run("--headless --autoplay --seed 5 --seconds 120 --scene \"Start Scene\" --input " +
                       (dir / "endless.txt").string() + " --prefs " + (dir / (name + ".prefs")).string() +
                       " --dump-state " + (dir / (name + ".json")).string() + " " + extra,
                   dir);
  EXPECT_EQ(r.status, 0) << r.command << "\n" << r.err;
  return ReadAll(dir / (name + ".json"));
}

}  // namespace

TEST(SampleProgram, FollowsEveryRoundAndAgreesWithTheDumpWithoutChangingIt) {
  program::TempDir dir;
  const std::string plain = Endless(dir, "plain", "");
  const std::string sampled = Endless(dir, "sampled", "--sample " + (dir / "samples.tsv").string());
  EXPECT_TRUE(plain == sampled) << "sampling changed the run";

  std::string header;
  const std::vector<Sample> s = ReadSamples(ReadAll(dir / "samples.tsv"), header);
  EXPECT_EQ(header, "time\tscene\tround\talive\tenemies\tmoney\tlevel\tkills\tgames");
  ASSERT_FALSE(s.empty());
  // Every whole second of the run has its line.
  std::set<int> seconds;
  for (const Sample& x : s)
    if (x.time == static_cast<int>(x.time)) seconds.insert(static_cast<int>(x.time));
  for (int t = 1; t <= 120; ++t) EXPECT_TRUE(seconds.count(t)) << "no line at " << t << " s";
  // Each round begins with its ship flying, and its loss is told at once: every round but the last
  // has a line with the ship lost before the next round's first line.
  std::vector<unsigned long long> rounds;
  std::set<unsigned long long> lost;
  for (const Sample& x : s) {
    if (x.round == 0) continue;
    if (rounds.empty() || rounds.back() != x.round) {
      EXPECT_TRUE(x.alive) << "round " << x.round << " at " << x.time;
      rounds.push_back(x.round);
    }
    if (!x.alive) lost.insert(x.round);
  }
  const double games = Number(sampled, "StatsPanel", "gamesPlayed");
  EXPECT_GE(games, 5) << "extreme rounds last seconds";
  EXPECT_EQ(static_cast<double>(rounds.size()), games);
  for (size_t i = 0; i + 1 < rounds.size(); ++i) EXPECT_TRUE(lost.count(rounds[i])) << "round " << i;
  // The last line holds the figures the dump ends with.
  EXPECT_EQ(s.back().scene, "EndlessMode");
  EXPECT_DOUBLE_EQ(s.back().money, Number(sampled, "MoneyScript", "MoneyAmount"));
  EXPECT_DOUBLE_EQ(s.back().kills, Number(sampled, "ScoresScript", "totalKillsNumber"));
  EXPECT_EQ(s.back().games, games);
  int most = 0;
  for (const Sample& x : s) most = std::max(most, x.enemies);
  EXPECT_GT(most, 0) << "enemies were counted";
}

TEST(SampleProgram, AFileThatCannotBeWrittenStopsTheRunWithTheReason) {
  program::TempDir dir;
  const program::RunResult r = program::Run("--headless --frames 5 --prefs " + (dir / "prefs.txt").string() +
                                                " --sample " + (dir / "no/such/dir.tsv").string(),
                                            dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write the samples"), std::string::npos) << r.err;
}

TEST(SampleProgram, TheFlagTakesAFileName) {
  std::string err;
  auto o = ParseOptions({"--sample", "s.tsv"}, err);
  ASSERT_TRUE(o) << err;
  EXPECT_EQ(o->sample, "s.tsv");
  EXPECT_TRUE(ParseOptions({}, err)->sample.empty()) << "off unless asked for";
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--sample"}, {"--sample", ""}, {"--sample", "--headless"}}) {
    EXPECT_FALSE(ParseOptions(bad, err)) << bad.size();
    EXPECT_EQ(err.rfind("--sample needs", 0), 0u) << err;
  }
}
