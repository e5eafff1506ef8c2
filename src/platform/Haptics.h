// Vibration: a pulse of a strength and a length, by a controller's rumble or a phone's vibrator.
// Without a device nothing can vibrate and nothing is sent; the pulses sent are counted by name,
// so tests can tell which moments asked for one.
#pragma once
#include <map>
#include <memory>
#include <string>

class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;
  // Whether anything attached can vibrate now (a controller may come and go).
  virtual bool CanVibrate() const = 0;
  // strength 0 to 1.
  virtual void Vibrate(float strength, int milliseconds) = 0;
};

class Haptics {
 public:
  static bool CanVibrate();
  // Sends a pulse where something can vibrate, counting it under `name`; false where nothing can.
  static bool Pulse(const std::string& name, float strength, int milliseconds);
  static const std::map<std::string, int>& PulseCounts();
  static void ResetCounts();
  // Null: nothing can vibrate (the headless run, a desktop without a controller).
  static void SetDevice(std::unique_ptr<HapticsDevice> device);
  // A device that can always vibrate and only counts (headless runs that stand in for a phone).
  static std::unique_ptr<HapticsDevice> CountingDevice();
};
