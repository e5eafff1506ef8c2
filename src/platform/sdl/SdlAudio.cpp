#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kChannels = 32;
constexpr int kMusicChannel = 0;  // reserved: the music loop never steals a sound's channel
const char* const kMusicClip = "music";

int PitchKey(float pitch) { return static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 4.f) * 100.f)); }
}  // namespace

std::vector<int16_t> ResampleClip(const SoundClip& clip, float pitch, int outRate, int channels) {
  std::vector<int16_t> out;
  if (clip.samples.empty() || clip.sampleRate <= 0 || outRate <= 0 || channels <= 0 || !(pitch > 0)) return out;
  // Source samples advanced per output frame.
  const double step = static_cast<double>(clip.sampleRate) * pitch / outRate;
  const size_t n = clip.samples.size();
  const size_t frames = static_cast<size_t>(std::floor((n - 1) / step)) + 1;
  out.reserve(frames * static_cast<size_t>(channels));
  if (step == 1) {  // the usual case, and the music's 38 seconds: a copy into every channel
    for (int16_t s : clip.samples)
      for (int c = 0; c < channels; ++c) out.push_back(s);
    return out;
  }
  for (size_t i = 0; i < frames; ++i) {
    double pos = i * step;
    size_t a = static_cast<size_t>(pos);
    size_t b = std::min(a + 1, n - 1);
    double f = pos - static_cast<double>(a);
    double v = clip.samples[a] * (1 - f) + clip.samples[b] * f;
    auto s = static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
    for (int c = 0; c < channels; ++c) out.push_back(s);
  }
  return out;
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // A driver that lists no output device at all has nothing to open (and trying makes some print
  // pages of complaints); -1 means it cannot list them, so the default device is still tried.
  if (SDL_GetNumAudioDevices(0) == 0) {
    if (error) *error = std::string("the ") + SDL_GetCurrentAudioDriver() + " sound driver lists no output device";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Ask for 16-bit at 44100; SDL converts to whatever the hardware really takes.
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    if (error) *error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> dev(new SdlAudioDevice());
  Uint16 format = 0;
  Mix_QuerySpec(&dev->rate_, &format, &dev->channels_);
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(1);
  dev->channelVoice_.assign(kChannels, 0);
  return dev;
}

SdlAudioDevice::~SdlAudioDevice() {
  Mix_HaltChannel(-1);
  for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::string& clip, float pitch) {
  auto key = std::make_pair(clip, PitchKey(pitch));
  auto it = chunks_.find(key);
  if (it != chunks_.end()) return it->second.chunk;
  Chunk c;
  if (Sounds::Has(clip)) c.data = ResampleClip(Sounds::Get(clip), key.second / 100.f, rate_, channels_);
  if (!c.data.empty()) {
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.data.data()),
                                static_cast<Uint32>(c.data.size() * sizeof(int16_t)));
    ++chunksBuilt_;
  }
  // The chunk points into the vector's buffer, which moving into the map keeps in place.
  return chunks_.emplace(key, std::move(c)).first->second.chunk;
}

int SdlAudioDevice::Play(const std::string& clip, float volume, float pitch, bool loop) {
  Mix_Chunk* chunk = ChunkFor(clip, pitch);
  if (!chunk) return -1;
  int wanted = clip == kMusicClip ? kMusicChannel : -1;
  int ch = Mix_PlayChannel(wanted, chunk, loop ? -1 : 0);
  if (ch < 0 && wanted < 0) {
    // Every channel busy: take over the one that started longest ago.
    ch = Mix_GroupOldest(-1);
    if (ch == kMusicChannel) ch = -1;
    if (ch >= 0) ch = Mix_PlayChannel(ch, chunk, loop ? -1 : 0);
  }
  if (ch < 0 || ch >= static_cast<int>(channelVoice_.size())) return -1;
  Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
  int voice = nextVoice_++;
  channelVoice_[static_cast<size_t>(ch)] = voice;
  return voice;
}

int SdlAudioDevice::ChannelOf(int voice) const {
  if (voice <= 0) return -1;
  for (size_t i = 0; i < channelVoice_.size(); ++i)
    if (channelVoice_[i] == voice) return static_cast<int>(i);
  return -1;
}

void SdlAudioDevice::Stop(int voice) {
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channelVoice_[static_cast<size_t>(ch)] = 0;
}

bool SdlAudioDevice::IsPlaying(int voice) const {
  int ch = ChannelOf(voice);
  return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudioDevice::SetPaused(int voice, bool paused) {
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  if (paused) Mix_Pause(ch);
  else Mix_Resume(ch);
}

bool SdlAudioDevice::IsPaused(int voice) const {
  int ch = ChannelOf(voice);
  return ch >= 0 && Mix_Paused(ch) != 0;
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
  int ch = ChannelOf(voice);
  if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}
