// Attacks the saved-progress store and the program's inputs the way an unlucky or hostile player's
// machine would, and counts the cases that went wrong. Each attack prints one line:
//   <attack>: <cases> cases, <failures> failures[, details]
// and the first few failures in full. Exit status 1 if any attack failed.
//
//   store_fuzz [--arena PATH] [--seed N] ATTACK [COUNT] ...
//     damaged N        damaged preferences files opened by the store (in this process)
//     flags N          random command lines run through the game
//     script N         random script lines parsed; every 25th script also played by the game
//     kill-play N      the game killed (SIGKILL) at a random moment of a round
//     kill-recovery N  the game killed at a random moment while it recovers a damaged file
//     pairs N          two copies of the game started on one preferences file
//     soak FRAMES      one long autoplayed round; resident memory at the start and the end
//     all              a minute's worth of each
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/InputScript.h"
#include "platform/Engine.h"
#include "platform/PrefsFile.h"
#include "platform/PrefsStore.h"

namespace fs = std::filesystem;

namespace {

// Throws random trials at the preferences store, the script parser and the game itself. Each
// attack takes a count, records its cases in a Tally and returns whether none failed; main looks
// attacks up by name and folds the results into the exit status. Some checks call PrefsStore,
// prefs_file and InputScript in this process, others Spawn the program at gArena and judge it by
// its wait status and the files it leaves in a Sandbox. Random choices come from gRng, so a seed
// repeats the choices, but not the exact moment a kill lands.
std::string gArena = "build/arena";
// Starts from a fixed seed, so the same arguments draw the same sequence. The attacks share it, so
// what one draws depends on those run before it.
std::mt19937_64 gRng(1);

// Both ends are included, and lo must not exceed hi.
int Rand(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gRng); }

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadAll(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}
// The temporary stream closes at the end of the statement, so the bytes are written out before a
// game is started on the file.
void WriteAll(const std::string& p, const std::string& s) { std::ofstream(p, std::ios::binary | std::ios::trunc) << s; }

// A temporary directory of its own for each attack, deleted with its contents when the object goes
// out of scope.
struct Sandbox {
  std::string path;
  Sandbox() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char tmpl[] = "/tmp/store-fuzz-XXXXXX";
    path = ::mkdtemp(tmpl);
  }
  ~Sandbox() {
    // With an error code remove_all reports trouble there instead of throwing out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string operator/(const std::string& name) const { return path + "/" + name; }
};

// Counts the cases and failures of one attack. It counts every failure but keeps the text of the
// first five, so a broken build does not flood the output.
struct Tally {
  explicit Tally(const char* n) : name(n) {}
  const char* name;
  long cases = 0, failures = 0;
  std::vector<std::string> firstFailures;
  void Fail(const std::string& why) {
    ++failures;
    if (firstFailures.size() < 5) firstFailures.push_back(why);
  }
  // Returns true if nothing failed, which the attacks pass on as their own result.
  bool Print(const std::string& extra = "") const {
    std::printf("%s: %ld cases, %ld failures%s\n", name, cases, failures, extra.empty() ? "" : (", " + extra).c_str());
    for (auto& f : firstFailures) std::printf("  %s\n", f.c_str());
    // Flushed so that the line shows at once, while the next attack may still run for a long time.
    std::fflush(stdout);
    return failures == 0;
  }
};

// One run of the game. Returns the wait status; `err` gets its stderr. A run that outlives
// `timeoutMs` is killed and reported as a hang (status -1).
struct Child {
  pid_t pid = -1;
  std::string errPath;
};
// Returns without waiting; the caller must reap the child, through Wait or its own waitpid. The
// child sends stderr to errPath and ties stdin and stdout to /dev/null before it becomes the game.
// If execv fails it leaves with 127, which Describe shows as "exit 127".
Child Spawn(const std::vector<std::string>& args, const std::string& errPath) {
  Child c;
  c.errPath = errPath;
  c.pid = ::fork();
  if (c.pid == 0) {
    int fd = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 2);
    int nul = ::open("/dev/null", O_RDWR);
    ::dup2(nul, 1);
    ::dup2(nul, 0);
    // execv wants a null-terminated array of char pointers. These point into gArena and args,
    // which stay valid in the child until the program is replaced.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(gArena.c_str()));
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(gArena.c_str(), argv.data());
    ::_exit(127);
  }
  return c;
}
// Polls every 2 ms and counts the sleeps, so the real limit is slightly above timeoutMs. Otherwise
// returns the raw wait status, to be read with the WIF macros.
int Wait(const Child& c, int timeoutMs) {
  int status = 0;
  for (int waited = 0;; waited += 2) {
    pid_t r = ::waitpid(c.pid, &status, WNOHANG);
    if (r == c.pid) return status;
    if (waited >= timeoutMs) {
      ::kill(c.pid, SIGKILL);
      ::waitpid(c.pid, &status, 0);
      // The killed child has been reaped by now, so a hang leaves no process behind.
      return -1;
    }
    ::usleep(2000);
  }
}
// -1 is Wait's own mark and no real wait status, so it must be tested before the macros.
std::string Describe(int status) {
  if (status == -1) return "hung";
  if (WIFSIGNALED(status)) return "died of signal " + std::to_string(WTERMSIG(status));
  return "exit " + std::to_string(WEXITSTATUS(status));
}

