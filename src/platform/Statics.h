// A registry of the game-wide variables by owner and name, so the harness can list them and tests
// can put every one back to its program-start value.
#pragma once
#include <string>
#include <variant>
#include <vector>

class Statics {
 public:
  using Ref = std::variant<bool*, int*, float*, std::string*>;
  using Value = std::variant<bool, int, float, std::string>;
  struct Entry {
    std::string owner;
    std::string name;
    Ref ref;
    Value initial;
  };
  // Records the variable and its value now as its initial value. Registering twice is harmless.
  static void Register(const std::string& owner, const std::string& name, Ref ref);
  static void ResetAll();
  static const std::vector<Entry>& All();
  static const Entry* Find(const std::string& owner, const std::string& name);
};
