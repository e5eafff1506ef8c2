#include "platform/PrefsStore.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/Engine.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

using prefs_file::Value;

namespace {
uint32_t FloatBits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}
float BitsFloat(uint32_t b) {
  float f;
  std::memcpy(&f, &b, sizeof f);
  return f;
}
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }
}  // namespace

// Writes the snapshots handed to it, newest first-come: a snapshot that arrives while another
// waits replaces it. Reports failures (once per distinct error) and recovery as log lines that the
// frame thread picks up, since the engine log belongs to that thread.
class PrefsStore::Writer {
 public:
  ~Writer() { Stop(); }

  uint64_t Submit(std::string path, std::string tag, prefs_file::Entries entries,
                  std::shared_ptr<const prefs_file::Entries> loaded) {
    std::unique_lock lock(m_);
    Job job{std::move(path), std::move(tag), std::move(entries), std::move(loaded), ++submitted_};
    if (stopped_) {
      lock.unlock();
      Write(job);
      return job.seq;
    }
    pending_ = std::move(job);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    wake_.notify_one();
    return submitted_;
  }

  void WaitFor(uint64_t seq) {
    std::unique_lock lock(m_);
    written_.wait(lock, [&] { return done_ >= seq; });
  }
  void WaitIdle() {
    std::unique_lock lock(m_);
    written_.wait(lock, [&] { return done_ >= submitted_; });
  }

  void Stop() {
    {
      std::lock_guard lock(m_);
      if (stopped_) return;
      stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(m_);
    stopped_ = true;
  }

  bool HasMessages() const { return hasMessages_.load(std::memory_order_acquire); }
  bool LastFailed() const { return failed_.load(std::memory_order_relaxed); }
  std::vector<std::string> TakeMessages() {
    std::lock_guard lock(m_);
    hasMessages_.store(false, std::memory_order_relaxed);
    return std::exchange(messages_, {});
  }
  void Forget() {
    std::lock_guard lock(m_);
    messages_.clear();
    hasMessages_.store(false, std::memory_order_relaxed);
    failed_.store(false, std::memory_order_relaxed);
    lastError_.clear();
  }

 private:
  struct Job {
    std::string path;
    std::string tag;
    prefs_file::Entries entries;                        // every key written this session
    std::shared_ptr<const prefs_file::Entries> loaded;  // the rest come from the file as opened
    uint64_t seq = 0;
  };

  static prefs_file::Entries Merged(Job& job) {
    prefs_file::Entries all = std::move(job.entries);
    if (!job.loaded) return all;
    std::unordered_set<std::string> written;
    written.reserve(all.size());
    for (auto& e : all) written.insert(e.first);
    all.reserve(all.size() + job.loaded->size());
    for (auto& e : *job.loaded)
      if (!written.count(e.first)) all.push_back(e);
    return all;
  }

  void Run() {
    std::unique_lock lock(m_);
    for (;;) {
      wake_.wait(lock, [&] { return pending_.has_value() || stop_; });
      if (!pending_) return;  // stopping with nothing left to write
      Job job = std::move(*pending_);
      pending_.reset();
      lock.unlock();
      Write(job);
      lock.lock();
    }
  }

  // Runs without the lock held (on the writer thread, or on the caller once stopped).
  void Write(Job& job) {
    std::string error;
    bool ok = false;
    try {
      ok = prefs_file::Commit(job.path, prefs_file::Serialize(Merged(job)), error, job.tag);
    } catch (const std::exception& e) {
      error = e.what();
    }
#ifdef __EMSCRIPTEN__
    // The file lives in the page's memory: hand it to the browser's persistent storage.
    if (ok) EM_ASM(if (Module["arenaPersist"]) Module["arenaPersist"]());
#endif
    std::lock_guard lock(m_);
    if (ok) {
      if (failed_.load(std::memory_order_relaxed)) Report("prefs: saving to " + Quoted(job.path) + " works again");
      lastError_.clear();
    } else if (error != lastError_) {
      Report("prefs: could not save to " + Quoted(job.path) + ": " + error + " (will retry)");
      lastError_ = error;
    }
    failed_.store(!ok, std::memory_order_relaxed);
    done_ = std::max(done_, job.seq);
    written_.notify_all();
  }

  void Report(std::string line) {
    messages_.push_back(std::move(line));
    hasMessages_.store(true, std::memory_order_release);
  }

  std::mutex m_;
  std::condition_variable wake_, written_;
  std::optional<Job> pending_;
  uint64_t submitted_ = 0, done_ = 0;
#ifdef __EMSCRIPTEN__
  // A browser page has no threads to spare: commits are written on the frame loop.
  bool stop_ = true, stopped_ = true;
#else
  bool stop_ = false, stopped_ = false;
#endif
  std::thread thread_;
  std::vector<std::string> messages_;
  std::string lastError_;
  std::atomic<bool> hasMessages_{false}, failed_{false};
};

PrefsStore::PrefsStore() : writer_(std::make_unique<Writer>()) {
  static std::atomic<unsigned> serial{0};
  tempTag_ = std::to_string(::getpid()) + "-" + std::to_string(serial.fetch_add(1) + 1);
  // The engine log is a function-local static too: make sure it exists before this store, so it
  // is destroyed after it and a report at exit still has somewhere to go.
  (void)Engine::LogLines();
}

PrefsStore::~PrefsStore() {
  Shutdown();
  prefs_file::ReleaseLock(lock_);
}

PrefsStore& PrefsStore::Global() {
  static PrefsStore* store = [] {
    auto* s = new PrefsStore;
    std::atexit([] { Global().Shutdown(); });
    return s;
  }();
  return *store;
}

int PrefsStore::GetInt(std::string_view key, int d) const {
  auto it = values_.find(key);
  return it != values_.end() && !it->second.v.isFloat ? int(int32_t(it->second.v.bits)) : d;
}

float PrefsStore::GetFloat(std::string_view key, float d) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.v.isFloat ? BitsFloat(it->second.v.bits) : d;
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::SetInt(std::string_view key, int v) { Set(key, Value{uint32_t(int32_t(v)), false}); }
void PrefsStore::SetFloat(std::string_view key, float v) { Set(key, Value{FloatBits(v), true}); }

// A write of the other type replaces the value and its type: the key holds the last value written.
void PrefsStore::Set(std::string_view key, Value v) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), Slot{v, false}).first;
  } else if (it->second.v == v) {
    return;  // unchanged (compared bit for bit, so -0.0 and NaN payloads count as changes)
  } else {
    it->second.v = v;
  }
  if (!it->second.written) {
    it->second.written = true;
    written_.push_back(&*it);
  }
  ++changes_;
}