// If a key occurs twice, the later entry wins.
std::map<std::string, prefs_file::Value> Values(const prefs_file::Entries& e) {
  std::map<std::string, prefs_file::Value> m;
  for (auto& [k, v] : e) m[k] = v;
  return m;
}
// A missing key reads as 0. The stored bits are taken as signed, so 0xffffffff is -1.
int IntOf(const std::map<std::string, prefs_file::Value>& m, const std::string& key) {
  auto it = m.find(key);
  return it == m.end() ? 0 : int(int32_t(it->second.bits));
}
// Copies the bit pattern instead of converting the number: 0x447a0000 reads as 1000.0, not as a
// large integer.
float FloatOf(const std::map<std::string, prefs_file::Value>& m, const std::string& key) {
  auto it = m.find(key);
  float f = 0;
  if (it != m.end()) std::memcpy(&f, &it->second.bits, sizeof f);
  return f;
}

// ---- damaged files ----

prefs_file::Entries RandomEntries() {
  prefs_file::Entries e;
  int n = Rand(0, 40);
  // The index keeps the keys distinct. About one in six also gets a random byte, possibly a line
  // break or a NUL, to try the file format's treatment of awkward keys.
  for (int i = 0; i < n; ++i) {
    std::string key = "k" + std::to_string(i);
    if (Rand(0, 5) == 0) key += "_" + std::string(1, char(Rand(0, 255)));
    // The bits are arbitrary, so a float entry may be a NaN or an infinity.
    e.push_back({key, {uint32_t(gRng()), Rand(0, 1) == 1}});
  }
  return e;
}

// Applies one of eight kinds of damage, equally likely. The result can still be a valid file, for
// instance when two flips hit the same bit, so the caller has to parse it to know what to expect.
std::string Damage(std::string s) {
  switch (Rand(0, 7)) {
    // Always shorter than before, unless it was empty already.
    case 0: s.resize(s.empty() ? 0 : size_t(Rand(0, int(s.size()) - 1))); break;  // truncated
    case 1:                                                                       // flipped bits
      for (int i = Rand(1, 4); i > 0 && !s.empty(); --i) s[size_t(Rand(0, int(s.size()) - 1))] ^= char(1 << Rand(0, 7));
      break;
    case 2: s.insert(size_t(Rand(0, int(s.size()))), std::string(size_t(Rand(1, 9)), char(Rand(0, 255)))); break;
    case 3:
      // erase stops at the end of the string, so a count reaching past it does no harm.
      if (s.size() > 2) s.erase(size_t(Rand(0, int(s.size()) - 2)), size_t(Rand(1, 5)));
      break;
    case 4: {  // random bytes
      s.assign(size_t(Rand(0, 300)), '\0');
      for (auto& c : s) c = char(Rand(0, 255));
      break;
    }
    // Goes in after the first line. Without a line break, npos + 1 wraps to 0 and the line lands
    // at the front.
    case 5: s = s.substr(0, s.find('\n') + 1) + "i 1 k0\n" + s.substr(s.find('\n') + 1); break;  // extra line
    case 6: s += s; break;                                                                       // doubled
    default:                                                                                     // zeroed block
      if (!s.empty()) {
        size_t at = size_t(Rand(0, int(s.size()) - 1));
        for (size_t i = at; i < s.size() && i < at + 512; ++i) s[i] = '\0';
      }
  }
  return s;
}

