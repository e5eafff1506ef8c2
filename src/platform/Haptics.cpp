/*
 * Forwards each pulse to the one installed device and counts it only once CanVibrate has passed,
 * so a refused pulse leaves the tally unchanged.
 */
#include "platform/Haptics.h"

namespace {
// Built on first use, so a call from another file's static initialisation still finds it
// constructed.
std::unique_ptr<HapticsDevice>& Slot() {
  static std::unique_ptr<HapticsDevice> device;
  return device;
}
std::map<std::string, int>& Counts() {
  static std::map<std::string, int> counts;
  return counts;
}

class Counting : public HapticsDevice {
 public:
  bool CanVibrate() const override { return true; }
  void Vibrate(float, int) override {}
};
}  // namespace

bool Haptics::CanVibrate() { return Slot() && Slot()->CanVibrate(); }

bool Haptics::Pulse(const std::string& name, float strength, int milliseconds) {
  if (!CanVibrate()) return false;
  Slot()->Vibrate(strength, milliseconds);
  ++Counts()[name];
  return true;
}

const std::map<std::string, int>& Haptics::PulseCounts() { return Counts(); }
void Haptics::ResetCounts() { Counts().clear(); }
// Destroys the device it replaces; the counts carry over until ResetCounts.
void Haptics::SetDevice(std::unique_ptr<HapticsDevice> device) { Slot() = std::move(device); }
std::unique_ptr<HapticsDevice> Haptics::CountingDevice() { return std::make_unique<Counting>(); }
