// Readable names for the cases of a parameterised suite: a case's own words ("off after it
// started") become a test name (OffAfterItStarted), so ctest lists what each case is.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testing_support {

inline std::string CaseName(const std::string& words) {
  std::string name;
  bool upper = true;
  for (const char c : words) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      upper = false;
    } else {
      upper = true;
    }
  }
  return name.empty() ? "Unnamed" : name;
}

// The name generator for a suite whose cases carry their words in a member.
template <auto Member>
struct NamedBy {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return CaseName(info.param.*Member);
  }
};

}  // namespace testing_support
