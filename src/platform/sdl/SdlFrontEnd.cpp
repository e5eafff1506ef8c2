// The window (or, headless, an offscreen software surface), its renderer, the event pump, the
// game controllers and the sound device.
#include <SDL.h>
#include <SDL_mixer.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/FrontEnd.h"
#include "platform/Haptics.h"
#include "platform/Input.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

using Pads = std::map<SDL_JoystickID, SDL_GameController*>;

// A controller's rumble, and in a phone's browser its vibrator.
class SdlHaptics : public HapticsDevice {
 public:
  explicit SdlHaptics(const Pads& pads) : pads_(pads) {
#ifdef __EMSCRIPTEN__
    // Desktop browsers answer to vibrate() and do nothing: only a page whose main pointer is a
    // finger counts as a device that can.
    phone_ = EM_ASM_INT(return typeof navigator.vibrate === "function" && window.matchMedia &&
                               window.matchMedia("(pointer: coarse)").matches ? 1 : 0) !=
                                                            0;
#endif
  }
  bool CanVibrate() const override {
    if (phone_) return true;
    for (auto& [id, pad] : pads_)
      if (SDL_GameControllerHasRumble(pad)) return true;
    return false;
  }
  void Vibrate(float strength, int milliseconds) override {
#ifdef __EMSCRIPTEN__
    if (phone_) EM_ASM({ navigator.vibrate($0); }, milliseconds);
#endif
    const auto level = static_cast<Uint16>(std::clamp(strength, 0.f, 1.f) * 0xFFFF);
    for (auto& [id, pad] : pads_) SDL_GameControllerRumble(pad, level, level, static_cast<Uint32>(milliseconds));
  }

 private:
  const Pads& pads_;
  bool phone_ = false;
};

class SdlFrontEnd : public FrontEnd {
 public:
  ~SdlFrontEnd() override {
    Sounds::StopMaking();
    Pictures::StopMaking();
    if (!headless_) Haptics::SetDevice(nullptr);
    if (audio_ && &Audio::Device() == audio_) Audio::SetDevice(nullptr);
    drawer_.reset();
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
  }

  bool Open(const FrontEndOptions& o, std::string* error) {
    headless_ = o.headless;
    last_ = SDL_GetPerformanceCounter();
    return headless_ ? OpenOffscreen(o, error) : OpenWindow(o, error);
  }