// Works out by Parse what the store ought to hold: the file's values if the damaged text still
// parses, else those of the backup, else nothing. It then opens the store and compares.
bool AttackDamaged(long count) {
  Tally t{"damaged files"};
  Sandbox box;
  long recovered = 0, stillGood = 0;
  for (long i = 0; i < count; ++i) {
    ++t.cases;
    // 64 directories are used in turn and emptied first, so case 64 finds nothing left by case 0.
    const std::string dir = box / std::to_string(i % 64);
    fs::remove_all(dir);
    fs::create_directory(dir);
    const std::string p = dir + "/prefs.txt";
    auto bakEntries = RandomEntries();
    // Three cases in four have a backup; the rest must come up empty if the file does not parse.
    const bool withBak = Rand(0, 3) != 0;
    if (withBak) WriteAll(p + ".bak", prefs_file::Serialize(bakEntries));
    const std::string damaged = Damage(prefs_file::Serialize(RandomEntries()));
    WriteAll(p, damaged);
    prefs_file::Entries parsed;
    std::string why;
    const bool parses = prefs_file::Parse(damaged, parsed, why);

    // Empties the log so that the count of lines below belongs to this case alone.
    Engine::ClearLog();
    PrefsStore store;
    store.Open(p);
    auto expect = Values(parses ? parsed : withBak ? bakEntries : prefs_file::Entries{});
    // The size check catches extra keys in the store; the loop then checks each expected one.
    bool same = store.Size() == expect.size();
    for (auto& [k, v] : expect) {
      if (v.isFloat) {
        // Compared as bits, because a NaN is not equal to itself and -0 equals 0, so a comparison
        // of floats would misjudge both.
        float f = store.GetFloat(k, std::nanf(""));
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        same = same && bits == v.bits;
      } else {
        same = same && store.HasKey(k) && store.GetInt(k, 0) == int(int32_t(v.bits));
      }
    }
    if (!same) {
      t.Fail("case " + std::to_string(i) + ": the store plays with other values than " +
             (parses    ? "the file's"
              : withBak ? "the backup's"
                        : "none"));
      continue;
    }
    // When the text did not parse, its exact bytes must survive in a file named
    // prefs.txt.damaged-*, and the log must hold exactly one line.
    if (!parses) {
      ++recovered;
      bool kept = false;
      for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.txt.damaged-", 0) == 0 && ReadAll(e.path()) == damaged)
          kept = true;
      if (!kept) t.Fail("case " + std::to_string(i) + ": the damaged file was not kept aside");
      if (Engine::LogLines().size() != 1) t.Fail("case " + std::to_string(i) + ": not one log line");
    } else {
      ++stillGood;
    }
    // The store must also keep working afterwards, so a new value is committed and read back from
    // disk through prefs_file::Load.
    store.SetInt("fuzz", int(i));
    store.Flush();
    auto back = prefs_file::Load(p);
    if (back.status != prefs_file::LoadStatus::Ok || IntOf(Values(back.entries), "fuzz") != int(i))
      t.Fail("case " + std::to_string(i) + ": the next commit did not make a good file");
  }
  return t.Print(std::to_string(recovered) + " recovered from damage, " + std::to_string(stillGood) +
                 " damaged into another valid file");
}

// ---- flags ----