void PrefsStore::Use(prefs_file::Entries& entries) {
  for (auto& [k, v] : entries) values_.emplace(k, Slot{v, false});
  loaded_ = std::make_shared<const prefs_file::Entries>(std::move(entries));
}

void PrefsStore::RunBeforeCommit() {
  if (!beforeCommit_ || inBeforeCommit_) return;
  inBeforeCommit_ = true;
  beforeCommit_();
  inBeforeCommit_ = false;
}

bool PrefsStore::Dirty() const { return changes_ != submitted_ || writer_->LastFailed(); }

void PrefsStore::Submit() {
  prefs_file::Entries snapshot;
  snapshot.reserve(written_.size());
  for (const auto* slot : written_) snapshot.emplace_back(slot->first, slot->second.v);
  submitted_ = changes_;
  if (detached_) return;
  lastSeq_ = writer_->Submit(path_, tempTag_, std::move(snapshot), loaded_);
}

void PrefsStore::DeliverMessages() {
  for (auto& line : writer_->TakeMessages()) Engine::Log(line);
}

void PrefsStore::Tick(double now, double realNow) {
  if (writer_->HasMessages()) DeliverMessages();
  const bool soon = std::exchange(soon_, false);
  if (path_.empty() || blocked_ || !Dirty()) return;
  if (!soon && committedOnce_) {
    const bool gameTooSoon = now >= lastCommitAt_ && now - lastCommitAt_ < kCommitInterval;
    const bool realTooSoon = realNow >= lastCommitReal_ && realNow - lastCommitReal_ < kMinRealInterval;
    if (gameTooSoon || realTooSoon) return;
  }
  if (!EnsureLock(true)) {
    soon_ = soon;  // still wanted at the next chance
    return;
  }
  committedOnce_ = true;
  lastCommitAt_ = now;
  lastCommitReal_ = realNow;
  RunBeforeCommit();
  Submit();
}

