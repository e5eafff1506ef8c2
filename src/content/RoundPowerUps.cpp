/*
 * Builds the three power-ups of a round: the shield on the ship, the rockets, and the freeze with
 * its snow and veil. BuildPowerUps makes the effects hidden, hands them to one PowerUps component,
 * then makes a button for each power-up whose press runs a routine of that component. The buttons
 * and gauges go back to PowerUps, and their roots to PowerButtonsLayout, which places them. The
 * ship must already be in the scene as "Player".
 */
#include "content/RoundPowerUps.h"

#include <functional>
#include <string>

#include "content/Sprites.h"
#include "content/Style.h"
#include "content/Ui.h"
#include "enemies/PowerButtonsLayout.h"
#include "enemies/PowerUps.h"
#include "enemies/RocketsScript.h"
#include "enemies/SnowFall.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Physics.h"
#include "state/GameTags.h"

namespace {

// Nothing is made here: the body sets up a rocket on the object it is given, and PowerUps holds
// the template.
Template RocketTemplate() {
  return {"Rocket", [](SceneObject& o) {
            o.SetTag(tags::Rockets);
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
  // Starts empty, in step with the button below, which starts unpressable.
  gauge->fillAmount = 0;
  SceneObject* face = ui::Child(scene, root, std::string(name) + " Icon");
  Image* iconImage = ui::AddImage(face, icon, {kSize * 0.58f, kSize * 0.58f}, Color::White(), 6);
  Button* button = ui::AddButton(face, std::move(binding));
  // The whole ring is the target, not only the icon.
  button->hitSize = iconImage->size * (1 / 0.58f);
  button->interactable = false;
  button->focusable = false;  // the round's own control: the keys stay the ship's
  return {button, gauge, root};
}

}  // namespace

void BuildPowerUps(Scene& scene, SceneObject* canvas) {
  SceneObject* ship = scene.Find("Player");

  // A child of the ship at local zero, so it stays centred on the ship and moves with it.
  SceneObject* shield = scene.CreateObject("Shield", ship);
  shield->SetLocalPosition({0, 0, 0});
  shield->SetTag(tags::Shield);
  AddSprite(*shield, "shield", {2.1f, 2.1f}, 45);
  shield->AddComponent<CircleCollider>(1.0f);
  shield->SetActive(false);

  SceneObject* snow = scene.CreateObject("SnowParticles");
  constexpr int kFlakes = 46;
  // The extra 0.5 spreads flakes a little past both sides of the view; the height has no such
  // margin.
  const float halfW = Camera::ViewWidth() / 2 + 0.5f, halfH = Camera::ViewHeight() / 2;
  Scatter scatter{1};
  for (int i = 0; i < kFlakes; ++i) {
    SceneObject* flake = scene.CreateObject("Snowflake", snow);
    flake->SetLocalPosition({scatter.Range(-halfW, halfW), scatter.Range(-halfH, halfH), 0});
    float s = scatter.Range(0.18f, 0.4f);
    AddSprite(*flake, "snow", {s, s}, 90, {1, 1, 1, scatter.Range(0.5f, 0.9f)});
  }
  snow->AddComponent<SnowFall>();
  // The flakes are children of this one object, so the whole snowfall is switched by it.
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
  // Makes the binding of a power-up button from the routine to run and the gauge that tells
  // whether it worked.
  auto pressed = [chime](void (PowerUps::*routine)(), PowerUps* p, float PowerUps::*gauge) {
    // Only the call is replaced; whatever else Bound put in the binding is kept.
    Binding b = Bound(p, routine);
    // Captures by copy, because the call runs long after these parameters are gone.
    b.call = [=] {
      (p->*routine)();
      // Read after the routine has run, and compared with exactly 0: a routine that sets a
      // power-up off has to leave its gauge at 0, not merely near it, for the chime to sound.
      if (p->*gauge == 0) chime->Play();
    };
    return b;
  };
  PowerButton shieldB = MakePowerButton(scene, canvas, "ShieldButton", "icon_shield", Color::Bytes(62, 242, 255),
                                        pressed(&PowerUps::ShieldButton, p, &PowerUps::shieldButtonCounter));
  PowerButton rocketsB = MakePowerButton(scene, canvas, "RocketsButton", "icon_rockets", Color::Bytes(255, 140, 40),
                                         pressed(&PowerUps::RocketsPowerUpButton, p, &PowerUps::rocketsButtonCounter));
  PowerButton freezeB = MakePowerButton(scene, canvas, "FreezingButton", "icon_freeze", Color::Bytes(150, 220, 255),
                                        pressed(&PowerUps::FreezingButton, p, &PowerUps::freezingButtonCounter));
  // The buttons could only be made once PowerUps existed, since their bindings point to it, so
  // they are handed over afterwards.
  p->shieldButton = shieldB.button;
  p->shieldImage = shieldB.gauge;
  p->rocketsButton = rocketsB.button;
  p->rocketsImage = rocketsB.gauge;
  p->freezingButton = freezeB.button;
  p->freezingImage = freezeB.gauge;
  auto* layout = holder->AddComponent<PowerButtonsLayout>();
  layout->ringPx = kPowerButtonPx;
  layout->smallRingPx = style::kMinTargetPx;
  layout->roots[0] = shieldB.root;
  layout->roots[1] = rocketsB.root;
  layout->roots[2] = freezeB.root;
  // Comes last, once the sizes and all three roots are set: the roots were anchored without an
  // offset and would otherwise share one spot.
  layout->Arrange();
}