bool AttackFlags(long count) {
  Tally t{"flags"};
  Sandbox box;
  // A folder stands where a file is expected, and a pipe blocks whoever opens it until the other
  // end is opened too; Wait's limit turns such a block into a reported hang.
  fs::create_directory(box / "folder");
  ::mkfifo((box / "fifo").c_str(), 0644);
  std::map<int, long> byStatus;
  // clang-format off
  const std::vector<std::string> flags = {"--headless", "--scene", "--seconds", "--frames", "--fps", "--seed",
                                          "--prefs", "--input", "--dump-state", "--screenshot", "--size",
                                          "--autoplay", "--help", "--bogus", "-h", "--"};
  const std::vector<std::string> values = {
      "", "--autoplay", "--prefs", "Level01", "Start Scene", "Nope", "0", "-1", "1e39", "nan", "1", "30", "64x64",
      "10x10", box / "folder", box / "fifo", "/dev/null", "/dev/zero", box / "damaged.txt", box / "missing/deep/p.txt",
      box / "s.txt", std::string(5000, 'x'), "\xff\xfe"};
  // Values of the right kind for their flag, so that many runs go ahead with a hostile file.
  const std::string files[] = {box / "folder", box / "fifo", "/dev/null", box / "damaged.txt", box / "s.txt",
                               box / "missing/deep/p.txt", box / "p.txt", ""};
  // clang-format on
  const std::map<std::string, std::vector<std::string>> fits = {
      {"--scene", {"Level01", "Start Scene", "Nope"}},
      {"--prefs", {std::begin(files), std::end(files)}},
      {"--input", {std::begin(files), std::end(files)}},
      {"--dump-state", {std::begin(files), std::end(files)}},
      {"--screenshot", {std::begin(files), std::end(files)}},
      {"--seed", {"0", "18446744073709551615"}},
      {"--fps", {"1", "1000"}},
  };
  for (long i = 0; i < count; ++i) {
    ++t.cases;
    // Written anew for each case, since the clean-up below deletes both and a run may overwrite
    // them.
    WriteAll(box / "damaged.txt", "arena-prefs 1 1 00000000\ni 7 PlayedGames");
    WriteAll(box / "s.txt", "0 pointer 1e39 5\n");
    // Each command starts as a headless run of two frames and gets one to three random flags after
    // that.
    std::vector<std::string> args = {"--headless", "--frames", "2"};
    for (int n = Rand(1, 3); n > 0; --n) {
      const std::string& flag = flags[size_t(Rand(0, int(flags.size()) - 1))];
      args.push_back(flag);
      // A flag listed in `fits` gets a fitting value half the time. Otherwise two draws in three
      // add an arbitrary value and one adds none, so the next flag may be taken as the value.
      auto fitting = fits.find(flag);
      if (fitting != fits.end() && Rand(0, 1) == 0)
        args.push_back(fitting->second[size_t(Rand(0, int(fitting->second.size()) - 1))]);
      else if (Rand(0, 2) != 0) args.push_back(values[size_t(Rand(0, int(values.size()) - 1))]);
    }
    // What stands in the sandbox before: a refused start must leave all of it as it was.
    auto listing = [&] {
      std::string l;
      for (auto& e : fs::recursive_directory_iterator(box.path)) {
        // Spawn creates err.txt itself, so it does not count as a change. The pipe is listed by
        // name only, because reading it would block.
        if (e.path().filename() == "err.txt") continue;
        l += e.path().string() + (e.is_regular_file() ? "=" + ReadAll(e.path()) : "") + "\n";
      }
      return l;
    };
    const std::string before = listing();
    Child c = Spawn(args, box / "err.txt");
    int status = Wait(c, 20000);
    std::string cmd;
    // Cut to 40 characters, so that the value of 5000 x's does not fill the report.
    for (auto& a : args) cmd += " '" + a.substr(0, 40) + "'";
    // Statuses 0, 1 and 2 are accepted as ordinary ends. A hang, a signal or a higher status is a
    // failure, including the 127 of a program that could not be started.
    if (status == -1 || WIFSIGNALED(status) || WEXITSTATUS(status) > 2) {
      t.Fail(Describe(status) + ":" + cmd);
      continue;
    }
    ++byStatus[WEXITSTATUS(status)];
    // Status 2 is a refusal: it must leave the listing unchanged and give a reason starting with
    // "arena: " on stderr.
    if (WEXITSTATUS(status) == 2 && listing() != before) t.Fail("refused but touched files:" + cmd);
    if (WEXITSTATUS(status) == 2 && ReadAll(box / "err.txt").find("arena: ") == std::string::npos)
      t.Fail("refused without a reason:" + cmd);
    // Clean what a run that went ahead made, so the next case starts alike.
    for (auto& e : fs::directory_iterator(box.path)) {
      std::string n = e.path().filename().string();
      if (n != "folder" && n != "fifo" && n != "err.txt") fs::remove_all(e.path());
    }
  }
  // Indexing the map yields 0 for a status that never occurred.
  return t.Print(std::to_string(byStatus[0]) + " ran, " + std::to_string(byStatus[1]) + " failed at exit, " +
                 std::to_string(byStatus[2]) + " refused");
}

// ---- script lines ----

std::string RandomNumber() {
  // 1e39 is too big for a float and 1e400 for a double, 1e-320 is below the normal doubles, and
  // 12800 and 7200 sit on the position limits that AttackScript checks.
  static const std::vector<std::string> odd = {
      "1e39",  "-1e39", "1e308", "1e400", "nan",  "inf",    "-inf",        "12800",
      "12801", "-7200", "7201",  "-0",    "0x10", "1e-320", "99999999999", std::string(300, '9'),
      "1,5",   ""};
  // One number in eight is an odd one; the rest are whole numbers from -2000 to 3000.
  if (Rand(0, 7) == 0) return odd[size_t(Rand(0, int(odd.size()) - 1))];
  return std::to_string(Rand(-2000, 3000));
}

