#include "content/RoundTemplates.h"

#include <string>

#include "content/Sprites.h"
#include "enemies/EffectLook.h"
#include "enemies/MedkitScript.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "play/BulletScript.h"

namespace {

Template Effect(const char* name, const char* picture, float size, float grow) {
  return {name, [=](SceneObject& o) {
            // Over the enemies and shots, under the ship, so that a blast at close range never hides it.
            AddSprite(o, picture, {size, size}, 34);
            o.AddComponent<EffectLook>()->grow = grow;
          }};
}

}  // namespace

Template PlayerShotTemplate() {
  return {"PlayerShot", [](SceneObject& o) {
            o.SetTag("Bullet");
            AddSprite(o, "shot_player", {0.45f, 0.18f}, 25);
            o.AddComponent<Rigidbody>();
            o.AddComponent<CircleCollider>(0.15f);
            o.AddComponent<BulletScript>();
          }};
}

Template MedkitTemplate() {
  return {"Medkit", [](SceneObject& o) {
            o.SetTag("Medkit");
            AddSprite(o, "medkit", {0.7f, 0.7f}, 15);
            // A body of its own, so that a shield without one still touches it.
            o.AddComponent<Rigidbody>();
            o.AddComponent<CircleCollider>(0.35f);
            o.AddComponent<MedkitScript>();
          }};
}

Template ExplosionTemplate() { return Effect("Explosion", "fx_explosion", 1.4f, 0.8f); }
Template DamageTemplate() { return Effect("Damage", "fx_damage", 1.6f, 0.5f); }
Template SmallDamageTemplate() { return Effect("SmallDamage", "fx_small_damage", 0.6f, 0.5f); }
Template SuisideExplosionTemplate() { return Effect("SuisideEnemyExplosion", "fx_suicide_blast", 3.f, 0.6f); }

Template PopUpTemplate(int amount) {
  std::string picture = "popup_plus" + std::to_string(amount);
  return {"PopUpScore+" + std::to_string(amount), [picture](SceneObject& o) {
            o.SetTag("PopUpScore");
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
