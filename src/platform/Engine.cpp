#include "platform/Engine.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/Adverts.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/KeyFocus.h"
#include "platform/Render.h"
#include "platform/Time.h"

namespace {
std::vector<std::string>& LogStore() {
  static std::vector<std::string> lines;
  return lines;
}
}  // namespace

Engine::Engine() : scene_(std::make_unique<Scene>()) {
  instance_ = this;
  KeyFocus::Forget();
}

Engine::~Engine() {
  scene_.reset();
  if (instance_ == this) instance_ = nullptr;
}

void Engine::Log(const std::string& line) {
  std::fprintf(stderr, "arena: %s\n", line.c_str());
  LogStore().push_back(line);
}
const std::vector<std::string>& Engine::LogLines() { return LogStore(); }
void Engine::ClearLog() { LogStore().clear(); }

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> out;
  for (auto& [k, v] : builders_) out.push_back(k);
  return out;
}

bool Engine::LoadNow(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log("no scene is called \"" + name + "\"; staying in \"" + scene_->Name() + "\"");
    return false;
  }
  pressedButton_ = nullptr;
  KeyFocus::Reset();
  ++sceneLoads_;
  scene_->Clear(name);
  accumulator_ = 0;
  blend_.Clear();
  scene_->BeginBuild();
  it->second(*scene_);
  scene_->EndBuild();
  PlaceAnchoredWidgets();
  return true;
}

bool Engine::RequestLoad(const std::string& name) {
  if (!HasScene(name)) {
    Log("no scene is called \"" + name + "\"; staying in \"" + scene_->Name() + "\"");
    return false;
  }
  pendingLoad_ = name;
  return true;
}

void Engine::PlaceAnchoredWidgets() {
  // Canvases first: an anchored widget's offset takes the scale of the canvas above it.
  for (auto* wd : scene_->Widgets())
    if (wd->canvas) wd->Place();
  for (auto* wd : scene_->Widgets())
    if (wd->anchored && !wd->canvas) wd->Place();
}

Button* Engine::TopButtonAt(Vec2 screenPixels, bool pressing) const {
  // No tap lands outside the window (a button slid off the screen, as the shop's other pages).
  if (screenPixels.x < 0 || screenPixels.y < 0 || screenPixels.x > Screen::width || screenPixels.y > Screen::height)
    return nullptr;
  Vec3 world = Camera::ScreenToWorldPoint({screenPixels.x, screenPixels.y, 0});
  Button* best = nullptr;
  std::tuple<int, int, uint64_t> bestKey{};
  for (auto* b : scene_->Buttons()) {
    SceneObject& o = b->Object();
    if (!b->enabled || !o.ActiveInHierarchy() || o.IsDestroyed()) continue;
    if (pressing && b->passesWhileIdle && !b->interactable) continue;
    Vec2 half = b->HitSize() * 0.5f;
    Vec3 c = o.Position();
    if (std::abs(world.x - c.x) > half.x || std::abs(world.y - c.y) > half.y) continue;
    const Widget* w = Widget::Of(o);
    auto* img = o.GetComponent<Image>();
    std::tuple<int, int, uint64_t> key{w ? w->layer : 0, img ? img->order : 0, o.Serial()};
    if (!best || key > bestKey) {
      best = b;
      bestKey = key;
    }
  }
  return best;
}

namespace {
// Whether a showing button answers to "Routine" or "Owner.Routine".
bool Answers(const Button& b, std::string_view routine) {
  const size_t dot = routine.find('.');
  if (dot != std::string_view::npos) {
    if (b.owner != routine.substr(0, dot)) return false;
    routine.remove_prefix(dot + 1);
  }
  const SceneObject& o = b.Object();
  return b.routine == routine && o.ActiveInHierarchy() && !o.IsDestroyed();
}
}  // namespace

Button* Engine::FindButton(const std::string& routine) const {
  for (auto* b : scene_->Buttons())
    if (Answers(*b, routine)) return b;
  return nullptr;
}

std::vector<Button*> Engine::FindButtons(const std::string& routine) const {
  std::vector<Button*> found;
  for (auto* b : scene_->Buttons())
    if (Answers(*b, routine)) found.push_back(b);
  return found;
}

// A scripted click is a tap at the button's centre: it reaches the button only where nothing
// above it (a panel that catches the pointer, another button) takes the tap.
bool Engine::ClickRoutine(const std::string& routine) {
  if (onClickRoutine) onClickRoutine(routine);
  auto found = FindButtons(routine);
  if (found.empty()) {
    LogRefusedClick(routine, "no button for it is showing");
    return false;
  }
  Button* covered = nullptr;
  Button* offScreen = nullptr;
  for (Button* b : found) {
    if (!b->enabled || !b->interactable) continue;
    Vec3 c = b->Object().Position();
    Vec3 px = Camera::WorldToScreenPoint(c);
    if (px.x < 0 || px.y < 0 || px.x > Screen::width || px.y > Screen::height) {
      offScreen = b;
      continue;
    }
    if (PressTarget({px.x, px.y}) != b) {
      covered = b;
      continue;
    }
    if (b->onClick) b->onClick();
    return true;
  }
  LogRefusedClick(routine, covered     ? "its button is covered by something in front of it"
                           : offScreen ? "its button is off the screen"
                                       : "its button is not clickable now");
  return false;
}