std::string RandomWord(const std::vector<std::string>& good) {
  static const std::vector<std::string> junk = {"#", "\t", "\xc3\xa9", "PauseButton", "Nope", ""};
  // One word in ten is junk, so most lines get past their first words and reach the later checks.
  if (Rand(0, 9) == 0) return junk[size_t(Rand(0, int(junk.size()) - 1))];
  return good[size_t(Rand(0, int(good.size()) - 1))];
}

// One line, usually well formed, with numbers that are often extreme.
std::string RandomLine(double time) {
  // About one line in sixteen has an odd number in place of its time.
  std::string t = Rand(0, 15) == 0 ? RandomNumber() : std::to_string(time);
  switch (Rand(0, 7)) {
    case 0: return t + " pointer " + RandomNumber() + " " + RandomNumber();
    case 1: return t + " press";
    case 2: return t + " release";
    case 3:
      return t + " touch " + RandomWord({"began", "moved", "stationary", "ended", "canceled"}) + " " +
             std::to_string(Rand(0, 3)) + " " + RandomNumber() + " " + RandomNumber();
    case 4:
      return t + " key " + RandomWord({"space", "escape", "left", "w", "enter"}) + " " + RandomWord({"down", "up"});
    case 5: return t + " axis " + RandomWord({"Horizontal", "Vertical"}) + " " + (Rand(0, 1) ? RandomNumber() : "0.5");
    case 6: return t + " click " + RandomWord({"PauseButton", "MainSceneCanvas.PauseButton", "ResumeButton"});
    default: {
      // Zero to six loose words after the time, to try lines with too few, too many or misplaced
      // parts.
      std::string l = t;
      for (int w = Rand(0, 6); w > 0; --w) l += " " + (Rand(0, 1) ? RandomNumber() : RandomWord({"pointer", "touch"}));
      return l;
    }
  }
}

// Parses random scripts in this process and has the game play a share of them, so that the
// parser's verdict can be held against the game's exit status.
bool AttackScript(long count) {
  Tally t{"script lines"};
  Sandbox box;
  long refused = 0, accepted = 0, played = 0, scriptsAccepted = 0;
  for (long i = 0; i < count; ++i) {
    ++t.cases;
    std::string text;
    int lines = Rand(1, 6);
    // The times rise by 0.1 from line to line, so a script is normally in order.
    for (int l = 0; l < lines; ++l) text += RandomLine(l * 0.1) + "\n";
    InputScript s;
    std::vector<std::string> errors;
    bool ok = s.Parse(text, errors);
    (ok ? accepted : refused) += lines;
    scriptsAccepted += ok;
    // A refused script must give at least one reason, and no more than kMaxReportedLines plus one
    // further line.
    if (!ok && (errors.empty() || errors.size() > size_t(InputScript::kMaxReportedLines) + 1))
      t.Fail("script " + std::to_string(i) + ": " + std::to_string(errors.size()) + " error lines");
    // Looks at the events even if the script was refused, so a bad position must not be kept in
    // either case.
    for (auto& e : s.Events())
      if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y) || std::fabs(e.position.x) > 12800 ||
          std::fabs(e.position.y) > 7200)
        t.Fail("script " + std::to_string(i) + ": accepted a position no window has");
    // Includes script 0, so a count of 100 plays 4 scripts.
    if (i % 25 == 0) {  // and the game plays it
      ++played;
      WriteAll(box / "s.txt", text);
      Child c = Spawn(
          {"--headless", "--scene", "Level01", "--frames", "90", "--prefs", box / "p.txt", "--input", box / "s.txt"},
          box / "err.txt");
      int status = Wait(c, 20000);
      // Exit 0 must go with a script the parser accepted and exit 2 with one it refused; any other
      // end is a failure in itself.
      if (status == -1 || WIFSIGNALED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 2))
        t.Fail("script " + std::to_string(i) + " " + Describe(status) + ": " + text.substr(0, 200));
      else if ((WEXITSTATUS(status) == 0) != ok)
        t.Fail("script " + std::to_string(i) + ": the game and the parser disagree");
    }
  }
  // A script far beyond the cap, and one that is all bad lines.
  ++t.cases;
  {
    // 50 << 20 is 52428800 bytes, about 7.5 million lines of 7 bytes. The refusal must still fit
    // into 4096 bytes of error output.
    std::string big;
    while (big.size() < 50u << 20) big += "0 jump\n";
    WriteAll(box / "big.txt", big);
    Child c =
        Spawn({"--headless", "--frames", "2", "--prefs", box / "p.txt", "--input", box / "big.txt"}, box / "err.txt");
    int status = Wait(c, 20000);
    auto errBytes = fs::file_size(box / "err.txt");
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 2 || errBytes > 4096)
      t.Fail("50 MB script: " + Describe(status) + ", " + std::to_string(errBytes) + " bytes of error output");
  }
  // A refused script counts with all its lines, the well-formed ones among them.
  return t.Print(std::to_string(accepted + refused) + " lines (" + std::to_string(refused) + " in refused scripts), " +
                 std::to_string(scriptsAccepted) + " scripts accepted, " + std::to_string(played) +
                 " played by the game");
}

