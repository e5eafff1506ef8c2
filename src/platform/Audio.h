// Sound players and the device behind them. The headless device plays nothing but counts what
// was played, so tests can tell which sounds an event made.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/Component.h"

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Returns a voice id, or -1.
  virtual int Play(const std::string& clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // A paused voice keeps its place and goes on from there when resumed.
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual bool IsPaused(int voice) const = 0;
  // False while the clip is still being made for this device (see Sounds::Ready). The headless
  // device plays nothing, so every clip is ready for it.
  virtual bool ClipReady(const std::string& clip) const {
    (void)clip;
    return true;
  }
};

// What a sound player is heard as: the music, or one of the game's sound effects. Each kind has
// its own volume that scales every player of that kind.
enum class SoundBus { Effects, Music };

class Audio {
 public:
  static AudioDevice& Device();
  static void SetDevice(std::unique_ptr<AudioDevice> device);
  // Every Play, by clip name, since the program started (or the last Reset).
  static int PlayCount(const std::string& clip);
  static int TotalPlays();
  // Every clip played so far with its count, by name.
  static const std::map<std::string, int>& PlayCounts();
  static void ResetCounts();
  static void CountPlay(const std::string& clip);
  // 0 to 1; a change reaches the players that are sounding at once.
  static void SetBusVolume(SoundBus bus, float volume);
  static float BusVolume(SoundBus bus);
  // The volume last handed to the device for each clip (the player's own times its kind's).
  static const std::map<std::string, float>& DeviceVolumes();
};

class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  SoundBus bus = SoundBus::Effects;
  AudioSource();
  ~AudioSource() override;
  // A looping clip that the device does not have ready yet does not start (nor count as played):
  // the caller asks again, and it starts on the first call after it is ready. A one-shot clip
  // plays at once, made on the spot if need be.
  void Play();
  void Stop();
  bool IsPlaying() const;
  void SetVolume(float v);
  void Pause();
  void UnPause();
  bool IsPaused() const;

 private:
  friend class Audio;
  float DeviceVolume() const;
  int voice_ = -1;
};
