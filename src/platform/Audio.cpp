/*
 * Ties each AudioSource to at most one device voice and scales its volume by its bus. Play stops
 * the former voice, counts the clip, records the volume and keeps the new voice's id in voice_,
 * where -1 means none. Living sources are held in a shared set, which SetBusVolume walks to reach
 * their voices. A silent device is in place until SetDevice gives another.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <set>

namespace {
// Hands out rising ids from 1 but remembers only looping voices: a one-shot counts as finished at
// once, while a loop plays until stopped.
class SilentDevice : public AudioDevice {
 public:
  int Play(const std::string&, float, float, bool loop) override {
    int id = next_++;
    if (loop) looping_.insert(id);
    return id;
  }
  void Stop(int voice) override {
    looping_.erase(voice);
    paused_.erase(voice);
  }
  bool IsPlaying(int voice) const override { return looping_.count(voice) > 0; }
  void SetVolume(int, float) override {}
  void SetPaused(int voice, bool paused) override {
    // Pausing a one-shot or a stopped voice leaves no trace. A paused loop still counts as
    // playing.
    if (paused && looping_.count(voice)) paused_.insert(voice);
    else paused_.erase(voice);
  }
  bool IsPaused(int voice) const override { return paused_.count(voice) > 0; }

 private:
  int next_ = 1;
  std::set<int> looping_;
  std::set<int> paused_;
};

std::unique_ptr<AudioDevice>& DeviceSlot() {
  static std::unique_ptr<AudioDevice> device = std::make_unique<SilentDevice>();
  return device;
}
std::map<std::string, int>& Counts() {
  static std::map<std::string, int> counts;
  return counts;
}
std::map<std::string, float>& DeviceVolumeMap() {
  static std::map<std::string, float> volumes;
  return volumes;
}
float busVolumes[2] = {1, 1};
float& BusSlot(SoundBus bus) { return busVolumes[bus == SoundBus::Music ? 1 : 0]; }
// The players alive, so a change of a kind's volume reaches those that are sounding.
std::set<AudioSource*>& Sources() {
  static std::set<AudioSource*> sources;
  return sources;
}
}  // namespace

AudioDevice& Audio::Device() { return *DeviceSlot(); }
void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
  // Null brings back a silent device, so Device has an object to return.
  DeviceSlot() = device ? std::move(device) : std::make_unique<SilentDevice>();
}
int Audio::PlayCount(const std::string& clip) {
  auto it = Counts().find(clip);
  return it == Counts().end() ? 0 : it->second;
}
int Audio::TotalPlays() {
  int n = 0;
  for (auto& [k, v] : Counts()) n += v;
  return n;
}
const std::map<std::string, int>& Audio::PlayCounts() { return Counts(); }
void Audio::ResetCounts() {
  Counts().clear();
  DeviceVolumeMap().clear();
}
void Audio::CountPlay(const std::string& clip) { ++Counts()[clip]; }

void Audio::SetBusVolume(SoundBus bus, float volume) {
  BusSlot(bus) = std::clamp(volume, 0.f, 1.f);
  for (AudioSource* s : Sources())
    if (s->bus == bus && s->voice_ >= 0) {
      // A source at volume 0.5 on a bus just set to 0.4 sends 0.2 to the device.
      DeviceVolumeMap()[s->clip] = s->DeviceVolume();
      Device().SetVolume(s->voice_, s->DeviceVolume());
    }
}
float Audio::BusVolume(SoundBus bus) { return BusSlot(bus); }
const std::map<std::string, float>& Audio::DeviceVolumes() { return DeviceVolumeMap(); }

AudioSource::AudioSource() { Sources().insert(this); }

AudioSource::~AudioSource() {
  Sources().erase(this);
  // A one-shot may outlast its source and play out; a loop has no end of its own, so it must be
  // stopped here.
  if (voice_ >= 0 && loop) Audio::Device().Stop(voice_);
}

float AudioSource::DeviceVolume() const { return volume * Audio::BusVolume(bus); }

void AudioSource::Play() {
  if (voice_ >= 0) Audio::Device().Stop(voice_);
  voice_ = -1;
  // Leaving before the count, with voice_ at -1, lets a caller ask again each frame without
  // raising the play count.
  if (loop && !Audio::Device().ClipReady(clip)) return;
  Audio::CountPlay(clip);
  DeviceVolumeMap()[clip] = DeviceVolume();
  voice_ = Audio::Device().Play(clip, DeviceVolume(), pitch, loop);
}

void AudioSource::Stop() {
  if (voice_ >= 0) Audio::Device().Stop(voice_);
  voice_ = -1;
}

void AudioSource::Pause() {
  if (voice_ >= 0) Audio::Device().SetPaused(voice_, true);
}
void AudioSource::UnPause() {
  if (voice_ >= 0) Audio::Device().SetPaused(voice_, false);
}
bool AudioSource::IsPaused() const { return voice_ >= 0 && Audio::Device().IsPaused(voice_); }

// A one-shot that has ended leaves its id in voice_, so the device has to be asked as well.
bool AudioSource::IsPlaying() const { return voice_ >= 0 && Audio::Device().IsPlaying(voice_); }

void AudioSource::SetVolume(float v) {
  volume = v;
  // With no voice the new volume is just kept, and the next Play uses it.
  if (voice_ < 0) return;
  DeviceVolumeMap()[clip] = DeviceVolume();
  Audio::Device().SetVolume(voice_, DeviceVolume());
}