// ---- kills ----

// The saved file after a kill: it must load (a torn file would be damaged), nothing was moved
// aside, and the counters never went back.
bool AttackKillPlay(long count) {
  // The rounds share one preferences file, so its counters build up from kill to kill and can be
  // compared with the last good reading.
  Tally t{"SIGKILL during play"};
  Sandbox box;
  const std::string p = box / "prefs.txt";
  int lastGames = 0;
  float lastMoney = 0;
  long torn = 0, wentBack = 0;
  for (long i = 0; i < count; ++i) {
    ++t.cases;
    // The huge --seconds keeps the round from ending by itself, so the kill decides. It falls
    // within the first 1.5 seconds and can hit the start as well as the play.
    Child c = Spawn({"--headless", "--scene", "Level01", "--autoplay", "--seconds", "1e6", "--prefs", p, "--seed",
                     std::to_string(i + 1)},
                    box / "err.txt");
    ::usleep(useconds_t(Rand(0, 1500000)));
    ::kill(c.pid, SIGKILL);
    ::waitpid(c.pid, nullptr, 0);
    // The child has been reaped, so nothing of it can still write to the file.
    auto r = prefs_file::Load(p);
    if (r.status == prefs_file::LoadStatus::Damaged) {
      ++torn;
      t.Fail("kill " + std::to_string(i) + ": torn file (" + r.error + ")");
      // Removed so that the next round does not start from the torn file.
      fs::remove(p);
      continue;
    }
    for (auto& e : fs::directory_iterator(box.path))
      if (e.path().filename().string().find("damaged") != std::string::npos)
        t.Fail("kill " + std::to_string(i) + ": something was moved aside");
    auto v = Values(r.entries);
    // Without a loaded file, as when the kill came before anything was saved, there is nothing to
    // compare and the last values stay.
    if (r.status == prefs_file::LoadStatus::Ok) {
      int games = IntOf(v, "PlayedGames");
      float money = FloatOf(v, "MoneyAmountSave");
      if (games < lastGames || money < lastMoney) {
        ++wentBack;
        t.Fail("kill " + std::to_string(i) + ": values went back");
      }
      lastGames = games;
      lastMoney = money;
    }
  }
  return t.Print(std::to_string(torn) + " torn files, " + std::to_string(wentBack) + " values going back, " +
                 std::to_string(lastGames) + " games and " + std::to_string(long(lastMoney)) + " money saved");
}

// Gives each case a damaged file beside a good backup, kills the game while it starts on them,
// then starts it again. Whatever the first run left, the second must end with the backup's values.
bool AttackKillRecovery(long count) {
  Tally t{"SIGKILL during recovery"};
  Sandbox box;
  long missingAfterKill = 0;
  for (long i = 0; i < count; ++i) {
    ++t.cases;
    const std::string dir = box / std::to_string(i);
    fs::create_directory(dir);
    const std::string p = dir + "/prefs.txt";
    // A random count, so that a value left over from another case would normally show.
    const int games = Rand(1, 100000);
    WriteAll(p + ".bak", prefs_file::Serialize({{"PlayedGames", {uint32_t(games), false}},
                                                {"MoneyAmountSave", {0x447a0000u, true}}}));  // 1000
    // Names 5 games, so the check after the restart can normally tell this file's value from the
    // backup's.
    WriteAll(p, "arena-prefs 1 2 0badc0de\ni 5 PlayedGames\n");
    Child c = Spawn({"--headless", "--scene", "Start Scene", "--seconds", "1e6", "--prefs", p}, dir + "/err.txt");
    // Even cases spread the kill over the first 60 ms. Odd ones wait for the file to vanish, for
    // up to 5 seconds of sleeps, and kill within 3 ms of that.
    if (i % 2 == 0) {
      ::usleep(useconds_t(Rand(0, 60000)));  // anywhere in the start
    } else {
      // Aimed at the recovery: from the moment the damaged file is gone, within a few milliseconds.
      for (int waited = 0; waited < 5000000 && fs::exists(p); waited += 50) ::usleep(50);
      ::usleep(useconds_t(Rand(0, 3000)));
    }
    ::kill(c.pid, SIGKILL);
    ::waitpid(c.pid, nullptr, 0);
    // Counted but not failed: a missing file is acceptable here as long as the restart brings the
    // values back.
    if (!fs::exists(p)) ++missingAfterKill;
    // The restart: it must find the old state or the recovered one.
    Child again = Spawn({"--headless", "--scene", "Start Scene", "--frames", "3", "--prefs", p}, dir + "/err2.txt");
    int status = Wait(again, 20000);
    auto r = prefs_file::Load(p);
    auto v = Values(r.entries);
    // 1000 has an exact float form and was stored as bits, so an exact comparison holds.
    if (status != 0 || r.status != prefs_file::LoadStatus::Ok || IntOf(v, "PlayedGames") != games ||
        FloatOf(v, "MoneyAmountSave") != 1000.f)
      t.Fail("kill " + std::to_string(i) + ": after the restart (" + Describe(status) + ") the file holds " +
             std::to_string(IntOf(v, "PlayedGames")) + " games, not " + std::to_string(games));
    fs::remove_all(dir);
  }
  return t.Print(std::to_string(missingAfterKill) +
                 " kills left the file missing (between the move-aside and the "
                 "first commit)");
}

