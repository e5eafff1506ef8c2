/*
 * Translates SDL events into the game's InputState, with Handle as the single entry point. Keys
 * and pad buttons pass through lookup switches into SetKey, fingers go to the touch tracker, and
 * the mouse writes the pointer directly unless a finger is driving it. Wishes that concern the
 * window or the program are raised in Requests for the caller to act on. SetSizes has to run
 * before positions are converted, because they come out in drawable pixels with y counted upwards
 * from the bottom edge.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>
#include <cmath>

namespace {
// Letters by position on the keyboard, so WASD works whatever the layout.
bool KeyOf(SDL_Scancode sc, Key& out) {
  switch (sc) {
    case SDL_SCANCODE_SPACE: out = Key::Space; return true;
    case SDL_SCANCODE_ESCAPE: out = Key::Escape; return true;
    case SDL_SCANCODE_AC_BACK: out = Key::Escape; return true;  // a phone's back button
    case SDL_SCANCODE_LEFT: out = Key::Left; return true;
    case SDL_SCANCODE_RIGHT: out = Key::Right; return true;
    case SDL_SCANCODE_UP: out = Key::Up; return true;
    case SDL_SCANCODE_DOWN: out = Key::Down; return true;
    case SDL_SCANCODE_W: out = Key::W; return true;
    case SDL_SCANCODE_A: out = Key::A; return true;
    case SDL_SCANCODE_S: out = Key::S; return true;
    case SDL_SCANCODE_D: out = Key::D; return true;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: out = Key::Enter; return true;
    case SDL_SCANCODE_F11: out = Key::F11; return true;
    // `out` is left unset here, so a caller must test the result before reading it.
    default: return false;
  }
}

bool PadOf(SDL_GameControllerButton button, PadButton& out) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: out = PadButton::A; return true;
    case SDL_CONTROLLER_BUTTON_B: out = PadButton::B; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = PadButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_START: out = PadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = PadButton::Up; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = PadButton::Down; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = PadButton::Left; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = PadButton::Right; return true;
    default: return false;
  }
}

void SetKey(InputState& in, Key k, bool down, bool repeat) {
  int i = static_cast<int>(k);
  // Only the change from up to down counts as a press. The up leaves keyPressed alone, so a key
  // tapped between two frames is still seen.
  if (down && !repeat && !in.keyHeld[i]) in.keyPressed[i] = true;
  in.keyHeld[i] = down;
}

// Fingers from different touch devices may share a number.
int64_t FingerKey(const SDL_TouchFingerEvent& f) {
  // Multiplying before adding keeps the pairs apart: finger 2 on device 5 gives 2000011 and finger
  // 5 on device 2 gives 5000017, where a plain sum gives 7 for both.
  return static_cast<int64_t>(f.fingerId) * 1000003 + static_cast<int64_t>(f.touchId);
}
}  // namespace

void SdlInput::SetSizes(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight) {
  pixelW_ = std::max(1, pixelWidth);
  pixelH_ = std::max(1, pixelHeight);
  // A drawable 2560 wide in a window 1280 wide gives a scale of 2; a window reported with no width
  // falls back to 1 instead of dividing by zero.
  scaleX_ = windowWidth > 0 ? static_cast<float>(pixelW_) / windowWidth : 1.f;
  scaleY_ = windowHeight > 0 ? static_cast<float>(pixelH_) / windowHeight : 1.f;
}

Vec2 SdlInput::FromWindow(float x, float y) const { return {x * scaleX_, static_cast<float>(pixelH_) - y * scaleY_}; }

Vec2 SdlInput::FromTouch(float x, float y) const {
  return {x * static_cast<float>(pixelW_), (1.f - y) * static_cast<float>(pixelH_)};
}

float SdlInput::Stick(Sint16 value) {
  // The clamp matters at one end: -32768 / 32767 falls just below -1.
  float v = std::clamp(static_cast<float>(value) / 32767.f, -1.f, 1.f);
  if (std::fabs(v) < kStickDeadZone) return 0;
  // Rescaled so the response starts from zero at the edge of the dead zone.
  return std::copysign((std::fabs(v) - kStickDeadZone) / (1 - kStickDeadZone), v);
}

// The ups for what is held now may never come (they go to whichever window has the focus): let
// go of everything, without a click or a key press.
void SdlInput::ReleaseAll(InputState& in) {
  in.focusLost = true;
  touches_.CancelAll(in);
  // CancelAll lets go of the pointer only when a finger drove it; this covers a held mouse button.
  // pointerReleased stays untouched, which is why no click follows.
  in.pointerHeld = false;
  std::fill(std::begin(in.keyHeld), std::end(in.keyHeld), false);
}

void SdlInput::Handle(const SDL_Event& e, InputState& in, Requests& out) {
  switch (e.type) {
    case SDL_QUIT: out.quit = true; break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      ReleaseAll(in);
      out.background = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          ReleaseAll(in);
          out.background = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: in.focusGained = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: out.resized = true; break;
        case SDL_WINDOWEVENT_CLOSE: out.quit = true; break;
        default: break;
      }
      break;

    // The platform's own copies of finger events are skipped: the fingers already drive the pointer.
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || touches_.HasPrimary()) break;
      in.pointer = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || touches_.HasPrimary()) break;
      in.pointer = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // Press and release are both judged against pointerHeld, so an up that arrives after
      // ReleaseAll makes no click.
      if (down && !in.pointerHeld) in.pointerPressed = true;
      if (!down && in.pointerHeld) in.pointerReleased = true;
      in.pointerHeld = down;
      break;
    }

    case SDL_FINGERDOWN: touches_.Down(in, FingerKey(e.tfinger), FromTouch(e.tfinger.x, e.tfinger.y)); break;
    case SDL_FINGERMOTION: touches_.Move(in, FingerKey(e.tfinger), FromTouch(e.tfinger.x, e.tfinger.y)); break;
    case SDL_FINGERUP: touches_.Up(in, FingerKey(e.tfinger), FromTouch(e.tfinger.x, e.tfinger.y)); break;

    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      SDL_Scancode sc = e.key.keysym.scancode;
      bool enter = sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER;
      // Skipping repeats makes a held F11 toggle once instead of flickering.
      if (down && !e.key.repeat && (sc == SDL_SCANCODE_F11 || (enter && (e.key.keysym.mod & KMOD_ALT))))
        out.toggleFullscreen = true;
      // Only the down is swallowed. The up still reaches SetKey, so an Enter held since before Alt
      // is let go.
      if (down && enter && (e.key.keysym.mod & KMOD_ALT)) break;  // Alt+Enter is for the window only
      Key k;
      if (KeyOf(sc, k)) SetKey(in, k, down, e.key.repeat != 0);
      break;
    }

    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        // SDL reports an axis only when it moves, so this value stands until the next motion event
        // or a controller's removal.
        in.axisOverride[0] = Stick(e.caxis.value);
        in.axisOverridden[0] = true;
      } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        in.axisOverride[1] = -Stick(e.caxis.value);  // the stick's y grows downwards
        in.axisOverridden[1] = true;
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      PadButton b;
      if (PadOf(static_cast<SDL_GameControllerButton>(e.cbutton.button), b))
        SetKey(in, KeyForPad(b), e.type == SDL_CONTROLLERBUTTONDOWN, false);
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      // An unplugged stick sends no final centring event, so its last tilt would otherwise keep
      // steering.
      for (int a = 0; a < 2; ++a) {
        in.axisOverride[a] = 0;
        in.axisOverridden[a] = false;
      }
      break;
    default: break;
  }
}
