// Sound through the mixer: clips from Sounds, converted once to the device's format, one cached
// copy per distinct pitch, "music" on a channel of its own.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Audio.h"

struct Mix_Chunk;

// The clip played `pitch` times faster (higher and shorter), as interleaved 16-bit frames of
// `channels` at `outRate`, linearly interpolated.
std::vector<int16_t> ResampleClip(const SoundClip& clip, float pitch, int outRate, int channels);

class SdlAudioDevice : public AudioDevice {
 public:
  // Opens the device; null (and the reason in `error`) when there is none.
  static std::unique_ptr<SdlAudioDevice> Open(std::string* error);
  ~SdlAudioDevice() override;

  int Play(const std::string& clip, float volume, float pitch, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;
  void SetPaused(int voice, bool paused) override;
  bool IsPaused(int voice) const override;
  bool ClipReady(const std::string& clip) const override { return Sounds::Ready(clip); }

  int ChunksBuilt() const { return chunksBuilt_; }

 private:
  SdlAudioDevice() = default;
  struct Chunk {
    std::vector<int16_t> data;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* ChunkFor(const std::string& clip, float pitch);
  int ChannelOf(int voice) const;

  int rate_ = 44100;
  int channels_ = 2;
  int chunksBuilt_ = 0;
  std::map<std::pair<std::string, int>, Chunk> chunks_;  // by clip and pitch in hundredths
  std::vector<int> channelVoice_;                        // the voice each channel plays
  int nextVoice_ = 1;
};