  bool PollEvents() override {
    if (headless_) return true;
    input_.BeginFrame(Input::State());
    SdlInput::Requests req;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_CONTROLLERDEVICEADDED) OpenPad(e.cdevice.which);
      if (e.type == SDL_CONTROLLERDEVICEREMOVED) ClosePad(e.cdevice.which);
      // The window shown again, uncovered or resized, or the drawing device reset: whatever the
      // screen held may be gone, so the next frame is drawn even if it is like the last.
      if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
        drawer_->RedrawNext();
      input_.Handle(e, Input::State(), req);
    }
    if (req.toggleFullscreen) {
      bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    if (req.background) background_ = true;
    SyncSizes();
    return !req.quit;
  }

  bool TakeBackgroundEvent() override {
    bool b = background_;
    background_ = false;
    return b;
  }

  Renderer* GetRenderer() override { return drawer_.get(); }
  bool HasSound() const override { return audio_ != nullptr; }
  bool Fullscreen() const override {
    return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
  }

  void SetAway(bool away) override {
    if (headless_ || !window_) return;
    if (away) {
      held_.clear();
      if (audio_)
        for (int ch = 0, n = Mix_AllocateChannels(-1); ch < n; ++ch)
          if (Mix_Playing(ch) && !Mix_Paused(ch)) {
            Mix_Pause(ch);
            held_.push_back(ch);
          }
      SDL_HideWindow(window_);
    } else {
      SDL_ShowWindow(window_);
      SDL_RaiseWindow(window_);
      for (int ch : held_) Mix_Resume(ch);
      held_.clear();
      drawer_->RedrawNext();
    }
  }

  double FrameSeconds() override {
    Uint64 now = SDL_GetPerformanceCounter();
    double s = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = now;
    return s;
  }

 private:
  std::vector<int> held_;  // the sound channels paused while away

  bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return false;
  }

  bool OpenOffscreen(const FrontEndOptions& o, std::string* error) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, o.width, o.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) return Fail(error, "no offscreen surface");
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) return Fail(error, "no software renderer");
    Screen::width = o.width;
    Screen::height = o.height;
    drawer_ = std::make_unique<SdlRenderer>(renderer_, false);
    return true;
  }

  bool OpenWindow(const FrontEndOptions& o, std::string* error) {
    // Fingers are read as fingers; the mouse never pretends to be one.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Full-resolution drawing on high-density displays where the system would otherwise scale
    // the window up (the drawable is then larger than the window; see SyncSizes).
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail(error, "no video");
    subsystems_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) subsystems_ |= SDL_INIT_GAMECONTROLLER;
    int width = o.width, height = o.height;
    SDL_Rect room{};
    if (o.fitDisplay && !o.fullscreen && SDL_GetDisplayUsableBounds(0, &room) == 0 && room.w > 0 && room.h > 0 &&
        (width > room.w || height > room.h)) {
      const double s = std::min(static_cast<double>(room.w) / width, static_cast<double>(room.h) / height);
      width = std::max(1, static_cast<int>(width * s));
      height = std::max(1, static_cast<int>(height * s));
    }
    window_ = SDL_CreateWindow(
        o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (o.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window_) return Fail(error, "no window");
    SDL_SetWindowMinimumSize(window_, 320, 180);
    renderer_ = SDL_CreateRenderer(window_, -1,
                                   SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) return Fail(error, "no renderer");
    SyncSizes();
    if (HasTouchScreen()) Screen::touch = true;
    drawer_ = std::make_unique<SdlRenderer>(renderer_, true);
#ifdef __EMSCRIPTEN__
    // A canvas keeps its last picture until it is drawn again: a frame like the last is left out.
    drawer_->SetSkipUnchanged(true);
#endif
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenPad(i);
    Haptics::SetDevice(std::make_unique<SdlHaptics>(pads_));
    if (o.audio) {
      std::string why;
      auto dev = SdlAudioDevice::Open(&why);
      if (dev) {
        audio_ = dev.get();
        Audio::SetDevice(std::move(dev));
      } else {
        Engine::Log("no sound device (" + why + "): the game plays silent");
      }
    }
    return true;
  }

  // The drawable may be larger than the window on a high-density display: the camera works in
  // drawable pixels, the pointer is scaled into them.
  void SyncSizes() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (pw > 0 && ph > 0) {
      Screen::width = pw;
      Screen::height = ph;
    }
    input_.SetSizes(pw, ph, ww, wh);
    // The display's density in drawable pixels, where the system knows it.
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0 && ww > 0)
      Screen::dpi = ddpi * static_cast<float>(pw) / static_cast<float>(ww);
  }

  // A screen touched directly (not a touchpad) makes the window a touch screen from the start.
  static bool HasTouchScreen() {
#ifdef __EMSCRIPTEN__
    // A browser lists no touch device before the first touch; a page whose main pointer is a
    // finger (a phone, a tablet) is a touch screen from the start.
    if (EM_ASM_INT(return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0)) return true;
#endif
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
      if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    return false;
  }

  void OpenPad(int deviceIndex) {
    if (!(subsystems_ & SDL_INIT_GAMECONTROLLER) || !SDL_IsGameController(deviceIndex)) return;
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (pads_.count(id)) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) pads_[id] = pad;
  }
  void ClosePad(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
  }

  bool headless_ = false;
  Uint32 subsystems_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> drawer_;
  SdlInput input_;
  Pads pads_;
  AudioDevice* audio_ = nullptr;
  bool background_ = false;
  Uint64 last_ = 0;
};

}  // namespace

std::unique_ptr<FrontEnd> CreateSdlFrontEnd(const FrontEndOptions& options, std::string* error) {
  auto front = std::make_unique<SdlFrontEnd>();
  if (!front->Open(options, error)) return nullptr;
  return front;
}
