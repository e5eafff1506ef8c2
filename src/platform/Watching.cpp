/*
 * Holds the process-wide table of offers and one pending ask: a newer ask overwrites the older,
 * and taking it leaves an empty string behind.
 */
#include "platform/Watching.h"

#include <utility>

namespace watching {
namespace {
std::string asked;
}

std::map<std::string, std::string>& Offers() {
  static std::map<std::string, std::string> offers;
  return offers;
}

const std::string& OfferOf(const std::string& name) {
  static const std::string none;
  auto it = Offers().find(name);
  return it == Offers().end() ? none : it->second;
}

void Ask(const std::string& name) { asked = name; }

std::string TakeAsk() { return std::exchange(asked, ""); }

}  // namespace watching
