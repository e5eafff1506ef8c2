#include "content/RoundTemplates.h"

#include <string>

#include "content/Sprites.h"
#include "enemies/EffectLook.h"
#include "enemies/MedkitScript.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "play/BulletScript.h"
#include "play/ShipLook.h"
#include "state/GameTags.h"

namespace {

// The red a fire's white-hot core cools to as it fades.
constexpr Color kEmber = Color::Bytes(255, 90, 30);

Template Effect(const char* name, const char* picture, float size, float grow, Color fadeTint = Color::White()) {
  return {name, [=](SceneObject& o) {
            // Over the enemies and shots, under the ship, so that a blast at close range never hides it.
            AddSprite(o, picture, {size, size}, 34)->additive = true;
            auto* look = o.AddComponent<EffectLook>();
            look->grow = grow;
            look->fadeTint = fadeTint;
          }};
}

}  // namespace

Template PlayerShotTemplate() {
  return {"PlayerShot", [](SceneObject& o) {
            o.SetTag(tags::Bullet);
            AddSprite(o, "shot_player", {0.55f, 0.3f}, 25);
            o.AddComponent<Rigidbody>();
            o.AddComponent<CircleCollider>(0.15f);
            o.AddComponent<BulletScript>();
            SceneObject* trail = o.GetScene().CreateObject("ShotTrail", &o);
            o.AddComponent<ShotTrail>()->streak = AddSprite(*trail, "shot_trail", {0.5f, 0.16f}, 24);
          }};
}

Template MedkitTemplate() {
  return {"Medkit", [](SceneObject& o) {
            o.SetTag(tags::Medkit);
            AddSprite(o, "medkit", {0.7f, 0.7f}, 15);
            // A body of its own, so that a shield without one still touches it.
            o.AddComponent<Rigidbody>();
            o.AddComponent<CircleCollider>(0.35f);
            o.AddComponent<MedkitScript>();
          }};
}

Template ExplosionTemplate() { return Effect("Explosion", "fx_explosion", 1.4f, 0.8f, kEmber); }
Template DamageTemplate() { return Effect("Damage", "fx_damage", 1.6f, 0.5f); }
Template SmallDamageTemplate() { return Effect("SmallDamage", "fx_small_damage", 0.6f, 0.5f); }
Template ShipExplosionTemplate() {
  return {"ShipExplosion", [](SceneObject& o) {
            AddSprite(o, "fx_explosion", {2.2f, 2.2f}, 36)->additive = true;
            auto* look = o.AddComponent<EffectLook>();
            look->grow = 1.4f;
            look->fadeAfter = 0.5f;
            look->life = 1.4f;
            look->fadeTint = kEmber;
            auto* sparks = o.AddComponent<ParticleEffect>();
            sparks->picture = Pictures::Find("spark");
            sparks->startColor = Color::Bytes(255, 240, 190);
            sparks->endColor = Color::Bytes(255, 90, 30, 0);
            sparks->count = 64;
            sparks->speed = 9;
            sparks->lifetime = 1.3f;
            sparks->size = 0.26f;
            sparks->order = 37;
            // A shock front that runs out past the panels that open over the round.
            SceneObject* ring = o.GetScene().CreateObject("ShipShockRing", &o);
            AddSprite(*ring, "fx_shock_ring", {2, 2}, 35)->additive = true;
            auto* front = ring->AddComponent<EffectLook>();
            front->grow = 7;
            front->fadeAfter = 0.25f;
            front->life = 1.3f;
          }};
}

Template SuisideExplosionTemplate() { return Effect("SuisideEnemyExplosion", "fx_suicide_blast", 3.f, 0.6f); }

Template PopUpTemplate(int amount) {
  std::string picture = "popup_plus" + std::to_string(amount);
  return {"PopUpScore+" + std::to_string(amount), [picture](SceneObject& o) {
            o.SetTag(tags::PopUpScore);
            // The number is drawn a little above the point and over the kill's explosion, so that
            // the blast's bright core does not swallow it.
            SceneObject* look = o.GetScene().CreateObject("PopUpPicture", &o);
            look->SetLocalPosition({0, 0.75f, 0});
            AddSprite(*look, picture.c_str(), {0.9f, 0.56f}, 70);
            auto* motion = look->AddComponent<EffectLook>();
            motion->rise = 0.6f;
            motion->popIn = 0.12f;
            motion->fadeAfter = 0.55f;
          }};
}