// A script or the built-in player may try a click every frame until it goes through: one line per
// button and reason says why, and the tries after it say nothing.
void Engine::LogRefusedClick(const std::string& routine, const char* reason) {
  if (!refusedClicks_.emplace(routine, reason).second) return;
  Log("click " + routine + ": " + reason);
}

// Every other finger presses buttons as the pointer does (a thumb on a stick while the other taps
// a power-up): a finger that comes down on a button holds it and clicks it when it lifts over it.
void Engine::HandleFingerPresses(InputState& in) {
  std::erase_if(fingerPresses_, [&](const auto& press) {
    return std::none_of(in.touches.begin(), in.touches.end(),
                        [&](const Touch& t) { return t.fingerId == press.first; });
  });
  for (Touch& t : in.touches) {
    auto find = [&] {
      return std::find_if(fingerPresses_.begin(), fingerPresses_.end(),
                          [&](const auto& p) { return p.first == t.fingerId; });
    };
    if (t.phase == TouchPhase::Began) {
      // One search answers both: whether the finger is the button's, and which button it holds.
      Button* b = PressTarget(t.position);
      t.onButton = b != nullptr;
      if (t.drivesPointer) continue;
      if (auto old = find(); old != fingerPresses_.end()) fingerPresses_.erase(old);
      if (b) fingerPresses_.emplace_back(t.fingerId, b);
    }
    if (t.drivesPointer) continue;
    auto held = find();
    if (held == fingerPresses_.end()) continue;
    Button* pressed = held->second;
    const bool over = pressed && pressed->interactable && PressTarget(t.position) == pressed;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      fingerPresses_.erase(held);
      if (over && t.phase == TouchPhase::Ended && pressed->onClick) pressed->onClick();
    } else if (over) {
      pressed->pressed = true;
    }
  }
}

void Engine::HandlePointerClicks() {
  InputState& in = Input::State();
  for (auto* b : scene_->Buttons()) b->pressed = false;
  // A press frame's search also answers what the pointer is over this frame.
  Button* under = nullptr;
  if (in.pointerPressed) {
    under = PressTarget(in.pointer);
    pressedButton_ = under;
    in.pointerOnButton = under != nullptr;
  }
  if (!in.pointerHeld) in.pointerOnButton = false;
  HandleFingerPresses(in);
  Button* over = nullptr;
  if (Button* pressed = pressedButton_; pressed && (in.pointerHeld || in.pointerReleased)) {
    over = in.pointerPressed ? under : PressTarget(in.pointer);
    if (over != pressed) over = nullptr;
  }
  if (over && in.pointerHeld && over->interactable) over->pressed = true;
  if (in.pointerReleased) {
    pressedButton_ = nullptr;
    if (over && over->interactable && over->onClick) over->onClick();
  }
}

void Engine::Frame(double unscaledSeconds) {
  ++Time::frameCount;
  Time::unscaledDeltaTime = static_cast<float>(unscaledSeconds);
  Time::unscaledTime += unscaledSeconds;
  const double scaled = unscaledSeconds * Time::timeScale;
  Time::deltaTime = static_cast<float>(scaled);
  Time::time += scaled;

  // A finger on the window makes it a touch screen for the rest of the run.
  if (!Input::State().touches.empty()) Screen::touch = true;
  PlaceAnchoredWidgets();
  // The keys that drive the screen in front go first (an advert card's close button among them);
  // an advert open over the game then takes the rest before any button or behaviour sees it.
  KeyFocus::TakeInput(Input::State());
  Advertisement::TakeInput(Input::State());
  HandlePointerClicks();
  scene_->RunStarts();

  accumulator_ += scaled;
  stepsLastFrame_ = 0;
  const double step = Time::fixedDeltaTime;
  while (accumulator_ + 1e-9 >= step && step > 0) {
    accumulator_ -= step;
    if (stepsLastFrame_ == kMaxStepsPerFrame) {
      accumulator_ = 0;  // a stall: drop the backlog instead of spiralling
      break;
    }
    ++stepsLastFrame_;
    Time::inFixedStep = true;
    Time::deltaTime = Time::fixedDeltaTime;
    blend_.BeforeStep(*scene_);
    scene_->RunFixedStep();
    blend_.AfterStep(*scene_);
    Time::inFixedStep = false;
    Time::deltaTime = static_cast<float>(scaled);
  }

  // A focus lost and got back within one frame leaves the program in front.
  if (Input::FocusLost()) ApplicationPause(true);
  if (Input::FocusGained()) ApplicationPause(false);
  scene_->RunUpdate();
  scene_->RunTimers();
  scene_->RunLateUpdate();

  PlaceAnchoredWidgets();
  KeyFocus::Follow();
  blend_.SetFraction(step > 0 ? accumulator_ / step : 0);
  if (renderer) renderer->Draw(*scene_);
  scene_->EndFrame();

  if (!pendingLoad_.empty()) {
    std::string name = std::move(pendingLoad_);
    pendingLoad_.clear();
    LoadNow(name);
  }
}
