// SDL events, built by hand, turned into the input the game reads.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/sdl/SdlInput.h"

namespace {

// Small builders fill in zeroed SDL events, the tests group them into frames, and SdlInput::Handle
// folds each frame into an InputState plus a set of window requests. Two drivers replay the
// frames: Feeder keeps its own InputState and looks only at the translation, while PlayFrame
// writes to the global Input::State() and then steps an Engine, so that real buttons react. In
// both, the two BeginFrame calls must come before the frame's events, because phases such as
// Stationary and a delayed Ended appear even in frames without events. Most tests are tables of
// cases, and each case starts from fresh input state so that held fingers, keys or buttons don't
// leak into the next one. Tests that touch the global input put it back to empty at the end.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x = 0.5f, float y = 0.5f) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event Down(SDL_FingerID id, float x = 0.5f, float y = 0.5f) { return Finger(SDL_FINGERDOWN, id, x, y); }
// The default x differs from the one in Down, so a plain Down(7) followed by Move(7) is a real
// change of place: 0.1 of the width, or 128 pixels at 1280.
SDL_Event Move(SDL_FingerID id, float x = 0.6f, float y = 0.5f) { return Finger(SDL_FINGERMOTION, id, x, y); }
SDL_Event Up(SDL_FingerID id, float x = 0.5f, float y = 0.5f) { return Finger(SDL_FINGERUP, id, x, y); }

// `which` tells a real mouse (0 here) from the copies SDL makes out of touches, which carry
// SDL_TOUCH_MOUSEID.
SDL_Event Mouse(bool down, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event MouseMove(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
SDL_Event KeyEvent(bool down, SDL_Scancode sc, Uint16 mod = 0, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = sc;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}
// SDL's stick y axis grows downwards, so -32768 on LEFTY means fully up.
SDL_Event Stick(SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}
SDL_Event PadButton(bool down, SDL_GameControllerButton b) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = static_cast<Uint8>(b);
  return e;
}
SDL_Event WindowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  return e;
}

const char* PhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
  }
  // Reached only by a value outside the enumerators; the "?" then shows up in the failed
  // comparison.
  return "?";
}

// Writes the touches in list order, not sorted by id, so the expected strings also pin the order
// of the list. No touches gives an empty string.
std::string Touches(const InputState& in) {
  std::ostringstream s;
  for (size_t i = 0; i < in.touches.size(); ++i)
    s << (i ? " " : "") << in.touches[i].fingerId << ":" << PhaseName(in.touches[i].phase);
  return s.str();
}

using Frame = std::vector<SDL_Event>;

// One list for the whole process, so a test that counts its entries has to clear it first.
std::vector<std::string>& Notes() {
  static std::vector<std::string> notes;
  return notes;
}
void Note(const std::string& s) { Notes().push_back(s); }

// Input and state live as long as the Feeder, so what one Run leaves held is the starting point of
// the next.
struct Feeder {
  SdlInput input;
  InputState in;
  SdlInput::Requests req;
  // Window and drawable have the same size here, so one window point is one pixel unless a test
  // sets other sizes.
  Feeder() { input.SetSizes(1280, 720, 1280, 720); }
  void Run(const Frame& events) {
    // For an empty frame these two calls are all that happens, so the step from Began to
    // Stationary, or to the Ended of a quick tap, has to come out of them.
    in.BeginFrame();
    input.BeginFrame(in);
    // Cleared for each frame, so a request seen after Run was raised by that frame's events.
    req = {};
    for (auto& e : events) input.Handle(e, in, req);
  }
};

// One game frame: the events reach the game's input state, then the engine runs.
void PlayFrame(Engine& engine, SdlInput& input, const Frame& events) {
  // The engine's buttons read the global state, so the events must go there rather than into a
  // private InputState.
  Input::State().BeginFrame();
  input.BeginFrame(Input::State());
  // Quit, fullscreen and background requests are dropped; the tests that use this function look
  // only at clicks.
  SdlInput::Requests req;
  for (auto& e : events) input.Handle(e, Input::State(), req);
  // Runs after the events, so a press or release is acted on in the frame it arrives in.
  engine.Frame(0.02);
}

