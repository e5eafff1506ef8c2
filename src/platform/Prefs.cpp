/*
 * Passes the static preference calls on to the store that PrefsStore::Global() returns and keeps
 * no values of its own. OpenDetached and Values also convert between the plain pairs of the public
 * interface and the store's entries. The notice for the player lives here, apart from the store,
 * so a reset has to clear it separately.
 */
#include "platform/Prefs.h"

#include "platform/PrefsStore.h"

namespace {
PrefsStore& S() { return PrefsStore::Global(); }
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int d) { return S().GetInt(key, d); }
float PlayerPrefs::GetFloat(const std::string& key, float d) { return S().GetFloat(key, d); }
void PlayerPrefs::SetInt(const std::string& key, int v) { S().SetInt(key, v); }
void PlayerPrefs::SetFloat(const std::string& key, float v) { S().SetFloat(key, v); }
bool PlayerPrefs::HasKey(const std::string& key) { return S().HasKey(key); }
int PlayerPrefs::GetInt(const char* key, int d) { return S().GetInt(key, d); }
float PlayerPrefs::GetFloat(const char* key, float d) { return S().GetFloat(key, d); }
void PlayerPrefs::SetInt(const char* key, int v) { S().SetInt(key, v); }
void PlayerPrefs::SetFloat(const char* key, float v) { S().SetFloat(key, v); }
bool PlayerPrefs::HasKey(const char* key) { return S().HasKey(key); }
void PlayerPrefs::Open(const std::string& path) { S().Open(path); }
void PlayerPrefs::OpenDetached(const std::vector<std::pair<std::string, std::pair<uint32_t, bool>>>& values,
                               bool blocked) {
  // In each pair the number is the raw bit pattern and the flag says whether it belongs to a
  // float; neither here nor in Values is the number itself converted.
  prefs_file::Entries entries;
  for (const auto& [k, v] : values) entries.emplace_back(k, prefs_file::Value{v.first, v.second});
  S().OpenDetached(std::move(entries), blocked);
}
std::vector<std::pair<std::string, std::pair<uint32_t, bool>>> PlayerPrefs::Values() {
  std::vector<std::pair<std::string, std::pair<uint32_t, bool>>> out;
  for (auto& [k, v] : S().Values()) out.emplace_back(k, std::pair{v.bits, v.isFloat});
  return out;
}
bool PlayerPrefs::SavingBlocked() { return S().SavingBlocked(); }
void PlayerPrefs::Tick(double unscaledNow, double realNow) { S().Tick(unscaledNow, realNow); }
void PlayerPrefs::CommitSoon() { S().CommitSoon(); }
void PlayerPrefs::Flush() { S().Flush(); }
void PlayerPrefs::SetBeforeCommit(void (*f)()) { S().SetBeforeCommit(f ? std::function<void()>(f) : nullptr); }
void PlayerPrefs::ResetForTests() {
  S().Reset();
  SetNotice("");
}

namespace {
// A function-local static is built on first use, so a caller running before main finds it ready.
std::string& NoticeLine() {
  static std::string line;
  return line;
}
}  // namespace
void PlayerPrefs::SetNotice(std::string line) { NoticeLine() = std::move(line); }
const std::string& PlayerPrefs::Notice() { return NoticeLine(); }

// "/a/b" and "/a/b/" both give "/a/b/prefs.txt"; an empty folder gives a path relative to the
// working directory.
std::string PrefsFileIn(const std::string& folder) {
  if (folder.empty()) return "prefs.txt";
  return folder + (folder.back() == '/' ? "" : "/") + "prefs.txt";
}