// ---- two copies on one file ----

bool AttackPairs(long count) {
  // Starts two copies up to 20 ms apart on one file, which is kept from pair to pair, while a
  // thread loads that file over and over in search of a half-written state.
  Tally t{"two processes"};
  Sandbox box;
  const std::string p = box / "prefs.txt";
  long reads = 0, tornReads = 0, refusedCopies = 0, oneAfterTheOther = 0;
  for (long i = 0; i < count; ++i) {
    ++t.cases;
    // Atomic because this thread sets it while the reader polls it. The two counters can be plain,
    // since they are used here only after the join.
    std::atomic<bool> stop{false};
    std::thread reader([&] {
      while (!stop) {
        auto r = prefs_file::Load(p);
        ++reads;
        if (r.status == prefs_file::LoadStatus::Damaged) ++tornReads;
      }
    });
    Child a = Spawn({"--headless", "--scene", "Level01", "--autoplay", "--frames", "6000", "--prefs", p, "--dump-state",
                     box / "a.json"},
                    box / "a.txt");
    ::usleep(useconds_t(Rand(0, 20000)));
    Child b = Spawn({"--headless", "--scene", "Level01", "--autoplay", "--frames", "6000", "--prefs", p, "--seed", "9",
                     "--dump-state", box / "b.json"},
                    box / "b.txt");
    // Both copies must have ended before the reader stops, so that it also watches the last
    // writes.
    int sa = Wait(a, 30000), sb = Wait(b, 30000);
    stop = true;
    reader.join();
    // A refusal is recognised by its message. The refused copy must still end with status 0, as
    // the next check demands.
    const bool aRefused = ReadAll(box / "a.txt").find("in use by another") != std::string::npos;
    const bool bRefused = ReadAll(box / "b.txt").find("in use by another") != std::string::npos;
    if (sa != 0 || sb != 0) t.Fail("pair " + std::to_string(i) + ": " + Describe(sa) + ", " + Describe(sb));
    if (aRefused && bRefused) t.Fail("pair " + std::to_string(i) + ": both copies were refused");
    // Neither was refused, so one had finished before the other began. The single file then cannot
    // be matched to one dump, and the comparison is skipped.
    if (aRefused == bRefused) {
      ++oneAfterTheOther;
      continue;
    }
    ++refusedCopies;
    // The file holds exactly what the copy that kept it had at its end: nothing of the other.
    const std::string dump = ReadAll(box / (aRefused ? "b.json" : "a.json"));
    // The searched text is 15 characters long, so the number starts at `at` + 15. If it is
    // missing, games is -1 and the comparison below reports it.
    auto at = dump.find("\"gamesPlayed\": ");
    const int games = at == std::string::npos ? -1 : std::stoi(dump.substr(at + 15));
    auto end = Values(prefs_file::Load(p).entries);
    if (IntOf(end, "PlayedGames") != games)
      t.Fail("pair " + std::to_string(i) + ": " + std::to_string(IntOf(end, "PlayedGames")) + " games saved, the " +
             "copy that kept the file played " + std::to_string(games));
  }
  if (tornReads) t.Fail(std::to_string(tornReads) + " reads saw a torn file");
  return t.Print(std::to_string(refusedCopies) + " pairs with one copy refused, " + std::to_string(oneAfterTheOther) +
                 " ran one after the other, " + std::to_string(tornReads) + " torn in " + std::to_string(reads) +
                 " reads");
}

