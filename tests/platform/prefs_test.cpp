/*
 * Checks saved preferences from plain reads in memory down to what is left on disk after damage, a
 * kill or a rival process. Many cases go through the static `PlayerPrefs`, which works on
 * `PrefsStore::Global()`, while others make local stores so that several can meet on one file. A
 * value reaches the disk by a set followed by `Flush` or a due `Tick`, and the tests then read the
 * file back with `prefs_file::Load` or a new store. Two live stores cannot both save to one path,
 * so scopes and resets decide when the next may open it. Warnings are read from the engine's
 * shared log.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/PrefsFile.h"
#include "platform/PrefsStore.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// A folder of its own for one test, removed with its contents when the object goes out of scope.
struct TempDir {
  std::string path;
  TempDir() {
    // `mkdtemp` overwrites the six X's in place, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/prefs-test-XXXXXX";
    char* made = mkdtemp(tmpl);
    EXPECT_NE(made, nullptr);
    // On failure the path stays empty, and the destructor then removes nothing.
    path = made ? made : "";
  }
  ~TempDir() {
    // The overload with an error code reports failure without throwing, which matters in a
    // destructor.
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

// Returns the bytes unchanged. A file that is missing or cannot be opened gives "", the same as an
// empty one, so callers check existence separately where it matters.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Replaces the whole content. The folder must already exist, and the stream's destructor closes
// the file before the caller goes on to read it.
void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Files in `dir` whose names start with `prefix`.
std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> out;
  // The iterator gives entries in no set order, so callers look at the count or use the single
  // match. `rfind` with position 0 can match only at the start of the name.
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().string());
  return out;
}

// What the file at `path` holds for `key` as committed, read without opening a store (which would
// ask for the file's lock).
int SavedInt(const std::string& path, const std::string& key, int defaultValue) {
  auto r = prefs_file::Load(path);
  // The stored bits are unsigned, so -1 is held as 0xffffffff and the cast through `int32_t`
  // brings the sign back. A float under the same key counts as absent.
  for (auto& [k, v] : r.entries)
    if (k == key && !v.isFloat) return int(int32_t(v.bits));
  return defaultValue;
}

// Gives the exact bit pattern, because `==` on floats cannot tell -0.0 from 0.0 and is false for
// NaN even against itself. `memcpy` is the defined way to reinterpret the bytes.
uint32_t Bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}
float BitsToFloat(uint32_t b) {
  float f;
  std::memcpy(&f, &b, sizeof f);
  return f;
}

// A file whose header matches its body, so only the body's content can be at fault.
std::string WithHeader(const std::string& body, int count, int version = 1) {
  // Eight hex digits and the terminating zero.
  char crc[9];
  std::snprintf(crc, sizeof crc, "%08x", prefs_file::Checksum(body));
  // The header holds the format version, the entry count and the checksum of the body. `count` and
  // `version` come from the caller, so a case can make either one wrong while the checksum still
  // fits.
  return "arena-prefs " + std::to_string(version) + " " + std::to_string(count) + " " + crc + "\n" + body;
}

// Starts each test with a reset `PlayerPrefs` and an empty log, since both are shared by the whole
// process. Nothing is opened here, so a test that never calls `Open` works in memory only.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::ResetForTests();
    Engine::ClearLog();
    // Only the name is made; the file does not exist until a test writes or commits it.
    path = dir.path + "/prefs.txt";
  }
  // Runs before the members are destroyed, so the global store is reset while its folder still
  // exists.
  void TearDown() override { PlayerPrefs::ResetForTests(); }
  TempDir dir;
  std::string path;
};

}  // namespace

// ---- values in memory ----

TEST_F(PrefsTest, MissingKeysReadAsTheirDefault) {
  EXPECT_FALSE(PlayerPrefs::HasKey("PlayedGames"));
  EXPECT_EQ(PlayerPrefs::GetInt("PlayedGames"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayedGames", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("highScore", 2.5f), 2.5f);

  PlayerPrefs::SetInt("PlayedGames", 3);
  PlayerPrefs::SetFloat("highScore", 120.25f);
  EXPECT_TRUE(PlayerPrefs::HasKey("PlayedGames"));
  EXPECT_EQ(PlayerPrefs::GetInt("PlayedGames", 7), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("highScore", 2.5f), 120.25f);
  // std::string keys and literal keys are the same keys.
  EXPECT_EQ(PlayerPrefs::GetInt(std::string("PlayedGames"), 7), 3);
  PlayerPrefs::SetInt(std::string("PlayedGames"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("PlayedGames", 7), 4);
}

TEST_F(PrefsTest, KeysAreCaseSensitive) {
  PlayerPrefs::SetInt("Cur2BuyIntSave", 1);
  PlayerPrefs::SetInt("cur2BuyIntSave", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("Cur2BuyIntSave", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("cur2BuyIntSave", -1), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey("CUR2BUYINTSAVE"));
  EXPECT_EQ(PlayerPrefs::GetInt("CUR2BUYINTSAVE", -1), -1);
}

TEST_F(PrefsTest, EachKeyHoldsOneType) {
  PlayerPrefs::SetInt("lives", 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("lives", 9.5f), 9.5f);  // read as the other type: default
  EXPECT_EQ(PlayerPrefs::GetInt("lives", 0), 3);

  PlayerPrefs::SetFloat("lives", 1.5f);  // the last write decides the type
  EXPECT_EQ(PlayerPrefs::GetInt("lives", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("lives", 0), 1.5f);
}

// ---- committing and loading ----

TEST_F(PrefsTest, FlushCommitsAndAFreshLoadSeesEveryValue) {
  // None of these folders exist yet, so the commit has to create them.
  const std::string nested = dir.path + "/not/yet/there/prefs.txt";
  // clang-format off
  const std::vector<std::string> keys = {
      "MoneyAmountSave", "", " spaces around ", "back\\slash", "x\\x41", "tab\tcr\rnul" + std::string(1, '\0'),
      "ünïcødé ключ", std::string(300, 'k'), "i 1 looks like a line"};
  // clang-format on
  const std::vector<int> ints = {0, 1, -1, INT_MAX, INT_MIN, 42, 1000000, -77, 5};

  PlayerPrefs::Open(nested);
  // Pairs nine keys with nine values by index, so the empty key holds 1 and the 300-byte key holds
  // -77. The keys contain characters that the line format must escape, and one looks like an entry
  // itself.
  for (size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetInt(keys[i], ints[i]);
  PlayerPrefs::SetFloat("float key", 0.75f);
  PlayerPrefs::Flush();
  ASSERT_TRUE(fs::exists(nested));

  // Drops the values in memory, so what is read after the next `Open` can only have come from the
  // file.
  PlayerPrefs::ResetForTests();
  EXPECT_FALSE(PlayerPrefs::HasKey("MoneyAmountSave"));
  PlayerPrefs::Open(nested);
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_TRUE(PlayerPrefs::HasKey(keys[i])) << i;
    EXPECT_EQ(PlayerPrefs::GetInt(keys[i], 123), ints[i]) << i;
  }
  EXPECT_EQ(PlayerPrefs::GetFloat("float key", 0), 0.75f);
  EXPECT_EQ(PlayerPrefs::GetInt("float key", 9), 9);
  // Nine int keys and one float key. Two keys that became the same when written would make this
  // smaller.
  EXPECT_EQ(PrefsStore::Global().Size(), keys.size() + 1);
  EXPECT_TRUE(Engine::LogLines().empty());
}

TEST_F(PrefsTest, FloatsRoundTripBitForBit) {
  // clang-format off
  const std::vector<float> awkward = {
      0.1f, -0.0f, 0.0f, FLT_MAX, -FLT_MAX, 1e-38f, FLT_MIN, std::numeric_limits<float>::denorm_min(),
      -std::numeric_limits<float>::denorm_min(), 3.4e-40f, 1.f / 3.f, std::nextafter(1.f, 2.f), 16777215.f,
      123456.789f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
      std::numeric_limits<float>::quiet_NaN()};
  // clang-format on
  PlayerPrefs::Open(path);
  // The keys are f0 to f16, one for each value. Infinity and NaN are included, which a decimal
  // text format could easily lose.
  for (size_t i = 0; i < awkward.size(); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), awkward[i]);
  PlayerPrefs::Flush();
  PlayerPrefs::ResetForTests();
  PlayerPrefs::Open(path);
  // Compares bit patterns, so the sign of zero and the NaN row are really tested. The default of
  // 42 would show a key that was lost.
  for (size_t i = 0; i < awkward.size(); ++i)
    EXPECT_EQ(Bits(PlayerPrefs::GetFloat("f" + std::to_string(i), 42.f)), Bits(awkward[i])) << awkward[i];
}

TEST_F(PrefsTest, TickCommitsChangesAboutOnceASecondAndNothingElse) {
  // Identifies the file itself and not its content: renaming a new file over the path gives
  // another inode even when the bytes are equal.
  auto inode = [&] {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_ino;
  };
  // Gives -1 when the file or the key is missing, which no value set below can be confused with.
  auto readFile = [&] {
    auto r = prefs_file::Load(path);
    for (auto& [k, v] : r.entries)
      if (k == "x") return int(v.bits);
    return -1;
  };

  PrefsStore store;
  store.Open(path);
  store.Tick(100.0);  // nothing changed: nothing written
  // Waits until pending writes are done, or the check below could look at the disk before a write
  // had landed and pass by luck.
  store.WaitForWrites();
  EXPECT_FALSE(fs::exists(path));

  store.SetInt("x", 1);
  // The same time as the tick before, and it still commits: a tick that had nothing to write does
  // not start the interval.
  store.Tick(100.0);
  store.WaitForWrites();
  EXPECT_EQ(readFile(), 1);

  store.SetInt("x", 2);
  store.Tick(100.5);  // too soon after the last commit
  store.WaitForWrites();
  EXPECT_EQ(readFile(), 1);
  // Exactly one second after the commit at 100.0, so the boundary itself counts as due.
  store.Tick(101.0);
  store.WaitForWrites();
  EXPECT_EQ(readFile(), 2);

  // Writing the values they already hold changes nothing, so the file is not replaced.
  const auto before = inode();
  store.SetInt("x", 2);
  // Ten seconds after the last write time leaves the interval no part in this: both the tick and
  // the flush skip the write because the value is unchanged.
  store.Tick(110.0);
  store.Flush();
  EXPECT_EQ(inode(), before);
  EXPECT_TRUE(Engine::LogLines().empty());
}

TEST_F(PrefsTest, EachCommitKeepsThePreviousFileAsBackup) {
  PrefsStore store;
  store.Open(path);
  store.SetInt("gen", 1);
  store.Flush();
  // The first commit had no earlier file to keep, so there is no backup until the second.
  EXPECT_FALSE(fs::exists(path + ".bak"));
  const std::string first = ReadAll(path);
  store.SetInt("gen", 2);
  store.Flush();
  EXPECT_EQ(ReadAll(path + ".bak"), first);
  EXPECT_TRUE(FilesStartingWith(dir.path, "prefs.txt.tmp").empty());
}

TEST_F(PrefsTest, MissingFileIsNotDamage) {
  const std::string nested = dir.path + "/sub/prefs.txt";
  PlayerPrefs::Open(nested);
  EXPECT_EQ(PrefsStore::Global().Size(), 0u);
  PlayerPrefs::Flush();  // nothing to commit
  // Not even the folder may appear when there was nothing to save.
  EXPECT_FALSE(fs::exists(dir.path + "/sub"));
  EXPECT_TRUE(Engine::LogLines().empty());
}

TEST_F(PrefsTest, FailedCommitIsReportedOnceKeptAndRetried) {
  // A regular file in the folder's place makes the commit fail for root too, which a permission
  // bit would not do.
  WriteAll(dir.path + "/blocker", "a file where the folder should be");
  const std::string blocked = dir.path + "/blocker/prefs.txt";
  PlayerPrefs::Open(blocked);
  PlayerPrefs::SetInt("MoneyAmountSave", 9);
  PlayerPrefs::Flush();
  ASSERT_EQ(Engine::LogLines().size(), 1u);
  EXPECT_NE(Engine::LogLines()[0].find("could not save"), std::string::npos) << Engine::LogLines()[0];
  // Gives the store two more chances to fail, one by `Tick` and one by `Flush`, to show that a
  // repeat adds no log line.
  PlayerPrefs::Tick(50.0);
  PlayerPrefs::Flush();
  EXPECT_EQ(Engine::LogLines().size(), 1u);  // the same failure is not repeated
  EXPECT_EQ(PlayerPrefs::GetInt("MoneyAmountSave"), 9);

  fs::remove(dir.path + "/blocker");
  PlayerPrefs::Flush();  // no new change, but the failed commit is retried
  EXPECT_EQ(SavedInt(blocked, "MoneyAmountSave", 0), 9);
  ASSERT_EQ(Engine::LogLines().size(), 2u);
  // The recovery is logged once as well, so the log holds one line for the failure and one for its
  // end.
  EXPECT_NE(Engine::LogLines()[1].find("works again"), std::string::npos) << Engine::LogLines()[1];
}

// ---- damaged files ----

namespace {

// One way to spoil a file. `make` receives the text of a good file, which some cases edit and
// others ignore.
struct Damage {
  const char* name;
  // Turns a good file's text into the damaged one; writes it at `path` itself.
  void (*make)(const std::string& path, const std::string& good);
};
// Listings (`ctest -N`) show the case by its name, not as the bytes of the struct.
void PrintTo(const Damage& c, std::ostream* os) { *os << c.name; }

// The body the store writes for gen 2 and speed 3. Floats are stored as the hex of their bits:
// 40400000 has exponent 1 and mantissa 1.5, and 1.5 times 2 is 3.0.
const std::string kGoodBody = "i 2 gen\nf 40400000 speed\n";

// Some rows spoil the raw bytes. Others go through `WithHeader`, so their checksum is right and
// the body or header fields alone must be refused: 4294967296, for example, is 2^32, one more than
// 32 bits can hold. TruncatedAtLineEnd keeps only whole lines, so every remaining line is well
// formed and just the header can give the loss away.
const Damage kDamages[] = {
    {"TruncatedMidLine", [](auto& p, auto& good) { WriteAll(p, good.substr(0, good.size() - 5)); }},
    {"TruncatedAtLineEnd",
     [](auto& p, auto& good) { WriteAll(p, good.substr(0, good.rfind('\n', good.size() - 2) + 1)); }},
    // The literal is cut after \x7f so that the E is not read as a hex digit.
    // clang-format off
    {"Garbage", [](auto& p, auto&) { WriteAll(p, "\x7f" "ELF\0\x01\x02 garbage \xff\xfe\n\n"s); }},
    // clang-format on
    {"BadChecksum",
     [](auto& p, auto& good) {
       std::string s = good;
       // Changes the last checksum digit, the character before the first newline. A '0' becomes
       // '1' and anything else becomes '0', so the result differs from the original whatever the
       // digit was.
       s[s.find('\n') - 1] = s[s.find('\n') - 1] == '0' ? '1' : '0';
       WriteAll(p, s);
     }},
    {"WrongTypeToken", [](auto& p, auto&) { WriteAll(p, WithHeader("i 2 gen\nd 40400000 speed\n", 2)); }},
    {"IntKeyHoldingAFloat", [](auto& p, auto&) { WriteAll(p, WithHeader("i 2.5 gen\nf 40400000 speed\n", 2)); }},
    {"IntOutOfRange", [](auto& p, auto&) { WriteAll(p, WithHeader("i 4294967296 gen\n", 1)); }},
    {"CountMismatch", [](auto& p, auto&) { WriteAll(p, WithHeader(kGoodBody, 3)); }},
    {"DuplicateKey", [](auto& p, auto&) { WriteAll(p, WithHeader("i 2 gen\ni 3 gen\n", 2)); }},
    {"NewerFormat", [](auto& p, auto&) { WriteAll(p, WithHeader(kGoodBody, 2, 2)); }},
    {"EmptyFile", [](auto& p, auto&) { WriteAll(p, ""); }},
    {"NoReadPermission",
     [](auto& p, auto& good) {
       // Written first, since the mode set next would stop a later write by an ordinary user.
       WriteAll(p, good);
       ::chmod(p.c_str(), 0);
     }},
};

// Runs every damage with and without a backup, so the 12 rows make 24 tests.
class PrefsDamageTest : public PrefsTest, public ::testing::WithParamInterface<std::tuple<Damage, bool>> {};

}  // namespace

TEST_P(PrefsDamageTest, DamagedFileIsMovedAsideReportedAndTheBackupUsed) {
  const auto& [damage, withBackup] = GetParam();
  if (std::string(damage.name) == "NoReadPermission" && geteuid() == 0)
    GTEST_SKIP() << "permissions do not stop root from reading";

  // A good history: generation 1 then 2, so the backup holds 1.
  {
    // The block ends this store before the file is damaged and opened again. While it lived, its
    // lock would keep the global store from saving.
    PrefsStore store;
    store.Open(path);
    store.SetInt("gen", 1);
    store.SetFloat("speed", 3.0f);
    store.Flush();
    store.SetInt("gen", 2);
    store.Flush();
  }
  const std::string good = ReadAll(path);
  // Pins the exact bytes on disk. The damage cases build on `kGoodBody`, so a change of format
  // must show up here first and not as a row that tests the wrong thing.
  ASSERT_EQ(good, WithHeader(kGoodBody, 2));  // the format as written
  if (!withBackup) fs::remove(path + ".bak");
  // Lets each case start from an empty place and decide for itself what stands there.
  fs::remove(path);
  damage.make(path, good);
  const bool isFile = fs::is_regular_file(path);
  const std::string damaged = isFile ? ReadAll(path) : "";

  PlayerPrefs::Open(path);

  auto aside = FilesStartingWith(dir.path, "prefs.txt.damaged-");
  // The whole test stops here on a wrong count, because `aside[0]` is used below.
  ASSERT_EQ(aside.size(), 1u);
  if (isFile) {
    EXPECT_EQ(ReadAll(aside[0]), damaged);
  }
  // Opening moves the damaged file away but writes no replacement; the path stays empty until the
  // next commit.
  EXPECT_FALSE(fs::exists(path));
  ASSERT_EQ(Engine::LogLines().size(), 1u);
  const std::string& line = Engine::LogLines()[0];
  EXPECT_NE(line.find(path), std::string::npos) << line;
  EXPECT_NE(line.find(aside[0]), std::string::npos) << line;
  if (withBackup) {
    EXPECT_NE(line.find(path + ".bak"), std::string::npos) << line;
    // The backup is one commit behind, so gen is 1 and not the 2 of the damaged file.
    EXPECT_EQ(PlayerPrefs::GetInt("gen", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("speed", -1), 3.0f);
  } else {
    EXPECT_NE(line.find("empty"), std::string::npos) << line;
    EXPECT_EQ(PrefsStore::Global().Size(), 0u);
  }

  // The recovered values become the main file again at the next commit; the damaged copy stays.
  PlayerPrefs::Flush();
  // With a backup its values are written back although no key was set. Without one the store is
  // empty and has nothing to commit, so there is no file and the default of -1 comes back.
  EXPECT_EQ(SavedInt(path, "gen", -1), withBackup ? 1 : -1);
  EXPECT_EQ(FilesStartingWith(dir.path, "prefs.txt.damaged-").size(), 1u);
  EXPECT_EQ(Engine::LogLines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsDamageTest, ::testing::Combine(::testing::ValuesIn(kDamages), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_WithBackup" : "_NoBackup");
                         });

TEST_F(PrefsTest, DamagedBackupIsKeptAsideToo) {
  WriteAll(path, "garbage\n");
  // The header claims two entries and the body has one, so the backup is refused although its
  // checksum fits.
  WriteAll(path + ".bak", WithHeader("i 1 gen\n", 2));
  PlayerPrefs::Open(path);
  EXPECT_EQ(FilesStartingWith(dir.path, "prefs.txt.damaged-").size(), 1u);
  EXPECT_EQ(FilesStartingWith(dir.path, "prefs.txt.bak.damaged-").size(), 1u);
  EXPECT_EQ(PrefsStore::Global().Size(), 0u);
  // Both damaged files are told in one message, not one each.
  ASSERT_EQ(Engine::LogLines().size(), 1u);
  EXPECT_NE(Engine::LogLines()[0].find("damaged too"), std::string::npos) << Engine::LogLines()[0];
}

// ---- crash safety ----

namespace {

// The number of int keys and of float keys in a generation. With "gen" and the odd key that makes
// 18 keys.
constexpr int kCrashKeys = 8;

// Derives every value from `gen`, so a file mixing two commits can be recognised. In generation 3,
// i2 is 3 * 8 + 2 = 26, a number no other generation gives to any int key but i2, and f2 is 3.25.
// Must stay in step with `CheckGeneration` and `GenerationFile`.
void WriteGeneration(PrefsStore& s, int gen) {
  s.SetInt("gen", gen);
  for (int i = 0; i < kCrashKeys; ++i) {
    s.SetInt("i" + std::to_string(i), gen * kCrashKeys + i);
    s.SetFloat("f" + std::to_string(i), float(gen) + float(i) / 8);
  }
  // A backslash and spaces in the key take the escaping through the crash tests as well.
  s.SetFloat("odd \\ key", -float(gen));
}

// Empty when `s` holds one complete generation `gen`, else what is wrong.
std::string CheckGeneration(const PrefsStore& s, int gen) {
  // Checks the count first, so a missing or surplus key is found even when the keys compared below
  // are right.
  if (s.Size() != size_t(2 * kCrashKeys + 2)) return "holds " + std::to_string(s.Size()) + " keys";
  for (int i = 0; i < kCrashKeys; ++i) {
    // The eighths used for the floats are exact in binary at these sizes, so `!=` needs no
    // tolerance.
    if (s.GetInt("i" + std::to_string(i), -1) != gen * kCrashKeys + i) return "i" + std::to_string(i) + " mixed";
    if (s.GetFloat("f" + std::to_string(i), -1) != float(gen) + float(i) / 8) return "f" + std::to_string(i) + " mixed";
  }
  if (s.GetFloat("odd \\ key", 1) != -float(gen)) return "odd key mixed";
  return "";
}

// The file a store writes for WriteGeneration(gen).
std::string GenerationFile(int gen) {
  // Builds the entries directly, without a store, so the recovery test can lay down a backup
  // without a commit or a lock.
  prefs_file::Entries e;
  e.push_back({"gen", {uint32_t(gen), false}});
  for (int i = 0; i < kCrashKeys; ++i) {
    e.push_back({"i" + std::to_string(i), {uint32_t(gen * kCrashKeys + i), false}});
    e.push_back({"f" + std::to_string(i), {Bits(float(gen) + float(i) / 8), true}});
  }
  e.push_back({"odd \\ key", {Bits(-float(gen)), true}});
  return prefs_file::Serialize(e);
}

// Chooses the moment from which the kill delay counts: before opening, to hit the loading and
// recovery, or after a commit, to hit the steady writing.
enum class ReadyAt { BeforeOpen, AfterFirstCommit };

// Forks a writer that opens `path` and commits one generation after another, and kills it with
// SIGKILL `delayUs` after it is ready: before it opens the file, or once its first commit is in (so
// every writer adds a generation however slow the disk). True when the kill is what ended it.
bool KillWriter(const std::string& path, ReadyAt readyAt, int delayUs) {
  // The child sends one byte through this pipe when it is ready, so the time taken by the fork is
  // not part of the delay.
  int ready[2];
  if (::pipe(ready) != 0) return false;
  pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    ::close(ready[0]);
    // The `!` is there because GCC still warns about an unused `write` result under a plain cast
    // to void.
    if (readyAt == ReadyAt::BeforeOpen) (void)!::write(ready[1], "r", 1);
    PrefsStore store;
    store.Open(path);
    // Goes on from the generation found on disk, so the numbers keep rising from one writer to the
    // next and a step back can be noticed.
    int gen = store.GetInt("gen", 0);
    // Limits the child's life, so it ends by itself if the parent dies before killing it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    for (bool first = true; std::chrono::steady_clock::now() < until; first = false) {
      WriteGeneration(store, ++gen);
      store.Flush();
      if (first && readyAt == ReadyAt::AfterFirstCommit) (void)!::write(ready[1], "r", 1);
    }
    ::_exit(0);
  }
  ::close(ready[1]);
  char c;
  // The parent has closed its own write end, so if the child ends without writing, `read` returns
  // 0 here and does not wait for ever.
  const bool started = ::read(ready[0], &c, 1) == 1;
  ::close(ready[0]);
  ::usleep(useconds_t(delayUs));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child that left by its own time limit fails this check, since no kill interrupted it.
  return started && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace

TEST_F(PrefsTest, KilledAtAnyMomentTheFileHoldsOneCompleteCommit) {
  constexpr int kKills = 60;
  // The fixed seed repeats the same delays in every run. Where a kill lands in the writing still
  // depends on the machine.
  std::mt19937 rng(20240607);
  std::uniform_int_distribution<int> delayUs(0, 15000);
  int lastGen = 0, midWrite = 0;

  for (int kill = 0; kill < kKills; ++kill) {
    ASSERT_TRUE(KillWriter(path, ReadyAt::AfterFirstCommit, delayUs(rng))) << "kill " << kill;
    // Counted before the store below is opened, because opening clears leftover temporary files.
    if (!FilesStartingWith(dir.path, "prefs.txt.tmp").empty()) ++midWrite;

    PrefsStore check;
    check.Open(path);
    // A kill in the middle of a commit must look like nothing happened: no warning and no damaged
    // file. The streamed text is evaluated only on failure, so `[0]` is not reached while the log
    // is empty.
    ASSERT_TRUE(Engine::LogLines().empty()) << "kill " << kill << ": " << Engine::LogLines()[0];
    ASSERT_TRUE(FilesStartingWith(dir.path, "prefs.txt.damaged").empty()) << "kill " << kill;
    const int gen = check.GetInt("gen", 0);
    if (lastGen > 0 || gen > 0) {
      ASSERT_EQ(CheckGeneration(check, gen), "") << "kill " << kill << ", generation " << gen;
    }
    // The writer's first commit was finished before the kill, so its generation may not be lost
    // again.
    ASSERT_GE(gen, lastGen) << "kill " << kill << ": a committed state went back";
    lastGen = gen;

    if (fs::exists(path + ".bak")) {
      PrefsStore bak;
      // Opened as a store on its own path, so the backup has to be a complete file in its own
      // right.
      bak.Open(path + ".bak");
      const int bakGen = bak.GetInt("gen", 0);
      ASSERT_EQ(CheckGeneration(bak, bakGen), "") << "backup after kill " << kill;
      ASSERT_LE(bakGen, gen);  // equal when killed between the backup and the rename
    }
  }
  // Each of the 60 writers commits at least one generation before it is killed, so the last one is
  // at least 60.
  EXPECT_GE(lastGen, kKills);  // the writer really was committing between the kills
  std::printf("[ crash    ] %d kills, %d generations committed, %d kills left a temp file behind\n", kKills, lastGen,
              midWrite);
}

TEST_F(PrefsTest, KilledDuringRecoveryARestartFindsTheOldOrTheRecoveredState) {
  constexpr int kKills = 200;
  std::mt19937 rng(20261223);
  std::uniform_int_distribution<int> delayUs(0, 4000);
  // The header promises two entries, but the text stops inside the first, as a torn write might
  // leave it.
  const std::string garbage = "arena-prefs 1 2 00000000\ni 1 torn";
  int beforeMove = 0, betweenMoveAndCommit = 0, afterCommit = 0;

  for (int kill = 0; kill < kKills; ++kill) {
    // Every kill gets its own folder, since a recovery that has finished leaves nothing damaged
    // for the next round.
    const std::string sub = dir.path + "/" + std::to_string(kill);
    const std::string p = sub + "/prefs.txt";
    fs::create_directory(sub);
    // Starts at 1, so it cannot be mistaken for the 0 that a store without the key returns.
    const int saved = kill + 1;  // the last good copy holds this generation
    WriteAll(p + ".bak", GenerationFile(saved));
    WriteAll(p, garbage);

    ASSERT_TRUE(KillWriter(p, ReadyAt::BeforeOpen, delayUs(rng))) << "kill " << kill;
    // Sorts the kill by what it left at the path: no file means moved aside but not yet committed,
    // the same garbage means not yet moved, and anything else is a new commit.
    if (!fs::exists(p)) ++betweenMoveAndCommit;
    else if (ReadAll(p) == garbage) ++beforeMove;
    else ++afterCommit;

    // A restart may have to report the recovery itself, so this test does not check the log.
    Engine::ClearLog();
    PrefsStore restart;
    restart.Open(p);
    const int gen = restart.GetInt("gen", 0);
    // May be higher than `saved`, since the writer goes on committing new generations once it has
    // recovered.
    ASSERT_GE(gen, saved) << "kill " << kill << ": the restart lost the last good copy";
    ASSERT_EQ(CheckGeneration(restart, gen), "") << "kill " << kill << ", generation " << gen;
    auto aside = FilesStartingWith(sub, "prefs.txt.damaged-");
    // Exactly one copy, whether the killed writer or the restart moved it, so neither may lose it
    // or set it aside twice.
    ASSERT_EQ(aside.size(), 1u) << "kill " << kill;
    ASSERT_EQ(ReadAll(aside[0]), garbage) << "kill " << kill << ": the damaged file was not kept";
  }
  // Printed and not asserted, because how the kills spread over the three stages depends on
  // timing.
  std::printf(
      "[ crash    ] %d kills during recovery: %d before the damaged file was moved aside, %d between that "
      "and the first commit, %d after it\n",
      kKills, beforeMove, betweenMoveAndCommit, afterCommit);
}

// ---- what stands at the path ----

namespace {

// One thing that can stand at the path, with what the store should load, whether it may save, what
// it logs and what must be on disk afterwards.
struct FsCase {
  const char* name;
  // Prepares `path` and its neighbours in `dir`.
  void (*make)(const std::string& dir, const std::string& path);
  int loadedGen;  // "gen" the store plays with, -1 for none
  bool savingBlocked;
  const char* logSays;  // nullptr: nothing is logged
  // What must hold on disk after a value was changed and flushed.
  void (*after)(const std::string& dir, const std::string& path);
};
// Listings (`ctest -N`) show the case by its name, not as the bytes of the struct.
void PrintTo(const FsCase& c, std::ostream* os) { *os << c.name; }

// The smallest valid file, with the one key "gen".
std::string GenFile(int gen) { return WithHeader("i " + std::to_string(gen) + " gen\n", 1); }

// Where saving is blocked, the `after` check finds the old objects and values in place. Where it
// is not, the main file holds 100, the value the test sets.
const FsCase kFsCases[] = {
    {"MissingFileWithAGoodBackup", [](auto&, auto& p) { WriteAll(p + ".bak", GenFile(3)); }, 3, false, "is missing",
     [](auto&, auto& p) {
       EXPECT_EQ(SavedInt(p, "gen", -1), 100);
       EXPECT_EQ(SavedInt(p + ".bak", "gen", -1), 3);  // the good copy is not replaced by new values
     }},
    {"MissingFileWithADamagedBackup", [](auto&, auto& p) { WriteAll(p + ".bak", "garbage\n"); }, -1, false,
     "damaged too",
     [](auto& d, auto& p) {
       EXPECT_EQ(FilesStartingWith(d, "prefs.txt.bak.damaged-").size(), 1u);
       EXPECT_EQ(SavedInt(p, "gen", -1), 100);
     }},
    {"DanglingSymlink",
     [](auto& d, auto& p) {
       fs::create_symlink(d + "/nowhere", p);
       WriteAll(p + ".bak", GenFile(3));
     },
     3, true, "symbolic link to nothing",
     [](auto& d, auto& p) {
       // Saving through the link would create its target, and renaming over it would replace the
       // link. Neither may happen, so the link stays and still leads nowhere.
       EXPECT_TRUE(fs::is_symlink(p));
       EXPECT_FALSE(fs::exists(d + "/nowhere"));
       EXPECT_EQ(SavedInt(p + ".bak", "gen", -1), 3);
     }},
    {"SymlinkToAFile",
     [](auto& d, auto& p) {
       fs::create_directory(d + "/real");
       WriteAll(d + "/real/prefs.txt", GenFile(5));
       fs::create_symlink(d + "/real/prefs.txt", p);
     },
     5, false, nullptr,
     [](auto& d, auto& p) {
       EXPECT_TRUE(fs::is_symlink(p));
       // The commit goes to the link's target, and the backup is put beside that target and not
       // beside the link.
       EXPECT_EQ(SavedInt(d + "/real/prefs.txt", "gen", -1), 100);
       EXPECT_EQ(SavedInt(d + "/real/prefs.txt.bak", "gen", -1), 5);
     }},
    {"Folder",
     [](auto&, auto& p) {
       fs::create_directory(p);
       WriteAll(p + "/keep", "mine");
       WriteAll(p + ".bak", GenFile(3));
     },
     3, true, "is a folder",
     [](auto& d, auto& p) {
       EXPECT_EQ(ReadAll(p + "/keep"), "mine");
       EXPECT_EQ(SavedInt(p + ".bak", "gen", -1), 3);
       EXPECT_TRUE(FilesStartingWith(d, "prefs.txt.damaged").empty());
     }},
    {"Fifo",
     [](auto&, auto& p) {
       // An ASSERT in a lambda leaves only the lambda, which is possible because it returns void.
       ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
       WriteAll(p + ".bak", GenFile(3));
     },
     3, true, "is a FIFO",
     [](auto& d, auto& p) {
       EXPECT_TRUE(fs::is_fifo(p));
       EXPECT_TRUE(FilesStartingWith(d, "prefs.txt.damaged").empty());
     }},
    {"FifoAsTheBackup",
     [](auto&, auto& p) {
       WriteAll(p, GenFile(4));
       ASSERT_EQ(::mkfifo((p + ".bak").c_str(), 0644), 0);
     },
     4, true, "its backup",
     [](auto&, auto& p) {
       EXPECT_TRUE(fs::is_fifo(p + ".bak"));
       // The main file is good and is loaded, but with no place for a backup the store saves
       // nothing and the old 4 stays.
       EXPECT_EQ(SavedInt(p, "gen", -1), 4);
     }},
    {"SymlinkToAFifo",
     [](auto& d, auto& p) {
       ASSERT_EQ(::mkfifo((d + "/pipe").c_str(), 0644), 0);
       fs::create_symlink(d + "/pipe", p);
     },
     -1, true, "is a FIFO",
     [](auto& d, auto& p) {
       EXPECT_TRUE(fs::is_symlink(p));
       EXPECT_TRUE(fs::is_fifo(d + "/pipe"));
     }},
};

class PrefsFileSystemTest : public PrefsTest, public ::testing::WithParamInterface<FsCase> {};

}  // namespace

TEST_P(PrefsFileSystemTest, OnlyRegularFilesAreReadMovedOrReplaced) {
  const FsCase& c = GetParam();
  c.make(dir.path, path);
  PlayerPrefs::Open(path);  // must not block, whatever stands there
  EXPECT_EQ(PlayerPrefs::GetInt("gen", -1), c.loadedGen);
  EXPECT_EQ(PrefsStore::Global().SavingBlocked(), c.savingBlocked);
  // With a message expected, exactly one line must be logged. A null `logSays` demands silence.
  if (c.logSays) {
    ASSERT_EQ(Engine::LogLines().size(), 1u);
    EXPECT_NE(Engine::LogLines()[0].find(c.logSays), std::string::npos) << Engine::LogLines()[0];
  } else {
    EXPECT_TRUE(Engine::LogLines().empty()) << Engine::LogLines()[0];
  }
  // Differs from every generation the cases prepare, so finding it on disk proves that this save
  // went through.
  PlayerPrefs::SetInt("gen", 100);
  PlayerPrefs::Flush();
  c.after(dir.path, path);
  EXPECT_EQ(Engine::LogLines().size(), c.logSays ? 1u : 0u);  // saving said nothing more
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsFileSystemTest, ::testing::ValuesIn(kFsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- one writer per file ----

TEST_F(PrefsTest, ASecondProcessOnTheFileSaysSoAndSavesNothing) {
  WriteAll(path, GenFile(7));
  // `ready` tells the parent that the child has opened the file, and `go` tells the child that the
  // parent has finished its attempt.
  int ready[2], go[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(go), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(ready[0]);
    ::close(go[1]);
    PrefsStore first;
    first.Open(path);
    (void)!::write(ready[1], "r", 1);
    // No byte is ever sent on `go`: the read ends when the parent closes its write end. The child
    // had to close its own copy first, or it would wait on itself.
    char c;
    (void)!::read(go[0], &c, 1);  // until the parent is done with its attempt
    first.SetInt("gen", 8);
    first.Flush();
    ::_exit(first.SavingBlocked() ? 1 : 0);
  }
  ::close(ready[1]);
  ::close(go[0]);
  char c;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);

  PlayerPrefs::Open(path);
  EXPECT_TRUE(PrefsStore::Global().SavingBlocked());
  EXPECT_EQ(PlayerPrefs::GetInt("gen", -1), 7);  // it still plays with what was saved
  ASSERT_EQ(Engine::LogLines().size(), 1u);
  EXPECT_NE(Engine::LogLines()[0].find("in use by another running copy"), std::string::npos) << Engine::LogLines()[0];
  PlayerPrefs::SetInt("gen", 99);
  PlayerPrefs::Flush();
  // The value 99 was set and flushed, but the file must still hold what the lock's owner started
  // from.
  EXPECT_EQ(SavedInt(path, "gen", -1), 7);

  ::close(go[1]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the first process could not save";
  // The first process saves after the other's attempt, so being opened twice did not cost it the
  // lock.
  EXPECT_EQ(SavedInt(path, "gen", -1), 8);

  // Once the first one has gone, the file is free again.
  PlayerPrefs::Open(path);
  EXPECT_FALSE(PrefsStore::Global().SavingBlocked());
  EXPECT_EQ(PlayerPrefs::GetInt("gen", -1), 8);
}

TEST_F(PrefsTest, TemporaryFilesOfAKilledWriterAreClearedAndNothingElse) {
  WriteAll(path + ".tmp", "left by an older version");
  WriteAll(path + ".tmp-123-1", "left by a killed writer");
  WriteAll(path + ".bak.tmp-123-1", "left by a killed writer");
  WriteAll(path + ".tmpl", "someone else's");
  // A folder is left alone even though its name fits the pattern of a temporary file.
  fs::create_directory(path + ".tmp-456-1");
  PlayerPrefs::Open(path);
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  EXPECT_FALSE(fs::exists(path + ".tmp-123-1"));
  EXPECT_FALSE(fs::exists(path + ".bak.tmp-123-1"));
  EXPECT_TRUE(fs::exists(path + ".tmpl"));
  EXPECT_TRUE(fs::is_directory(path + ".tmp-456-1"));
}

// ---- the lock beside the file ----

namespace {

// Something other than a lock file standing at the lock's path. `logSays` is the part of the
// warning that names what was found.
struct LockCase {
  const char* name;
  void (*make)(const std::string& dir, const std::string& lockPath);
  const char* logSays;
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

const LockCase kLockCases[] = {
    {"Folder", [](auto&, auto& l) { fs::create_directory(l); }, "is a folder, not a lock file"},
    {"Fifo", [](auto&, auto& l) { ASSERT_EQ(::mkfifo(l.c_str(), 0644), 0); }, "is a FIFO, not a lock file"},
    {"DanglingLink", [](auto& d, auto& l) { fs::create_symlink(d + "/nowhere", l); },
     "is a symbolic link, not a lock file"},
    {"LinkToAFile",
     [](auto& d, auto& l) {
       WriteAll(d + "/other", "");
       fs::create_symlink(d + "/other", l);
     },
     "is a symbolic link, not a lock file"},
};

class PrefsLockTest : public PrefsTest, public ::testing::WithParamInterface<LockCase> {};

}  // namespace

TEST_P(PrefsLockTest, ALockThatIsNotALockFileCountsAsInUseAndNothingIsSaved) {
  WriteAll(path, GenFile(7));
  // The lock's name is the file's own with ".lock" added.
  GetParam().make(dir.path, path + ".lock");
  PlayerPrefs::Open(path);  // must not block, whatever stands there
  EXPECT_TRUE(PrefsStore::Global().SavingBlocked());
  EXPECT_EQ(PlayerPrefs::GetInt("gen", -1), 7);
  PlayerPrefs::SetInt("gen", 8);
  PlayerPrefs::Flush();
  EXPECT_EQ(SavedInt(path, "gen", -1), 7);
  ASSERT_EQ(Engine::LogLines().size(), 1u);
  EXPECT_NE(Engine::LogLines()[0].find(GetParam().logSays), std::string::npos) << Engine::LogLines()[0];
  EXPECT_NE(Engine::LogLines()[0].find("saving nothing"), std::string::npos) << Engine::LogLines()[0];
  // Opening the dangling link with creation allowed would have made this file.
  EXPECT_FALSE(fs::exists(dir.path + "/nowhere")) << "the link was followed";
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsLockTest, ::testing::ValuesIn(kLockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, ALockRemovedUnderARunningCopyIsNoticedAtItsNextCommit) {
  PrefsStore first;
  first.Open(path);
  first.SetInt("gen", 1);
  first.Flush();
  ASSERT_FALSE(first.SavingBlocked());

  // Removed with nobody else about: taken again, and the copy saves on.
  fs::remove(path + ".lock");
  // The flush has to find out that the lock file is gone, take it again and then save, all in the
  // one call.
  first.SetInt("gen", 2);
  first.Flush();
  EXPECT_FALSE(first.SavingBlocked());
  EXPECT_EQ(SavedInt(path, "gen", -1), 2);
  ASSERT_EQ(Engine::LogLines().size(), 1u);
  EXPECT_NE(Engine::LogLines()[0].find("was removed while the game was running; took it again"), std::string::npos)
      << Engine::LogLines()[0];

  // Removed, and a second copy starts and takes a lock of its own: the first stops saving.
  fs::remove(path + ".lock");
  PrefsStore second;
  second.Open(path);
  // The first store's lock belongs to the removed file, so it does not stop the second from taking
  // a new one.
  ASSERT_FALSE(second.SavingBlocked());
  second.SetInt("gen", 3);
  second.Flush();
  first.SetInt("gen", 4);
  first.Flush();
  EXPECT_TRUE(first.SavingBlocked());
  // The first store tried to write 4 and must have given way, so the second's 3 stands.
  EXPECT_EQ(SavedInt(path, "gen", -1), 3);
  ASSERT_EQ(Engine::LogLines().size(), 2u);
  EXPECT_NE(Engine::LogLines()[1].find("another running copy of the game has taken it"), std::string::npos)
      << Engine::LogLines()[1];
  second.SetInt("gen", 5);
  second.Flush();
  EXPECT_EQ(SavedInt(path, "gen", -1), 5);
}

TEST_F(PrefsTest, KeysOnlyReadFromTheFileAreKeptThroughEveryCommit) {
  prefs_file::Entries e;
  // Even numbers are ints and odd ones floats, with the number itself as the raw bits. So other7
  // starts as a float, and setting it as an int below changes its type.
  for (int i = 0; i < 5000; ++i) e.push_back({"other" + std::to_string(i), {uint32_t(i), i % 2 == 1}});
  e.push_back({"gen", {1, false}});
  WriteAll(path, prefs_file::Serialize(e));
  {
    PrefsStore s;
    s.Open(path);
    s.SetInt("gen", 2);         // a key of the file, written
    s.SetFloat("fresh", 0.5f);  // a new key
    s.SetInt("other7", 70);     // a key the game never wrote before, of the other type
    s.Flush();
    s.SetInt("gen", 3);  // a second commit in the same session
    s.Flush();
  }
  auto r = prefs_file::Load(path);
  // A key written twice would be refused as damage, so this status also shows that the changed
  // keys replaced their old entries.
  ASSERT_EQ(r.status, prefs_file::LoadStatus::Ok) << r.error;  // no key twice
  // The 5000 others and "gen" make 5001, and "fresh" is the one key added.
  EXPECT_EQ(r.entries.size(), 5001u + 1);
  PrefsStore again;
  again.Open(path);
  EXPECT_EQ(again.GetInt("gen", -1), 3);
  EXPECT_EQ(again.GetFloat("fresh", -1), 0.5f);
  EXPECT_EQ(again.GetInt("other7", -1), 70);
  EXPECT_EQ(again.GetInt("other4998", -1), 4998);
  EXPECT_EQ(again.GetFloat("other4999", -1), BitsToFloat(4999));
  EXPECT_TRUE(Engine::LogLines().empty()) << Engine::LogLines()[0];
}

// ---- names at the file system's limits ----

namespace {

// A length for the file's name and, if not 0, for the full path, so each limit can be tested apart
// from the other.
struct LongNameCase {
  const char* name;
  size_t nameBytes;  // of the file's own name
  size_t pathBytes;  // of the whole path, 0 for as short as the test folder allows
};
void PrintTo(const LongNameCase& c, std::ostream* os) { *os << c.name; }

// Linux commonly allows 255 bytes for a name and 4095 for a path before the terminating zero. A
// name of 250 still fits with ".lock" at exactly 255, but not with ".tmp-99999-1", which would
// make 262, so the side files need shorter names.
const LongNameCase kLongNames[] = {
    {"Name245", 245, 0},   {"Name250", 250, 0},   {"Name255", 255, 0},
    {"Path4089", 9, 4089}, {"Path4095", 9, 4095}, {"Path4095LongName", 200, 4095},
};

class PrefsLongNameTest : public PrefsTest, public ::testing::WithParamInterface<LongNameCase> {};

}  // namespace

TEST_P(PrefsLongNameTest, AFileThatCanBeNamedCanBeSavedBackedUpAndLocked) {
  const LongNameCase& c = GetParam();
  // Folders of up to 200 bytes until the path has the length asked for.
  std::string folder = dir.path;
  if (c.pathBytes > 0) {
    while (folder.size() + 1 + c.nameBytes < c.pathBytes) {
      const size_t left = c.pathBytes - folder.size() - 1 - c.nameBytes;  // bytes for "/<sub>"
      // Each folder takes its name and a slash out of `left`. From 500, two folders of 200 use 402
      // bytes and leave 98, and the last name gets 97, which fills the path exactly.
      const size_t sub = left > 201 ? 200 : left - 1;
      // A single byte left would hold only the slash and no name.
      ASSERT_GT(sub, 0u);
      folder += "/" + std::string(sub, 'd');
      ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0) << std::strerror(errno);
    }
  }
  const std::string p = folder + "/" + std::string(c.nameBytes, 'n');
  if (c.pathBytes > 0) {
    ASSERT_EQ(p.size(), c.pathBytes);
  }

  {
    PrefsStore s;
    s.Open(p);
    s.SetInt("gen", 1);
    s.Flush();
    // The second commit is what creates the backup, holding gen 1.
    s.SetInt("gen", 2);
    s.Flush();
    EXPECT_TRUE(Engine::LogLines().empty()) << Engine::LogLines()[0];
    PrefsStore second;  // the lock holds
    second.Open(p);
    EXPECT_TRUE(second.SavingBlocked());
  }
  // Drops the warning caused by the second store's blocked open.
  Engine::ClearLog();
  EXPECT_EQ(SavedInt(p, "gen", -1), 2);
  // The backup was kept: with the file gone, the last good copy (the first commit) comes back.
  ASSERT_EQ(::unlink(p.c_str()), 0);
  PrefsStore after;
  after.Open(p);
  EXPECT_EQ(after.GetInt("gen", -1), 1);
  // Nothing else is left in the folder: the file's backup and lock, no temporary file.
  int files = 0;
  // Adds 1 for each regular file. The main file was unlinked and `after` has committed nothing, so
  // only the backup and the lock remain.
  for (auto& e : fs::directory_iterator(folder)) files += e.is_regular_file();
  EXPECT_EQ(files, 2);
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsLongNameTest, ::testing::ValuesIn(kLongNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsSideNames, ATemporaryFileLeftWithAShortenedNameIsClearedLikeAnyOther) {
  TempDir dir;
  const std::string p = dir.path + "/" + std::string(250, 'n');
  const std::string tmp = prefs_file::SidePath(p, ".tmp-99999-1");
  // The plain name would have 250 + 12 = 262 bytes, so `SidePath` must have shortened it. Were it
  // not shortened, the test would not be about such names.
  ASSERT_NE(tmp, p + ".tmp-99999-1");
  WriteAll(tmp, "left by a killed writer");
  // Begins with the full name of the preferences file but is not one of its side files, so the
  // clearing must pass it by.
  WriteAll(p + "x", "someone else's");
  PrefsStore s;
  s.Open(p);
  s.SetInt("gen", 1);
  s.Flush();
  EXPECT_FALSE(fs::exists(tmp));
  EXPECT_TRUE(fs::exists(p + "x"));
}