struct TouchCase {
  const char* name;
  std::vector<std::pair<Frame, std::string>> frames;  // events of a frame, then the touches after it
};

// A lifted finger stays listed as Ended for one frame and then frees its id. With SDL fingers 10
// and 11 as ids 0 and 1, lifting 10 shows "0:Ended 1:Stationary"; finger 12 then takes id 0 but is
// appended behind id 1, which gives "1:Stationary 0:Began".
TEST(SdlInputTest, FingerEventsBecomeTouchPhases) {
  const std::vector<TouchCase> cases = {
      {"held, moved, lifted",
       {{{Down(7)}, "0:Began"},
        {{}, "0:Stationary"},
        {{Move(7)}, "0:Moved"},
        {{}, "0:Stationary"},
        {{Up(7)}, "0:Ended"},
        {{}, ""}}},
      {"tap inside one frame is seen to begin, then ends", {{{Down(3), Up(3)}, "0:Began"}, {{}, "0:Ended"}, {{}, ""}}},
      {"moved and lifted in the same frame", {{{Down(3)}, "0:Began"}, {{Move(3), Up(3)}, "0:Ended"}, {{}, ""}}},
      {"a second finger takes the next id, a new one the lowest free id",
       {{{Down(10)}, "0:Began"},
        {{Down(11)}, "0:Stationary 1:Began"},
        {{Up(10)}, "0:Ended 1:Stationary"},
        {{Down(12)}, "1:Stationary 0:Began"},
        {{Move(11), Move(12)}, "1:Moved 0:Moved"}}},
      {"focus lost cancels every finger and a late lift is ignored",
       {{{Down(1), Down(2)}, "0:Began 1:Began"},
        {{WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, "0:Canceled 1:Canceled"},
        {{Up(1)}, ""}}},
      {"a lift of an unknown finger changes nothing", {{{Up(5), Move(5)}, ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new Feeder per case makes ids count from 0 again.
    Feeder f;
    // The order matters: each expected string depends on the fingers left down by the frames
    // before it.
    for (size_t i = 0; i < c.frames.size(); ++i) {
      f.Run(c.frames[i].first);
      EXPECT_EQ(Touches(f.in), c.frames[i].second) << "after frame " << i;
    }
  }
}

TEST(SdlInputTest, PositionsArePixelsFromTheBottomLeftOnAHighDensityWindow) {
  Feeder f;
  f.input.SetSizes(2560, 1440, 1280, 720);  // the drawable has twice the window's points
  f.Run({MouseMove(320, 180)});
  // The point (320, 180) doubles to pixel (640, 360) from the top; counted from the bottom, y is
  // 1440 - 360 = 1080.
  EXPECT_EQ(f.in.pointer, (Vec2{640, 1080}));
  f.Run({Down(1, 0.25f, 0.75f)});
  // Stops the test here if the list is empty, since the next line indexes it.
  ASSERT_EQ(f.in.touches.size(), 1u);
  // Finger coordinates are fractions of the window: 0.25 * 2560 = 640, and 0.75 * 1440 = 1080 from
  // the top, which is 360 from the bottom.
  EXPECT_EQ(f.in.touches[0].position, (Vec2{640, 360}));
  EXPECT_EQ(f.in.pointer, (Vec2{640, 360}));  // the first finger drives the pointer
}

TEST(SdlInputTest, PointerPressAndReleaseAreCountedOnceWithEmulatedMouseEvents) {
  struct Case {
    const char* name;
    std::vector<Frame> frames;
    int presses, releases;
  };
  // SDL puts this id on mouse events it derives from touches. Counting them beside the finger
  // events would double each press.
  const Uint32 emu = SDL_TOUCH_MOUSEID;
  const std::vector<Case> cases = {
      {"mouse", {{Mouse(true, 10, 10)}, {}, {Mouse(false, 10, 10)}}, 1, 1},
      {"finger", {{Down(1)}, {Move(1)}, {Up(1)}}, 1, 1},
      {"finger with the platform's mouse copies",
       {{Down(1), Mouse(true, 640, 360, emu)}, {Move(1), MouseMove(9, 9, emu)}, {Up(1), Mouse(false, 640, 360, emu)}},
       1,
       1},
      {"second finger does not press again", {{Down(1)}, {Down(2)}, {Up(2)}, {Up(1)}}, 1, 1},
      {"focus lost while the button is held lets go without a release",
       {{Mouse(true, 10, 10)}, {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)}, {Mouse(false, 10, 10)}},
       1,
       0},
      {"real mouse ignored while a finger holds the pointer",
       {{Down(1)}, {Mouse(true, 5, 5), Mouse(false, 5, 5)}, {Up(1)}},
       1,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Feeder f;
    int presses = 0, releases = 0;
    for (auto& frame : c.frames) {
      f.Run(frame);
      // Added up over the frames, so a press flag that stayed set for a second frame would show as
      // 2.
      presses += f.in.pointerPressed;
      releases += f.in.pointerReleased;
    }
    EXPECT_EQ(presses, c.presses);
    EXPECT_EQ(releases, c.releases);
    // Each case ends with everything let go. That includes the focus case, where the late
    // button-up counts as no release but the pointer must still not be held.
    EXPECT_FALSE(f.in.pointerHeld);
  }
}

// Frames through the engine, so the button's own click rule is what counts the clicks.
TEST(SdlInputTest, AButtonIsClickedOncePerPressByMouseTouchAndEmulatedMouse) {
  struct Case {
    const char* name;
    std::vector<Frame> frames;
    int clicks;
  };
  const Uint32 emu = SDL_TOUCH_MOUSEID;
  // The cases with a tap inside one frame carry an extra empty frame, because the tap's Ended
  // phase only appears in the frame after its Began.
  const std::vector<Case> cases = {
      {"mouse", {{Mouse(true, 640, 360)}, {}, {Mouse(false, 640, 360)}}, 1},
      {"mouse released off the button", {{Mouse(true, 640, 360)}, {MouseMove(10, 10)}, {Mouse(false, 10, 10)}}, 0},
      {"touch", {{Down(1)}, {}, {Up(1)}}, 1},
      {"tap inside one frame", {{Down(1), Up(1)}, {}}, 1},
      {"touch and the platform's mouse copy",
       {{Down(1), Mouse(true, 640, 360, emu)}, {}, {Up(1), Mouse(false, 640, 360, emu)}},
       1},
      {"two presses", {{Mouse(true, 640, 360)}, {Mouse(false, 640, 360)}, {Down(1)}, {Up(1)}}, 2},
      // A thumb held on a stick while the other taps a button.
      {"second finger while the first holds elsewhere",
       {{Down(1, 0.1f, 0.9f)}, {Down(2)}, {}, {Up(2)}, {Up(1, 0.1f, 0.9f)}},
       1},
      {"second finger lifted off the button",
       {{Down(1, 0.1f, 0.9f)}, {Down(2)}, {Move(2, 0.9f, 0.5f)}, {Up(2, 0.9f, 0.5f)}, {Up(1, 0.1f, 0.9f)}},
       0},
      {"second finger tapping inside one frame", {{Down(1, 0.1f, 0.9f)}, {Down(2), Up(2)}, {}, {Up(1, 0.1f, 0.9f)}}, 1},
      {"two fingers on the button, one press each", {{Down(1)}, {Down(2)}, {Up(2)}, {Up(1)}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Time and input are global, so both are reset before the scene is built; otherwise a press
    // left over from the case before could reach the new button.
    Time::Reset();
    Input::State() = InputState{};
    Engine engine;
    int clicks = 0;
    engine.RegisterScene("Buttons", [&clicks](Scene& s) {
      SceneObject* o = s.CreateObject("Button");
      auto* b = o->AddComponent<Button>();
      // 2 x 2 units at 72 pixels a unit: 144 x 144 pixels, from x 568 to 712 and from y 288 to
      // 432.
      b->hitSize = {2, 2};
      b->Bind({"Test", "Press", [&clicks] { ++clicks; }});
    });
    engine.LoadNow("Buttons");
    SdlInput input;
    input.SetSizes(1280, 720, 1280, 720);
    for (auto& frame : c.frames) PlayFrame(engine, input, frame);
    EXPECT_EQ(clicks, c.clicks);
  }
  // Leaves the global state empty for tests that run later in the same process.
  Input::State() = InputState{};
  Time::Reset();
}

// Where a click lands, from window pixels through the camera to the buttons: the button is 2 x 1
// units at (1, 1), so 144 x 72 pixels around (712, 288) counted from the top of a 1280 x 720 window.
TEST(SdlInputTest, ClicksHitButtonsWhereTheyAreDrawn) {
  struct Case {
    const char* name;
    int x, y;  // window pixels, y down
    int clicks, coverClicks;
    // A plain function pointer, so the lambdas in the table can't capture a counter. That is why
    // the covering button reports through Note instead.
    void (*setup)(SceneObject& button, SceneObject& panel);
  };
  auto none = [](SceneObject&, SceneObject&) {};
  const std::vector<Case> cases = {
      {"centre", 712, 288, 1, 0, none},
      {"just inside the right edge", 783, 288, 1, 0, none},
      {"just inside the top edge", 712, 253, 1, 0, none},
      {"just outside the right edge", 785, 288, 0, 0, none},
      {"just outside the bottom edge", 712, 325, 0, 0, none},
      {"disabled", 712, 288, 0, 0, [](SceneObject& b, SceneObject&) { b.GetComponent<Button>()->enabled = false; }},
      {"not clickable", 712, 288, 0, 0,
       [](SceneObject& b, SceneObject&) { b.GetComponent<Button>()->interactable = false; }},
      {"its panel hidden", 712, 288, 0, 0, [](SceneObject&, SceneObject& p) { p.SetActive(false); }},
      {"under a button on a higher layer", 712, 288, 0, 1,
       [](SceneObject& b, SceneObject&) {
         SceneObject* cover = b.GetScene().CreateObject("Cover");
         cover->SetPosition({1, 1, 0});
         // One layer above the panel's 1. The click at (712, 288) is inside both buttons, and only
         // the upper one may take it.
         cover->AddComponent<Widget>()->layer = 2;
         auto* c = cover->AddComponent<Button>();
         c->hitSize = {1, 1};
         c->onClick = [] { Note("cover"); };
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Time::Reset();
    Input::State() = InputState{};
    Engine engine;
    int clicks = 0;
    engine.RegisterScene("Hits", [&](Scene& s) {
      SceneObject* panel = s.CreateObject("Panel");
      panel->AddComponent<Widget>()->layer = 1;
      // Being a child of the panel is what lets the hidden-panel case switch the button off
      // without touching it.
      SceneObject* o = s.CreateObject("Button", panel);
      o->SetPosition({1, 1, 0});
      auto* b = o->AddComponent<Button>();
      b->hitSize = {2, 1};
      b->Bind({"Test", "Press", [&clicks] { ++clicks; }});
      // Must come last, since the setups look up the Button component and the panel made above.
      c.setup(*o, *panel);
    });
    engine.LoadNow("Hits");
    // The list outlives the case and the test, so old entries would be counted as cover clicks.
    Notes().clear();
    SdlInput input;
    input.SetSizes(1280, 720, 1280, 720);
    for (const Frame& frame : {Frame{Mouse(true, c.x, c.y)}, Frame{Mouse(false, c.x, c.y)}})
      PlayFrame(engine, input, frame);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(static_cast<int>(Notes().size()), c.coverClicks);
  }
  Input::State() = InputState{};
  Time::Reset();
}

// Opposite keys cancel (-1 + 1 = 0), but two keys for the same direction count once. The halfway
// stick's -0.375 fits a dead zone of 0.2 with the rest stretched to the full range: (0.5 - 0.2) /
// 0.8 = 0.375. By the same measure 5000 is about 0.15 and gives 0.
TEST(SdlInputTest, AxesComeFromArrowsWasdAndTheLeftStick) {
  struct Case {
    const char* name;
    Frame events;
    float h, v;
  };
  const std::vector<Case> cases = {
      {"right arrow", {KeyEvent(true, SDL_SCANCODE_RIGHT)}, 1, 0},
      {"A", {KeyEvent(true, SDL_SCANCODE_A)}, -1, 0},
      {"left and D cancel", {KeyEvent(true, SDL_SCANCODE_LEFT), KeyEvent(true, SDL_SCANCODE_D)}, 0, 0},
      {"up and W do not add up", {KeyEvent(true, SDL_SCANCODE_UP), KeyEvent(true, SDL_SCANCODE_W)}, 0, 1},
      {"S then released", {KeyEvent(true, SDL_SCANCODE_S), KeyEvent(false, SDL_SCANCODE_S)}, 0, 0},
      {"down arrow", {KeyEvent(true, SDL_SCANCODE_DOWN)}, 0, -1},
      {"stick full right and up",
       {Stick(SDL_CONTROLLER_AXIS_LEFTX, 32767), Stick(SDL_CONTROLLER_AXIS_LEFTY, -32768)},
       1,
       1},
      {"stick inside the dead zone", {Stick(SDL_CONTROLLER_AXIS_LEFTX, 5000)}, 0, 0},
      {"stick halfway left", {Stick(SDL_CONTROLLER_AXIS_LEFTX, -16384)}, -0.375f, 0},
      {"stick and key clamp to one",
       {Stick(SDL_CONTROLLER_AXIS_LEFTX, 30000), KeyEvent(true, SDL_SCANCODE_RIGHT)},
       1,
       0},
      {"right stick is not movement", {Stick(SDL_CONTROLLER_AXIS_RIGHTX, 32767)}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Feeder f;
    f.Run(c.events);
    // GetAxis reads the global state, so the Feeder's result is copied there first.
    Input::State() = f.in;
    // The tolerance absorbs whether the raw value is divided by 32767 or 32768, which moves the
    // halfway result by only about 0.00002.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), c.h, 1e-3f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), c.v, 1e-3f);
  }
  Input::State() = InputState{};
}

TEST(SdlInputTest, KeysPressOncePerPressAndWindowKeysBecomeRequests) {
  // One Feeder serves the whole test, so each step starts with the keys the earlier steps left
  // down.
  Feeder f;
  f.Run({KeyEvent(true, SDL_SCANCODE_SPACE)});
  EXPECT_TRUE(f.in.keyPressed[static_cast<int>(Key::Space)]);
  f.Run({KeyEvent(true, SDL_SCANCODE_SPACE, 0, true)});  // auto-repeat
  EXPECT_FALSE(f.in.keyPressed[static_cast<int>(Key::Space)]);
  EXPECT_TRUE(f.in.keyHeld[static_cast<int>(Key::Space)]);
  f.Run({KeyEvent(false, SDL_SCANCODE_SPACE)});
  EXPECT_FALSE(f.in.keyHeld[static_cast<int>(Key::Space)]);

  f.Run({KeyEvent(true, SDL_SCANCODE_ESCAPE)});
  EXPECT_TRUE(f.in.keyPressed[static_cast<int>(Key::Escape)]);
  f.Run({PadButton(true, SDL_CONTROLLER_BUTTON_START)});  // Escape was still held: no new press
  EXPECT_FALSE(f.in.keyPressed[static_cast<int>(Key::Escape)]);
  // Escape has two sources down here, the keyboard and the pad. Both are let go so that the next
  // Start counts as a new press.
  f.Run({KeyEvent(false, SDL_SCANCODE_ESCAPE), PadButton(false, SDL_CONTROLLER_BUTTON_START)});
  f.Run({PadButton(true, SDL_CONTROLLER_BUTTON_START)});
  EXPECT_TRUE(f.in.keyPressed[static_cast<int>(Key::Escape)]);

  f.Run({KeyEvent(true, SDL_SCANCODE_F11)});
  EXPECT_TRUE(f.req.toggleFullscreen);
  EXPECT_TRUE(f.in.keyPressed[static_cast<int>(Key::F11)]);
  // Alt is known only from the event's modifier bits, as no Alt key-down was sent. Unlike F11,
  // which is both a request and a key press, this combination must not reach the game as Enter.
  f.Run({KeyEvent(true, SDL_SCANCODE_RETURN, KMOD_LALT)});
  EXPECT_TRUE(f.req.toggleFullscreen);
  EXPECT_FALSE(f.in.keyPressed[static_cast<int>(Key::Enter)]);
  // No key-up came after the Alt+Return, yet plain Return must still count as a new press.
  f.Run({KeyEvent(true, SDL_SCANCODE_RETURN)});
  EXPECT_FALSE(f.req.toggleFullscreen);
  EXPECT_TRUE(f.in.keyPressed[static_cast<int>(Key::Enter)]);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  f.Run({quit});
  EXPECT_TRUE(f.req.quit);
  // Puts W down one frame before the focus goes, so there is a held key for the loss to clear.
  f.Run({KeyEvent(true, SDL_SCANCODE_W)});
  f.Run({WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
  EXPECT_TRUE(f.req.background);
  // The quit from two frames earlier must not linger, and losing focus must not ask to quit.
  EXPECT_FALSE(f.req.quit);
  EXPECT_FALSE(f.in.keyHeld[static_cast<int>(Key::W)]);  // its key-up goes to another window
  EXPECT_TRUE(f.in.focusLost);
  EXPECT_FALSE(f.in.focusGained);
  f.Run({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
  EXPECT_TRUE(f.in.focusGained);
  EXPECT_FALSE(f.in.focusLost) << "one frame only";
}

// Back closes and the pad drives the menus: B, Back and Start are Escape, as a phone's back button
// is; A is Space; the d-pad is the arrows. Other buttons press nothing.
TEST(SdlInputTest, ControllerButtonsAndAPhonesBackButtonPressTheKeysThatDriveTheMenus) {
  struct Case {
    const char* name;
    SDL_Event down, up;
    int key;  // -1: no key at all
  };
  const Case cases[] = {
      {"pad A", PadButton(true, SDL_CONTROLLER_BUTTON_A), PadButton(false, SDL_CONTROLLER_BUTTON_A),
       static_cast<int>(Key::Space)},
      {"pad B", PadButton(true, SDL_CONTROLLER_BUTTON_B), PadButton(false, SDL_CONTROLLER_BUTTON_B),
       static_cast<int>(Key::Escape)},
      {"pad back", PadButton(true, SDL_CONTROLLER_BUTTON_BACK), PadButton(false, SDL_CONTROLLER_BUTTON_BACK),
       static_cast<int>(Key::Escape)},
      {"d-pad up", PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_UP), PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_UP),
       static_cast<int>(Key::Up)},
      {"d-pad down", PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
       PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_DOWN), static_cast<int>(Key::Down)},
      {"d-pad left", PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
       PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_LEFT), static_cast<int>(Key::Left)},
      {"d-pad right", PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
       PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), static_cast<int>(Key::Right)},
      {"phone back", KeyEvent(true, SDL_SCANCODE_AC_BACK), KeyEvent(false, SDL_SCANCODE_AC_BACK),
       static_cast<int>(Key::Escape)},
      {"pad X", PadButton(true, SDL_CONTROLLER_BUTTON_X), PadButton(false, SDL_CONTROLLER_BUTTON_X), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Feeder f;
    f.Run({c.down});
    // Checks the whole key table, so a button that also pressed a second key would fail. For pad X
    // the key is -1, which no index equals, so each flag must be false.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) EXPECT_EQ(f.in.keyPressed[k], k == c.key) << k;
    f.Run({c.up});
    // The release must clear the key its press set; a wrong mapping for button-up would leave one
    // held.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) EXPECT_FALSE(f.in.keyHeld[k]) << k;
  }
}

}  // namespace
