/*
 * Forwards the game's advert calls to one replaceable service and counts shows by placement.
 * Service fills an empty slot with a LocalAdverts on demand, so the reference it returns is good
 * until SetService replaces the service.
 */
#include "platform/Adverts.h"

#include "platform/LocalAdverts.h"

namespace {
std::unique_ptr<AdvertService>& ServiceSlot() {
  static std::unique_ptr<AdvertService> service;
  return service;
}
std::map<std::string, int>& Counts() {
  static std::map<std::string, int> counts;
  return counts;
}
}  // namespace

bool AdvertSettings::ValidGameId(const std::string& id) {
  if (id.size() != 7) return false;
  for (char c : id)
    if (c < '0' || c > '9') return false;
  return true;
}

void AdvertSettings::Reset() {
  gameId = kDefaultGameId;
  testMode = true;
  ready = true;
}

AdvertService& Advertisement::Service() {
  auto& slot = ServiceSlot();
  if (!slot) slot = std::make_unique<LocalAdverts>();
  return *slot;
}

void Advertisement::SetService(std::unique_ptr<AdvertService> service) { ServiceSlot() = std::move(service); }

void Advertisement::Show(const std::string& placement) {
  // Counted before the service is called, so the count is of shows asked for, whatever the service
  // does.
  ++Counts()[placement];
  Service().Show(placement);
}

const std::map<std::string, int>& Advertisement::ShowCounts() { return Counts(); }

int Advertisement::ShowCount(const std::string& placement) {
  // A lookup with find adds no zero entry to ShowCounts.
  auto it = Counts().find(placement);
  return it == Counts().end() ? 0 : it->second;
}

void Advertisement::ResetCounts() { Counts().clear(); }
