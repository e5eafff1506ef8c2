// The preferences store: int and float values by case-sensitive key, each key keeping one type.
// Writes update memory only; the store commits to its file on its own schedule, off the frame
// thread, by write-temp, flush, rename.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static bool HasKey(const std::string& key);
  // The same for literal keys, without building a std::string on every call.
  static int GetInt(const char* key, int defaultValue = 0);
  static float GetFloat(const char* key, float defaultValue = 0);
  static void SetInt(const char* key, int value);
  static void SetFloat(const char* key, float value);
  static bool HasKey(const char* key);

  // Opens the file and takes its lock (beside it, as "<file>.lock"; no folder is created until the
  // first commit). Damaged or missing files fall back to the backup; a file held by another copy of
  // the game, or anything that is not a regular file, is left alone and nothing is saved; each case
  // is reported through the engine log (see PrefsStore::Open). Without a call, the store lives in
  // memory only. The values in memory are replaced by the file's.
  static void Open(const std::string& path);
  // A store that saves nothing, holding these values (see PrefsStore::OpenDetached).
  static void OpenDetached(const std::vector<std::pair<std::string, std::pair<uint32_t, bool>>>& values, bool blocked);
  // Every value now by key: the bit pattern and whether it is a float. And whether this session
  // saves nothing.
  static std::vector<std::pair<std::string, std::pair<uint32_t, bool>>> Values();
  static bool SavingBlocked();
  // Called once a frame with unscaled time and real time (seconds on a steady clock): commits when
  // something changed, about once a second of game time and never twice in a quarter second of
  // real time.
  static void Tick(double unscaledNow, double realNow);
  static void Tick(double unscaledNow) { Tick(unscaledNow, unscaledNow); }
  // The next Tick commits without waiting out the interval (a purchase, a choice the player made).
  static void CommitSoon();
  // Commits now and waits for the write (quit, going to the background).
  static void Flush();
  // Runs just before every commit: the game's saving writes (see PrefsStore::SetBeforeCommit).
  static void SetBeforeCommit(void (*f)());
  // Forgets every value and the file (tests).
  static void ResetForTests();

  // One line for the player when progress is not kept where it should be (the per-user folder
  // could not be used), or empty; the menu shows it.
  static void SetNotice(std::string line);
  static const std::string& Notice();
};

// The preferences file inside the platform's per-user folder for this game (which the app finds).
std::string PrefsFileIn(const std::string& folder);