// ---- soak ----

long RssKb(pid_t pid) {
  // Reads the resident size from Linux's /proc. stol skips the blanks after "VmRSS:" and stops
  // before the unit. Without such a line, as for a process that has already ended, the result is
  // -1.
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(f, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Here the count is the number of frames of a single run, not a number of cases.
bool AttackSoak(long frames) {
  Tally t{"soak"};
  Sandbox box;
  ++t.cases;
  const std::string prefs = box / "prefs.txt";
  WriteAll(prefs, prefs_file::Serialize({{"wantedKilledEnemiesNumSave", {0x47c35000u, true}}}));  // 100000 kills
  Child c =
      Spawn({"--headless", "--scene", "Level01", "--autoplay", "--frames", std::to_string(frames), "--prefs", prefs},
            box / "err.txt");
  std::vector<long> samples;
  int status = 0;
  // waitpid returns 0 while the game runs, and the call that ends the loop also reaps it and fills
  // in status. The loop lasts as long as the game does.
  while (::waitpid(c.pid, &status, WNOHANG) == 0) {
    long kb = RssKb(c.pid);
    if (kb > 0) samples.push_back(kb);
    ::usleep(20000);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) t.Fail("the soak ended with " + Describe(status));
  // At one sample every 20 ms, ten need about a fifth of a second. The check also guards
  // samples.back() and the division by `first`.
  if (samples.size() < 10) {
    t.Fail("too short to measure");
    return t.Print();
  }
  // After a tenth of the run (assets made, first enemies spawned) against the last sample.
  const long first = samples[samples.size() / 10], last = samples.back();
  // From 20000 kB to 21000 kB is +5.0 %. The growth is printed for the reader and does not fail
  // the attack.
  const double growth = 100.0 * double(last - first) / double(first);
  char extra[160];
  std::snprintf(extra, sizeof extra,
                "%ld frames, resident %ld kB after a tenth of the run, %ld kB at the end (%+.1f %%)", frames, first,
                last, growth);
  std::string curve = "; at each tenth:";
  // At k = 10 the index would be one past the end, so it is held at the last sample.
  for (int k = 1; k <= 10; ++k)
    curve += " " + std::to_string(samples[std::min(samples.size() - 1, samples.size() * k / 10)]);
  return t.Print(extra + curve + " kB");
}

}  // namespace

// Works through the arguments in order, so an option applies to the attacks named after it. Exit
// status 2 means a wrong call, 1 that an attack failed.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool allOk = true;
  std::map<std::string, std::function<bool(long)>> attacks = {{"damaged", AttackDamaged},
                                                              {"flags", AttackFlags},
                                                              {"script", AttackScript},
                                                              {"kill-play", AttackKillPlay},
                                                              {"kill-recovery", AttackKillRecovery},
                                                              {"pairs", AttackPairs},
                                                              {"soak", AttackSoak}};
  if (args.empty()) {
    std::fprintf(stderr,
                 "usage: store_fuzz [--arena PATH] [--seed N] ATTACK [COUNT] ... (see the top of the source)\n");
    return 2;
  }
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--arena" && i + 1 < args.size()) {
      gArena = args[++i];
      continue;
    }
    if (args[i] == "--seed" && i + 1 < args.size()) {
      gRng.seed(std::stoull(args[++i]));
      continue;
    }
    if (args[i] == "all") {
      // Plain & instead of &&, so that the remaining attacks still run after one has failed.
      allOk &= AttackDamaged(3000) & AttackFlags(200) & AttackScript(2000) & AttackKillPlay(20) &
               AttackKillRecovery(50) & AttackPairs(5) & AttackSoak(60000);
      continue;
    }
    auto it = attacks.find(args[i]);
    // Ends the program at once; attacks named earlier have already run and printed their lines.
    if (it == attacks.end()) {
      std::fprintf(stderr, "store_fuzz: unknown attack \"%s\"\n", args[i].c_str());
      return 2;
    }
    long count = 100;
    // The next argument is taken as the count only if it starts with a digit: "damaged flags 50"
    // runs 100 damaged files and 50 command lines.
    if (i + 1 < args.size() && std::isdigit(static_cast<unsigned char>(args[i + 1][0]))) count = std::stol(args[++i]);
    allOk &= it->second(count);
  }
  return allOk ? 0 : 1;
}
