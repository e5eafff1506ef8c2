/*
 * Builds the ship's object tree and wires its parts together by pointer. BuildShip hands one skin
 * renderer to the behaviour, the clamp, the health flash and the glow, so they all work on the
 * same picture. AddRoundMoments finds the ship by name and so has to follow BuildShip.
 */
#include "content/RoundShip.h"

#include <cstdint>
#include <string>

#include "content/RoundTemplates.h"
#include "content/Sprites.h"
#include "platform/Audio.h"
#include "platform/Physics.h"
#include "play/Clamp.h"
#include "play/HealthFlash.h"
#include "play/ShipBase.h"
#include "play/ShipLook.h"
#include "round/RoundMoments.h"
#include "state/Cursors.h"
#include "state/GameTags.h"
#include "state/HealthScriptStatics.h"
#include "state/PlayerScriptEMStatics.h"
#include "state/PlayerScriptStatics.h"

ShipBase* BuildShip(Scene& scene, const ShipSticks& sticks, ShipMaker make) {
  SceneObject* ship = scene.CreateObject("Player");
  ship->SetTag(tags::Player);
  ship->AddComponent<Rigidbody>();
  ship->AddComponent<CircleCollider>(0.42f);
  auto* voice = ship->AddComponent<AudioSource>();
  voice->volume = 0.5f;

  SceneObject* rotation = scene.CreateObject("PlayerRotation", ship);
  auto* skin = rotation->AddComponent<SpriteRenderer>();
  skin->picture = Pictures::Find("cursor1");
  skin->size = {1, 1};
  skin->order = 40;
  SceneObject* muzzle = scene.CreateObject("FirePos", rotation);
  // A child of the turned picture, so the muzzle stays 0.55 units along the picture's own x axis
  // whichever way the ship faces.
  muzzle->SetLocalPosition({0.55f, 0, 0});

  // Has no parent, so it does not move or turn with the ship by itself.
  SceneObject* flashObj = scene.CreateObject("ShootingParticles");
  auto* flash = flashObj->AddComponent<ParticleEffect>();
  flash->picture = Pictures::Find("spark");
  flash->count = 6;
  flash->lifetime = 0.2f;
  flash->speed = 3;

  // The maker returns before the fields below are filled, so the behaviour cannot rely on them
  // while it is being added.
  ShipBase* p = make(*ship);
  p->playerSkin = skin;
  SetCursorSkins(*p);
  p->bulletTemplate = PlayerShotTemplate();
  p->firePos = muzzle;
  p->shoot = "shot";
  p->shootingPArticles = flash;
  p->playerRotation = rotation;
  p->outSider1 = sticks.outSider1;
  p->insider1 = sticks.insider1;
  p->outSider2 = sticks.outSider2;
  p->insider2 = sticks.insider2;

  ship->AddComponent<Clamp>()->playerSprite = skin;
  ship->AddComponent<HealthFlash>()->skin = skin;
  AddShipGlow(scene, rotation, skin);
  return p;
}

void AddShipGlow(Scene& scene, SceneObject* shipPicture, SpriteRenderer* skin) {
  SceneObject* o = scene.CreateObject("ShipGlow", shipPicture);
  // Under the ship, over every explosion and shot.
  SpriteRenderer* glow = AddSprite(*o, "ship_glow", {1.9f, 1.9f}, skin->order - 1, {1, 1, 1, 0});
  auto* look = o->AddComponent<ShipGlow>();
  look->skin = skin;
  look->glow = glow;
  // Picture names count from 1 and the arrays from 0: n = 0 pairs "cursor1" with the first tone.
  for (int n = 0; n < cursors::kCount; ++n) {
    look->skins[n] = Pictures::Find("cursor" + std::to_string(n + 1));
    // Packed as 0xRRGGBB: 0x40C0FF gives 64, 192 and 255. Red is shifted but not masked, so the
    // bits above the lowest 24 must be zero.
    const uint32_t t = cursors::kShips[n].tone;
    look->tones[n] = Color::Bytes(static_cast<float>(t >> 16), static_cast<float>((t >> 8) & 0xff),
                                  static_cast<float>(t & 0xff), 120);
  }
}

RoundMoments* AddRoundMoments(Scene& scene, RoundKind kind) {
  const bool career = kind == RoundKind::Career;
  SceneObject* o = scene.CreateObject("RoundMoments");
  auto* moments = o->AddComponent<RoundMoments>();
  // Holds the addresses of the statics, not copies, so later reads see the current values.
  moments->health = &HealthScriptStatics::currentHelth;
  moments->killed = career ? &PlayerScriptStatics::playerKilled : &PlayerScriptEMStatics::playerKilled;
  // Null outside a career round, so a reader must test the pointer first.
  moments->won = career ? &PlayerScriptStatics::playerWon : nullptr;
  moments->ship = scene.Find("Player");
  moments->shipPicture = scene.Find("PlayerRotation");
  moments->explosion = ShipExplosionTemplate();
  moments->shake = o->AddComponent<ScreenShake>();
  moments->voice = o->AddComponent<AudioSource>();
  // Over the world (snow and sticks included), under every widget.
  moments->hitFlash = AddSprite(*scene.CreateObject("HitFlash"), "hit_vignette", {1, 1}, 99, {1, 1, 1, 0});
  return moments;
}