void PrefsStore::Flush() {
  if (!path_.empty() && !blocked_) {
    RunBeforeCommit();
    if (Dirty() && EnsureLock(true)) Submit();
  }
  writer_->WaitFor(lastSeq_);
  DeliverMessages();
}

void PrefsStore::WaitForWrites() {
  writer_->WaitIdle();
  DeliverMessages();
}

void PrefsStore::Shutdown() {
  Flush();
  writer_->Stop();
  DeliverMessages();
}

void PrefsStore::Reset() {
  writer_->WaitIdle();
  writer_->Forget();
  values_.clear();
  written_.clear();
  loaded_.reset();
  changes_ = submitted_ = 0;
  noLocksSaid_ = false;
  committedOnce_ = false;
  soon_ = false;
  blocked_ = false;
  detached_ = false;
  blockedReason_.clear();
  path_.clear();
  prefs_file::ReleaseLock(lock_);
}

void PrefsStore::OpenDetached(prefs_file::Entries entries, bool blocked) {
  if (!path_.empty()) Flush();
  Reset();
  detached_ = true;
  blocked_ = blocked;
  path_ = "(detached)";
  Use(entries);
}

prefs_file::Entries PrefsStore::Values() const {
  prefs_file::Entries out;
  out.reserve(values_.size());
  for (const auto& [k, slot] : values_) out.emplace_back(k, slot.v);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

bool PrefsStore::EnsureLock(bool createFolder) {
  if (detached_) return true;
  using prefs_file::LockStatus;
  bool lost = false;
  if (lock_.status == LockStatus::Held) {
    if (prefs_file::LockStillInPlace(lock_, path_)) return true;
    // Someone removed the lock file (or put another in its place): a copy started now would take
    // a lock of its own and save over this one's progress. Take the lock again, or stop.
    prefs_file::ReleaseLock(lock_);
    lost = true;
  }
  if (blocked_) return false;
  // Without its folder there is nothing to lock yet; a folder that cannot be made fails the
  // commit, which reports it, and the next attempt tries again.
  std::string ignored;
  if (createFolder) prefs_file::MakeDirs(prefs_file::DirOf(path_), ignored);
  if (!prefs_file::DirExists(prefs_file::DirOf(path_))) return true;
  lock_ = prefs_file::AcquireLock(path_);
  const std::string lockName = Quoted(prefs_file::SidePath(path_, ".lock"));
  const std::string removed = "the lock " + lockName + " was removed while the game was running";
  const std::string stop = "; playing with what it saved last and saving nothing this session";
  switch (lock_.status) {
    case LockStatus::Held:
      if (lost) Engine::Log("prefs: " + removed + "; took it again");
      prefs_file::RemoveStaleTemps(path_);
      return true;
    case LockStatus::Busy:
      blocked_ = true;
      blockedReason_ = "another running copy of the game is using it";
      Engine::Log(
          "prefs: " +
          (lost ? removed + ", and another running copy of the game has taken it; saving nothing more this session"
                : Quoted(path_) + " is in use by another running copy of the game" + stop));
      return false;
    case LockStatus::Foreign:
      blocked_ = true;
      blockedReason_ = "something else is using its lock";
      Engine::Log("prefs: " + (lost ? removed + " and " : std::string()) + lock_.detail + ": " + Quoted(path_) +
                  " may be in use by something else" + stop);
      return false;
    case LockStatus::Unavailable: break;
  }
  // No locking on this file system: the commits still replace the file whole, one at a time.
  if (!noLocksSaid_) {
    noLocksSaid_ = true;
    Engine::Log("prefs: " + lock_.detail + "; saving without the guard against a second running copy of the game");
  }
  return true;
}

void PrefsStore::Open(const std::string& path) {
  using prefs_file::LoadStatus;
  if (!path_.empty()) Flush();  // what changed belongs to the file open until now
  Reset();
  path_ = path;
  auto use = [&](prefs_file::Entries& entries) { Use(entries); };

  // A symbolic link to a file stands for that file: its backup and temporary files go beside it.
  std::string refusal;
  if (prefs_file::NotRegularKind(path) == "a symbolic link") {
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      path_ = real;
      std::free(real);
    } else {
      refusal = Quoted(path) + " is a symbolic link to nothing";
    }
  }
  const std::string bakPath = prefs_file::SidePath(path_, ".bak");
  if (refusal.empty()) {
    if (std::string kind = prefs_file::NotRegularKind(path_); !kind.empty()) refusal = Quoted(path_) + " is " + kind;
    else if (std::string bakKind = prefs_file::NotRegularKind(bakPath); !bakKind.empty())
      refusal = "its backup " + Quoted(bakPath) + " is " + bakKind;
  }

#ifdef __EMSCRIPTEN__
  // Another tab of the game holds the page's lock (web/pre.js): it is the one that saves.
  if (EM_ASM_INT(return Module["arenaSavingElsewhere"] ? 1 : 0)) {
    blocked_ = true;
    blockedReason_ = "the game is open in another tab, which saves it";
    if (auto r = prefs_file::Load(path_); r.status == LoadStatus::Ok) Use(r.entries);
    Engine::Log("prefs: the game is open in another tab; playing with what it saved last and saving nothing here");
    return;
  }
#endif
  // Not a file, or another copy of the game holds it: read what can be read, touch nothing.
  if (!refusal.empty() || !EnsureLock(false)) {
    blocked_ = true;
    std::string from;
    for (const std::string& p : {path_, bakPath}) {
      if (auto r = prefs_file::Load(p); r.status == LoadStatus::Ok) {
        use(r.entries);
        from = p;
        break;
      }
    }
    if (!refusal.empty())
      Engine::Log("prefs: " + refusal + "; left it alone, playing with " +
                  (from.empty() ? std::string("empty preferences") : "what " + Quoted(from) + " holds") +
                  " and saving nothing this session");
    return;
  }

  auto main = prefs_file::Load(path_);
  if (main.status == LoadStatus::Ok) return use(main.entries);
  Recover(main);
}

