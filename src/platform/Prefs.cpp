#include "platform/Prefs.h"

// Memory-only stand-in; the committing store replaces it.
namespace {
std::map<std::string, std::variant<int, float>>& Values() {
  static std::map<std::string, std::variant<int, float>> v;
  return v;
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int d) {
  auto it = Values().find(key);
  return it != Values().end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : d;
}
float PlayerPrefs::GetFloat(const std::string& key, float d) {
  auto it = Values().find(key);
  return it != Values().end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : d;
}
void PlayerPrefs::SetInt(const std::string& key, int v) { Values()[key] = v; }
void PlayerPrefs::SetFloat(const std::string& key, float v) { Values()[key] = v; }
bool PlayerPrefs::HasKey(const std::string& key) { return Values().count(key) > 0; }
void PlayerPrefs::Open(const std::string&) {}
void PlayerPrefs::Tick(double) {}
void PlayerPrefs::Flush() {}
void PlayerPrefs::ResetForTests() { Values().clear(); }
