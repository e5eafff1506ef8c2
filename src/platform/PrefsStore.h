// The store behind PlayerPrefs, also usable on its own (tests, tools). Values live in a hash map
// that the frame thread reads and writes; a commit hands a snapshot to a writer thread, which
// writes the file (see PrefsFile.h). Not thread-safe apart from that hand-off: use one store from
// one thread.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/PrefsFile.h"

class PrefsStore {
 public:
  static constexpr double kCommitInterval = 1.0;  // seconds between commits while values change
  // Real seconds at least between two regular commits, however fast game time runs (a headless
  // run races through it).
  static constexpr double kMinRealInterval = 0.25;

  PrefsStore();
  // Commits what changed and stops the writer.
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // The game's store. Never destroyed; at exit it commits and stops its writer, and any later
  // commit is written on the calling thread.
  static PrefsStore& Global();

  int GetInt(std::string_view key, int defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  bool HasKey(std::string_view key) const;
  size_t Size() const { return values_.size(); }

  // Replaces the values with the file's; when the file is missing or damaged, with the last good
  // copy ("<path>.bak") if it loads, which becomes the file again at the next commit. A damaged
  // file is moved aside first. Takes the file's lock for as long as the store keeps it open: a
  // file that another store holds, or anything at the path that is not a regular file, is read
  // where it can be, left alone, and this store saves nothing. Each of these cases puts one line in
  // the engine log.
  void Open(const std::string& path);
  // Takes these values as a file's, and from then on commits on the same schedule as a store with
  // a file (the before-commit writes run at the same moments) but writes nothing anywhere: a replay
  // plays the recorded round exactly and leaves the saved progress as it is. `blocked` stands for
  // a recorded store that saved nothing.
  void OpenDetached(prefs_file::Entries entries, bool blocked);
  // Every value now, sorted by key.
  prefs_file::Entries Values() const;
  // Commits what changed once the interval has passed, in game time and in real time (`realNow`,
  // seconds on a steady clock); a commit asked for (CommitSoon) goes at once. Without a real
  // time, game time stands for it.
  void Tick(double unscaledNow, double realNow);
  void Tick(double unscaledNow) { Tick(unscaledNow, unscaledNow); }
  // The next Tick commits what changed without waiting out the interval: for progress the player
  // has just paid for.
  void CommitSoon() { soon_ = true; }
  void Flush();
  // Runs just before every commit, on the calling thread: the game's saving writes, so that a commit
  // holds what changed after they last ran in the frame (a null function: none).
  void SetBeforeCommit(std::function<void()> f) { beforeCommit_ = std::move(f); }
  // Forgets the values and the file.
  void Reset();
  // Waits for the commits already handed to the writer, without starting one.
  void WaitForWrites();
  // Commits what changed and stops the writer thread; later commits happen on the caller.
  void Shutdown();

  const std::string& Path() const { return path_; }
  // True when nothing is saved this session: the file could not be moved aside after damage, is
  // not a regular file, or another store holds its lock.
  bool SavingBlocked() const { return blocked_; }
  // For the player, when saving is blocked because something else uses the file: why, in a few
  // words ("another running copy of the game is using it"); empty otherwise.
  const std::string& BlockedReason() const { return blockedReason_; }

 private:
  class Writer;
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // `written`: set in this session. Keys only read from the file are committed from `loaded_`
  // (on the writer's side), so however many a file holds, a commit copies only the game's own keys.
  struct Slot {
    prefs_file::Value v;
    bool written = false;
  };
  using Map = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;

  void Set(std::string_view key, prefs_file::Value v);
  void Use(prefs_file::Entries& entries);
  void RunBeforeCommit();
  bool Dirty() const;
  void Submit();
  void DeliverMessages();
  // Takes the file's lock if it is not held yet; false when another store holds it (the store is
  // then blocked and has said so). Creates the folder first when `createFolder`; where there is
  // no folder or no locking, answers true and the commit goes ahead unlocked.
  bool EnsureLock(bool createFolder);
  void Recover(prefs_file::LoadResult& main);

  Map values_;
  std::vector<const Map::value_type*> written_;        // the slots marked written, in the order of writing
  std::shared_ptr<const prefs_file::Entries> loaded_;  // the file's entries as opened
  std::function<void()> beforeCommit_;
  bool inBeforeCommit_ = false;
  bool noLocksSaid_ = false;
  uint64_t changes_ = 0;    // counts real changes
  uint64_t submitted_ = 0;  // value of changes_ at the last hand-off to the writer
  uint64_t lastSeq_ = 0;    // the writer's number for that hand-off
  bool committedOnce_ = false;
  bool soon_ = false;
  double lastCommitAt_ = 0;
  double lastCommitReal_ = 0;
  bool blocked_ = false;
  bool detached_ = false;
  std::string blockedReason_;
  std::string path_;
  std::string tempTag_;  // keeps this store's temporary file names apart from any other writer's
  prefs_file::Lock lock_;
  std::unique_ptr<Writer> writer_;
};
