#include "app/Autoplay.h"

#include <cmath>
#include <utility>
#include <vector>

#include "enemies/PowerUps.h"
#include "menus/OptionsScript.h"
#include "menus/StartSceneCanvas.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/LocalAdverts.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "round/MainSceneCanvas.h"
#include "state/GameTags.h"
#include "state/OptionsScriptStatics.h"

namespace {

// The fingers the built-in player puts on the two sticks; far from the ids a script or a screen uses.
constexpr int kMoveFinger = 100;
constexpr int kAimFinger = 101;

Touch* FingerOf(InputState& in, int id) {
  for (Touch& t : in.touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}

// Puts a finger down at `down`, or moves it to `to` (a move event, so the aim stick fires on it).
void Hold(InputState& in, int id, Vec2 down, Vec2 to) {
  Touch* t = FingerOf(in, id);
  if (!t) {
    in.touches.push_back({id, down, TouchPhase::Began});
    return;
  }
  if (t->phase == TouchPhase::Ended) return;  // lifted this frame; it goes next frame
  if (t->position.x != to.x || t->position.y != to.y) {
    t->position = to;
    t->phase = TouchPhase::Moved;
  }
}

void Lift(InputState& in, int id) {
  if (Touch* t = FingerOf(in, id)) t->phase = TouchPhase::Ended;
}

// Whether a tap at the button's centre would press it now: showing, clickable and in front.
bool Pressable(Button* b) {
  if (!b || !b->enabled || !b->interactable) return false;
  const Vec3 px = Camera::WorldToScreenPoint(b->Object().Position());
  return Engine::Get().PressTarget({px.x, px.y}) == b;
}

// Taps the button bound to `routine` when a player could; false (and no try) when not.
bool Press(const std::string& routine) {
  return Pressable(Engine::Get().FindButton(routine)) && Engine::Get().ClickRoutine(routine);
}

}  // namespace

// Sets off a charged power-up when the moment suits it: the shield when an enemy is close, rockets
// into a crowd, the freeze when the arena is full.
void Autoplay::UsePowerUps(const std::vector<SceneObject*>& enemies, Vec3 ship) {
  if (Time::unscaledTime < nextPowerUp_ || Time::timeScale == 0) return;
  bool close = false;
  for (auto* e : enemies) close = close || (e->Position() - ship).XY().SqrMagnitude() < 2.25f;
  static const std::string kShield = RoutineName(&PowerUps::ShieldButton),
                           kRockets = RoutineName(&PowerUps::RocketsPowerUpButton),
                           kFreeze = RoutineName(&PowerUps::FreezingButton);
  const std::pair<const std::string&, bool> wishes[] = {
      {kShield, close}, {kRockets, enemies.size() >= 3}, {kFreeze, enemies.size() >= 5}};
  for (const auto& [routine, wanted] : wishes) {
    if (wanted && Press(routine)) {
      nextPowerUp_ = Time::unscaledTime + 1.0;
      return;
    }
  }
}

void Autoplay::Drive(Scene& scene, InputState& in) {
  // An advert card covers everything and takes all input: wait for its close button, then tap it.
  if (LocalAdverts* ads = LocalAdverts::Current(); ads && ads->IsOpen()) {
    static const std::string kClose = RoutineName(&AdvertCard::CloseAdvert);
    Press(kClose);
    return;
  }
  // Panels first: a round that ended is started again, a menu starts the career.
  static const std::string kPresses[] = {
      RoutineName(&MainSceneCanvas::NextLevelButton), RoutineName(&MainSceneCanvas::CareerRestartButton),
      RoutineName(&MainSceneCanvas::EndlessRestartButton), RoutineName(&OptionsScript::FirstControllsFunction),
      RoutineName(&StartSceneCanvas::StartButton)};
  if (Time::unscaledTime >= nextClick_) {
    for (const std::string& routine : kPresses) {
      if (Press(routine)) {
        nextClick_ = Time::unscaledTime + 1.5;
        return;
      }
    }
  }

  SceneObject* ship = scene.TryFindWithTag(tags::Player);
  if (!ship) ship = scene.TryFind("Player");  // shielded, or no round at all
  if (!ship) {
    Lift(in, kMoveFinger);
    Lift(in, kAimFinger);
    return;
  }
  // The ship fires at enemies by itself while the button is held and glides toward the pointer,
  // so the pointer marks a safe spot: a slow orbit of the middle, pushed away from close enemies.
  Vec3 from = ship->Position();
  scene.FindAllWithTag(tags::RealEnemy, enemies_);
  Vec2 away{};
  for (auto* e : enemies_) {
    Vec2 d = (e->Position() - from).XY();
    float m = d.SqrMagnitude();
    if (m < 9.f && m > 1e-4f) away -= d / m;
  }
  UsePowerUps(enemies_, from);
  float t = static_cast<float>(Time::unscaledTime) * 0.35f;
  Vec2 spot = Vec2{std::cos(t), std::sin(t)} * 1.8f + away * 2.5f;
  spot.x = mathf::Clamp(spot.x, -Camera::ViewWidth() / 2 + 1, Camera::ViewWidth() / 2 - 1);
  spot.y = mathf::Clamp(spot.y, -Camera::ViewHeight() / 2 + 1, Camera::ViewHeight() / 2 - 1);
  if (OptionsScriptStatics::Scheme() == ControlScheme::kSticks) {
    // A new round's ship knows nothing of fingers put down in the last one: lift them and start over.
    if (ship->Serial() != stickShip_) {
      stickShip_ = ship->Serial();
      Lift(in, kMoveFinger);
      Lift(in, kAimFinger);
      return;
    }
    DriveSticks(in, from, spot, enemies_);
    return;
  }
  // The keyboard scheme: the axes glide toward the safe spot and the pointer aims at the first enemy.
  const bool keyboard = OptionsScriptStatics::Scheme() == ControlScheme::kKeyboard;
  if (keyboard) {
    const Vec2 pull = mathf::ClampMagnitude(spot - from.XY(), 1);
    for (int a = 0; a < 2; ++a) in.axisOverridden[a] = true;
    in.axisOverride[0] = pull.x;
    in.axisOverride[1] = pull.y;
  }
  const Vec2 aim = keyboard && !enemies_.empty() ? enemies_.front()->Position().XY() : spot;
  Vec3 px = Camera::WorldToScreenPoint({aim.x, aim.y, 0});
  in.pointer = {px.x, px.y};
  bool fire = !enemies_.empty();
  if (fire && !in.pointerHeld) in.pointerPressed = true;
  if (!fire && in.pointerHeld) in.pointerReleased = true;
  in.pointerHeld = fire;
}

// The stick scheme: the left finger pulls toward the safe spot, the right finger points at the
// enemy the ship's shots go to and wiggles a pixel each frame, since only its moves fire.
// A finger that comes down on a button is the button's, so each stick finger goes down on the
// first of a few points in its half of the screen that no button covers.
Vec2 StickDown(float xFraction) {
  const Vec2 first{Screen::width * xFraction, Screen::height * 0.3f};
  if (!Engine::Exists()) return first;
  for (float dy : {0.f, -0.12f, 0.15f, -0.2f, 0.3f})
    for (float dx : {0.f, -0.08f, 0.08f}) {
      Vec2 p{first.x + Screen::width * dx, first.y + Screen::height * dy};
      if (!Engine::Get().PressTarget(p)) return p;
    }
  return first;
}

void Autoplay::DriveSticks(InputState& in, Vec3 ship, Vec2 spot, const std::vector<SceneObject*>& enemies) {
  const float ppu = Camera::PixelsPerUnit();
  const Vec2 moveDown = StickDown(0.2f);
  const Vec2 aimDown = StickDown(0.8f);
  Vec2 pull = mathf::ClampMagnitude(spot - ship.XY(), 1);
  Hold(in, kMoveFinger, moveDown, moveDown + pull * ppu);
  if (enemies.empty()) {
    Lift(in, kAimFinger);
    return;
  }
  Vec2 aim = (enemies.front()->Position() - ship).XY().Normalized();
  wiggle_ = !wiggle_;
  Hold(in, kAimFinger, aimDown, aimDown + aim * (ppu * (wiggle_ ? 0.9f : 0.9f + 1 / ppu)));
}