// The file is missing or damaged: keep a damaged one aside, fall back to the last good copy, say
// so in one line. A kill at any moment here leaves the old files or the recovered ones, and the
// backup is never replaced by empty values: the next commit, with no file at the path, leaves it.
void PrefsStore::Recover(prefs_file::LoadResult& main) {
  using prefs_file::LoadStatus;
  auto use = [&](prefs_file::Entries& entries) { Use(entries); };
  const std::string& path = path_;
  const std::string bakPath = prefs_file::SidePath(path, ".bak");
  std::string line = "prefs: " + Quoted(path);
  std::string aside, moveError;
  if (main.status == LoadStatus::Damaged) {
    line += " is damaged (" + main.error + "); ";
    aside = prefs_file::MoveAside(path, moveError);
  }
  auto bak = prefs_file::Load(bakPath);
  if (main.status == LoadStatus::Missing && bak.status == LoadStatus::Missing) return;  // a first start
  if (bak.status == LoadStatus::Ok) use(bak.entries);

  if (main.status == LoadStatus::Damaged && aside.empty()) {
    // It cannot be kept aside, so it must not be overwritten either.
    blocked_ = true;
    line += moveError + "; left it in place, " +
            (bak.status == LoadStatus::Ok ? "playing with the last good copy " + Quoted(bakPath)
                                          : std::string("playing with empty preferences")) +
            " and saving nothing this session";
    Engine::Log(line);
    return;
  }
  line += main.status == LoadStatus::Damaged ? "moved it to " + Quoted(aside) : " is missing";
  if (bak.status == LoadStatus::Ok) {
    line += (main.status == LoadStatus::Damaged ? " and loaded" : "; loaded") + std::string(" the last good copy ") +
            Quoted(bakPath);
    ++changes_;  // write the recovered values back as the main file at the next commit
  } else if (bak.status == LoadStatus::Missing) {
    line += "; there is no backup, starting with empty preferences";
  } else {
    std::string bakAside = prefs_file::MoveAside(bakPath, moveError);
    line += "; the backup " + Quoted(bakPath) + " is damaged too (" + bak.error + ")";
    line += bakAside.empty() ? "" : ", moved it to " + Quoted(bakAside);
    line += "; starting with empty preferences";
  }
  Engine::Log(line);
}
