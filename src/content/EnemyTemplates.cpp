#include "content/EnemyTemplates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/RoundHud.h"
#include "content/Style.h"
#include "content/Ui.h"
#include "content/art/Art.h"
#include "enemies/FiringEnemyBullet.h"
#include "enemies/FiringEnemyScript.h"
#include "enemies/PowerUps.h"
#include "enemies/RocketsScript.h"
#include "enemies/ShootingEnemy.h"
#include "enemies/ShootingEnemyBulletScript.h"
#include "enemies/SuisideEnemy.h"
#include "platform/Audio.h"
#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/Physics.h"
#include "platform/Render.h"
#include "platform/Time.h"
#include "state/OptionsScriptStatics.h"

namespace {

SpriteRenderer* AddSprite(SceneObject& o, const char* picture, Vec2 size, int order, Color color = Color::White()) {
  auto* s = o.AddComponent<SpriteRenderer>();
  s->picture = Pictures::Find(picture);
  s->size = size;
  s->order = order;
  s->color = color;
  return s;
}

// What every enemy is made of, before its parts and behaviour: the tag the ship, the shots and the
// power-ups look for, its body sprite (the first sprite, the one the hit flash colours), a physics
// body and a round trigger.
void EnemyBody(SceneObject& o, const char* picture, Vec2 size, Color color, float radius) {
  o.SetTag("RealEnemy");
  AddSprite(o, picture, size, 30, color);
  o.AddComponent<Rigidbody>();
  o.AddComponent<CircleCollider>(radius);
}

// A child at a point of its parent's picture, given as fractions (x from the left, y from the top).
SceneObject* ChildAt(SceneObject& parent, const char* name, Vec2 size, float fx, float fy) {
  SceneObject* c = parent.GetScene().CreateObject(name, &parent);
  c->SetLocalPosition({(fx - 0.5f) * size.x, (0.5f - fy) * size.y, 0});
  return c;
}

constexpr Vec2 kShootingSize{1.13f, 1.0f};  // the picture's 176 x 156
constexpr Vec2 kFiringSize{1.25f, 1.25f};
constexpr Vec2 kSuisideSize{0.85f, 0.85f};
// The suicide enemy's rest colour, to which its hit flash returns.
constexpr Color kSuisideRest = Color::Bytes(255, 170, 70);
// The muzzle glow is a large soft dot drawn at 0 to 0.17 of its size.
constexpr float kGlowSize = 3.2f;

// Scatter for the snowflakes, kept apart from the game's random draws so that building the scene
// leaves the spawners' sequence alone.
struct Scatter {
  uint32_t state;
  float Range(float a, float b) {
    state = state * 1664525u + 1013904223u;
    return a + (b - a) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

// Flakes drifting down over the arena while the freeze runs; each wraps back to the top.
class SnowFall : public Behaviour {
 public:
  void Start() override {
    for (SceneObject* f : Object().Children()) flakes_.push_back({f, scatter_.Range(0.6f, 1.4f), scatter_.Range(0.f, 6.28f)});
  }
  void Update() override {
    const float halfW = Camera::ViewWidth() / 2 + 0.5f, halfH = Camera::ViewHeight() / 2 + 0.5f;
    for (Flake& f : flakes_) {
      Vec3 p = f.obj->LocalPosition();
      f.sway += Time::deltaTime * 1.3f;
      p.y -= f.fall * Time::deltaTime;
      p.x += std::sin(f.sway) * 0.3f * Time::deltaTime;
      if (p.y < -halfH) p = {scatter_.Range(-halfW, halfW), halfH, 0};
      f.obj->SetLocalPosition(p);
      f.obj->SetLocalRotation(f.obj->LocalRotation() + 20 * Time::deltaTime);
    }
  }

 private:
  struct Flake {
    SceneObject* obj;
    float fall;
    float sway;
  };
  std::vector<Flake> flakes_;
  Scatter scatter_{7};
};

Template RocketTemplate() {
  return {"Rocket", [](SceneObject& o) {
            o.SetTag("Rockets");
            AddSprite(o, "rocket", {0.7f, 0.36f}, 35);
            auto* rb = o.AddComponent<Rigidbody>();
            rb->SetMass(1);
            rb->drag = 1.5f;
            o.AddComponent<CircleCollider>(0.2f);
            o.AddComponent<RocketsScript>();
          }};
}

// One power-up button: a dark ring, the charge gauge filling clockwise in the power-up's colour,
// and its icon, which takes the clicks.
struct PowerButton {
  Button* button;
  Image* gauge;
  SceneObject* root;
};

constexpr float kPowerButtonPx = style::kIconButtonPx;

PowerButton MakePowerButton(Scene& scene, SceneObject* canvas, const char* name, const char* icon, Color tint,
                            Binding binding) {
  constexpr float kSize = kPowerButtonPx;
  SceneObject* root = ui::Anchored(scene, canvas, name, ui::kBottomRight, {});  // placed by PowerButtonsLayout
  ui::AddImage(root, "gauge_ring", {kSize, kSize}, Color::White(), 4);
  SceneObject* gaugeObj = ui::Child(scene, root, std::string(name) + " Gauge");
  Image* gauge = ui::AddImage(gaugeObj, "gauge_fill", {kSize * 0.94f, kSize * 0.94f}, tint, 5);
  gauge->fill = FillMethod::Radial;
  gauge->fillAmount = 0;
  SceneObject* face = ui::Child(scene, root, std::string(name) + " Icon");
  Image* iconImage = ui::AddImage(face, icon, {kSize * 0.58f, kSize * 0.58f}, Color::White(), 6);
  Button* button = ui::AddButton(face, std::move(binding));
  // The whole ring is the target, not only the icon.
  button->hitSize = iconImage->size * (1 / 0.58f);
  button->interactable = false;
  return {button, gauge, root};
}

// Where the three power-up buttons stand, for the control scheme in use and the window's shape.
// With the pointer: a column of the smallest rings a thumb can press, tucked into the bottom right
// corner of the safe area, out of the fight's way. With the sticks: full size on an arc over the
// right stick, clear of its ring and within reach of the right thumb.
class PowerButtonsLayout : public Behaviour {
 public:
  SceneObject* roots[3] = {};  // top to bottom (pointer) and right to left (sticks)

  void LateUpdate() override { Arrange(); }

  void Arrange() {
    const bool sticks = OptionsScriptStatics::AnalogControls == 1;
    const float canvasScale = Widget::CanvasScale();
    const float halfW = Camera::SafeArea().Width() / 2, halfH = Camera::SafeArea().Height() / 2;
    // Ring diameters in world units.
    const float laidOut = ui::Px(kPowerButtonPx) * canvasScale;
    const float ring = sticks ? laidOut : ui::Px(style::kMinTargetPx) * canvasScale;
    Vec2 at[3];
    if (sticks) {
      const Vec2 stick = StickBasePosition(true) - Camera::position.XY();
      // A button's target is the square round its ring: its corners stay off the stick's ring, and
      // neighbours stand at least a diagonal apart, so no two squares meet.
      const float diagonal = ring * 1.4143f;
      const float reach = kStickRadius + 0.12f + diagonal / 2;
      // From as far right as the view's edge allows, round over the top.
      const float room = (halfW - 0.05f - ring / 2 - stick.x) / reach;
      const float first = std::max(45.f, std::acos(std::clamp(room, -1.f, 1.f)) * mathf::Rad2Deg);
      const float apart = 2 * std::asin(std::min(1.f, (diagonal + 0.05f) / (2 * reach))) * mathf::Rad2Deg;
      for (int i = 0; i < 3; ++i) {
        const float a = (first + apart * static_cast<float>(i)) * mathf::Deg2Rad;
        at[i] = {stick.x + reach * std::cos(a), stick.y + reach * std::sin(a)};
      }
    } else {
      const float margin = ring * 0.28f, gap = ring * 0.22f;
      for (int i = 0; i < 3; ++i)
        at[i] = {halfW - margin - ring / 2, -halfH + margin + ring / 2 + static_cast<float>(2 - i) * (ring + gap)};
    }
    const float scale = ring / laidOut;
    for (int i = 0; i < 3; ++i) {
      if (!roots[i]) continue;
      if (roots[i]->LocalScale().x != scale) roots[i]->SetLocalScale({scale, scale, 1});
      auto* w = roots[i]->GetComponent<Widget>();
      w->anchor = ui::kCenter;
      // Never past an edge, whatever the shape.
      const Vec2 edge{halfW - ring / 2, halfH - ring / 2};
      const Vec2 p{std::clamp(at[i].x, -edge.x, edge.x), std::clamp(at[i].y, -edge.y, edge.y)};
      w->offset = p * (1 / canvasScale);  // an offset under the canvas is scaled by it
    }
  }
};

}  // namespace

Template ShootingEnemyTemplate() {
  return {"ShootingEnemy", [](SceneObject& o) {
            // Body first, glow second: the behaviour flashes the one and fades the other.
            EnemyBody(o, "enemy_shooting", kShootingSize, Color::Red(), 0.45f);
            SceneObject* glow =
                ChildAt(o, "BulletEffect", kShootingSize, art_layout::kShootingMuzzleX, art_layout::kShootingMuzzleY);
            AddSprite(*glow, "enemy_shooting_glow", {kGlowSize, kGlowSize}, 31, {1, 1, 1, 0});
            glow->SetLocalScale({0, 0, 0});
            ChildAt(o, "ShootingPoint", kShootingSize, art_layout::kShootingMuzzleX + 0.05f,
                    art_layout::kShootingMuzzleY);
            o.AddComponent<ShootingEnemy>();
          }};
}

Template FiringEnemyTemplate() {
  return {"FiringEnemy", [](SceneObject& o) {
            EnemyBody(o, "enemy_firing", kFiringSize, Color::Red(), 0.55f);
            const char* places[3] = {"Place (1)", "Place (3)", "Place (5)"};
            for (int i = 0; i < 3; ++i)
              ChildAt(o, places[i], kFiringSize, art_layout::kFiringOutletX, art_layout::kFiringOutletY[i]);
            o.AddComponent<FiringEnemyScript>();
          }};
}

Template SuisideEnemyTemplate() {
  return {"SuisideEnemy", [](SceneObject& o) {
            EnemyBody(o, "enemy_suicide", kSuisideSize, kSuisideRest, 0.38f);
            o.AddComponent<SuisideEnemy>();
          }};
}

Template ShootingEnemyBulletTemplate() {
  return {"ShootingEnemyBullet", [](SceneObject& o) {
            o.SetTag("Enemy");
            AddSprite(o, "shot_enemy", {0.36f, 0.36f}, 26);
            o.AddComponent<CircleCollider>(0.13f);
            o.AddComponent<ShootingEnemyBulletScript>();
          }};
}

Template FiringEnemyBulletTemplate() {
  return {"FiringEnemyBullet", [](SceneObject& o) {
            o.SetTag("Enemy");
            AddSprite(o, "flame_particle", {0.42f, 0.42f}, 27, Color::Red());
            // Homing at 3 a second for half a second, a flame covers 78% of the way: from an
            // enemy standing at its range of 3.2 it ends about 0.6 from the ship's centre, so its
            // reach (with the ship's 0.42) must be longer than that.
            o.AddComponent<CircleCollider>(0.2f);
            o.AddComponent<FiringEnemyBullet>();
          }};
}

void BuildPowerUps(Scene& scene, SceneObject* canvas) {
  SceneObject* ship = scene.Find("Player");

  SceneObject* shield = scene.CreateObject("Shield", ship);
  shield->SetLocalPosition({0, 0, 0});
  shield->SetTag("Shield");
  AddSprite(*shield, "shield", {2.1f, 2.1f}, 45);
  shield->AddComponent<CircleCollider>(1.0f);
  shield->SetActive(false);

  SceneObject* snow = scene.CreateObject("SnowParticles");
  constexpr int kFlakes = 46;
  const float halfW = Camera::ViewWidth() / 2 + 0.5f, halfH = Camera::ViewHeight() / 2;
  Scatter scatter{1};
  for (int i = 0; i < kFlakes; ++i) {
    SceneObject* flake = scene.CreateObject("Snowflake", snow);
    flake->SetLocalPosition({scatter.Range(-halfW, halfW), scatter.Range(-halfH, halfH), 0});
    float s = scatter.Range(0.18f, 0.4f);
    AddSprite(*flake, "snow", {s, s}, 90, {1, 1, 1, scatter.Range(0.5f, 0.9f)});
  }
  snow->AddComponent<SnowFall>();
  snow->SetActive(false);

  // An icy veil over the arena, under the buttons.
  SceneObject* tint = ui::Anchored(scene, canvas, "FreezingEffectImage", ui::kCenter, {0, 0});
  ui::AddImage(tint, "white", ui::kCoverPx, {0.45f, 0.8f, 1, 0.16f}, 0);
  tint->SetActive(false);

  SceneObject* holder = scene.CreateObject("PowerUps");
  auto* p = holder->AddComponent<PowerUps>();
  p->player = ship;
  p->Shield = shield;
  p->rocketTemplate = RocketTemplate();
  p->rocketSpeed = 600;
  p->snowParticles = snow;
  p->freezingEffectImage = tint;

  // A chime when a press set a power-up off (it empties its gauge; rockets with nothing to fire
  // at do not).
  auto* chime = scene.CreateObject("PowerUpSound")->AddComponent<AudioSource>();
  chime->clip = "power_up";
  chime->volume = 0.8f;
  auto pressed = [chime](void (PowerUps::*routine)(), PowerUps* p, float PowerUps::*gauge) {
    Binding b = Bound(p, routine);
    b.call = [=] {
      (p->*routine)();
      if (p->*gauge == 0) chime->Play();
    };
    return b;
  };
  PowerButton shieldB = MakePowerButton(scene, canvas, "ShieldButton", "icon_shield", Color::Bytes(62, 242, 255),
                                        pressed(&PowerUps::ShieldButton, p, &PowerUps::shieldButtonCounter));
  PowerButton rocketsB =
      MakePowerButton(scene, canvas, "RocketsButton", "icon_rockets", Color::Bytes(255, 140, 40),
                      pressed(&PowerUps::RocketsPowerUpButton, p, &PowerUps::rocketsButtonCounter));
  PowerButton freezeB =
      MakePowerButton(scene, canvas, "FreezingButton", "icon_freeze", Color::Bytes(150, 220, 255),
                      pressed(&PowerUps::FreezingButton, p, &PowerUps::freezingButtonCounter));
  p->shieldButton = shieldB.button;
  p->shieldImage = shieldB.gauge;
  p->rocketsButton = rocketsB.button;
  p->rocketsImage = rocketsB.gauge;
  p->freezingButton = freezeB.button;
  p->freezingImage = freezeB.gauge;
  auto* layout = holder->AddComponent<PowerButtonsLayout>();
  layout->roots[0] = shieldB.root;
  layout->roots[1] = rocketsB.root;
  layout->roots[2] = freezeB.root;
  layout->Arrange();
}
