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

#include "platform/PrefsFile.h"

class PrefsStore {
 public:
  static constexpr double kCommitInterval = 1.0;  // seconds between commits while values change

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

  // Replaces the values with the file's. A damaged file is moved aside, the last good copy
  // ("<path>.bak") is used if it loads, and one line goes to the engine log.
  void Open(const std::string& path);
  void Tick(double unscaledNow);
  // The next Tick commits what changed without waiting out the interval: for progress the player
  // has just paid for.
  void CommitSoon() { soon_ = true; }
  void Flush();
  // Forgets the values and the file.
  void Reset();
  // Waits for the commits already handed to the writer, without starting one.
  void WaitForWrites();
  // Commits what changed and stops the writer thread; later commits happen on the caller.
  void Shutdown();

  const std::string& Path() const { return path_; }
  // True when the file could not be moved aside after damage: nothing is saved this session so
  // that it is not overwritten.
  bool SavingBlocked() const { return blocked_; }

 private:
  class Writer;
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Map = std::unordered_map<std::string, prefs_file::Value, KeyHash, std::equal_to<>>;

  void Set(std::string_view key, prefs_file::Value v);
  bool Dirty() const;
  void Submit();
  void DeliverMessages();

  Map values_;
  uint64_t changes_ = 0;    // counts real changes
  uint64_t submitted_ = 0;  // value of changes_ at the last hand-off to the writer
  uint64_t lastSeq_ = 0;    // the writer's number for that hand-off
  bool committedOnce_ = false;
  bool soon_ = false;
  double lastCommitAt_ = 0;
  bool blocked_ = false;
  std::string path_;
  std::unique_ptr<Writer> writer_;
};
