#include "content/RoundTemplates.h"

#include <string>

#include "enemies/MedkitScript.h"
#include "enemies/RuningEnemy.h"
#include "platform/Behaviour.h"
#include "platform/Physics.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "play/BulletScript.h"
#include "play/ShipLook.h"

namespace {

// The look of an effect or pop-up over its one second: it grows (or rises) and fades out.
class EffectLook : public Behaviour {
 public:
  float grow = 0;     // added scale per second
  float rise = 0;     // world units risen over the whole life, fast at first, easing out
  float popIn = 0;    // seconds to swell from 60 % to full size
  float fadeAfter = 0.4f;
  float life = 1;

  void Start() override {
    sprite_ = Object().GetComponent<SpriteRenderer>();
    baseAlpha_ = sprite_ ? sprite_->color.a : 1;
    base_ = Object().LocalPosition();
    born_ = Time::time;
  }
  void Update() override {
    float age = static_cast<float>(Time::time - born_);
    float s = 1 + grow * age;
    if (popIn > 0) s *= 0.6f + 0.4f * mathf::Clamp01(age / popIn);
    if (grow != 0 || popIn > 0) Object().SetLocalScale({s, s, 1});
    if (rise != 0) {
      float left = 1 - mathf::Clamp01(age / life);
      Object().SetLocalPosition(base_ + Vec3{0, rise * (1 - left * left), 0});
    }
    if (sprite_ && age > fadeAfter) sprite_->color.a = baseAlpha_ * mathf::Clamp01(1 - (age - fadeAfter) / (life - fadeAfter));
  }

 private:
  SpriteRenderer* sprite_ = nullptr;
  float baseAlpha_ = 1;
  Vec3 base_{};
  double born_ = 0;
};

SpriteRenderer* AddSprite(SceneObject& o, const char* picture, float size, int order) {
  auto* s = o.AddComponent<SpriteRenderer>();
  s->picture = Pictures::Find(picture);
  s->size = {size, size};
  s->order = order;
  return s;
}

Template Effect(const char* name, const char* picture, float size, float grow) {
  return {name, [=](SceneObject& o) {
            // Over the enemies and shots, under the ship, so that a blast at close range never hides it.
            AddSprite(o, picture, size, 34);
            o.AddComponent<EffectLook>()->grow = grow;
          }};
}

}  // namespace

Template RunningEnemyTemplate() {
  return {"RunningEnemy", [](SceneObject& o) {
            o.SetTag("RealEnemy");
            AddSprite(o, "enemy_running", 0.9f, 30);
            o.AddComponent<Rigidbody>();
            o.AddComponent<CircleCollider>(0.4f);
            o.AddComponent<RuningEnemy>();
          }};
}

Template PlayerShotTemplate() {
  return {"PlayerShot", [](SceneObject& o) {
            o.SetTag("Bullet");
            auto* s = AddSprite(o, "shot_player", 0.55f, 25);
            s->size = {0.55f, 0.3f};
            o.AddComponent<Rigidbody>();
            o.AddComponent<CircleCollider>(0.15f);
            o.AddComponent<BulletScript>();
            SceneObject* trail = o.GetScene().CreateObject("ShotTrail", &o);
            o.AddComponent<ShotTrail>()->streak = AddSprite(*trail, "shot_trail", 0.5f, 24);
            trail->GetComponent<SpriteRenderer>()->size = {0.5f, 0.16f};
          }};
}

Template MedkitTemplate() {
  return {"Medkit", [](SceneObject& o) {
            o.SetTag("Medkit");
            AddSprite(o, "medkit", 0.7f, 15);
            // A body of its own, so that a shield without one still touches it.
            o.AddComponent<Rigidbody>();
            o.AddComponent<CircleCollider>(0.35f);
            o.AddComponent<MedkitScript>();
          }};
}

Template ExplosionTemplate() { return Effect("Explosion", "fx_explosion", 1.4f, 0.8f); }
Template DamageTemplate() { return Effect("Damage", "fx_damage", 1.6f, 0.5f); }
Template SmallDamageTemplate() { return Effect("SmallDamage", "fx_small_damage", 0.6f, 0.5f); }
Template ShipExplosionTemplate() {
  return {"ShipExplosion", [](SceneObject& o) {
            AddSprite(o, "fx_explosion", 2.2f, 36);
            auto* look = o.AddComponent<EffectLook>();
            look->grow = 1.4f;
            look->fadeAfter = 0.5f;
            look->life = 1.4f;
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
            AddSprite(*ring, "fx_shock_ring", 2, 35);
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
            o.SetTag("PopUpScore");
            // The number is drawn a little above the point and over the kill's explosion, so that
            // the blast's bright core does not swallow it.
            SceneObject* look = o.GetScene().CreateObject("PopUpPicture", &o);
            look->SetLocalPosition({0, 0.75f, 0});
            auto* s = AddSprite(*look, picture.c_str(), 0.8f, 70);
            s->size = {0.9f, 0.56f};
            auto* motion = look->AddComponent<EffectLook>();
            motion->rise = 0.6f;
            motion->popIn = 0.12f;
            motion->fadeAfter = 0.55f;
          }};
}
