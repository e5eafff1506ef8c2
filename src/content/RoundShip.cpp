#include "content/RoundShip.h"

#include <string>

#include "content/RoundTemplates.h"
#include "platform/Audio.h"
#include "platform/Physics.h"
#include "play/Clamp.h"
#include "play/HealthFlash.h"
#include "play/ShipBase.h"

ShipBase* BuildShip(Scene& scene, const ShipSticks& sticks, ShipMaker make) {
  SceneObject* ship = scene.CreateObject("Player");
  ship->SetTag("Player");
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
  muzzle->SetLocalPosition({0.55f, 0, 0});

  SceneObject* flashObj = scene.CreateObject("ShootingParticles");
  auto* flash = flashObj->AddComponent<ParticleEffect>();
  flash->picture = Pictures::Find("spark");
  flash->count = 6;
  flash->lifetime = 0.2f;
  flash->speed = 3;

  ShipBase* p = make(*ship);
  p->playerSkin = skin;
  PictureId* skins[] = {&p->Skin1, &p->Skin2, &p->Skin3, &p->Skin4, &p->Skin5,
                        &p->Skin6, &p->Skin7, &p->Skin8, &p->Skin9, &p->Skin10};
  for (int n = 0; n < 10; ++n) *skins[n] = Pictures::Find("cursor" + std::to_string(n + 1));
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
  return p;
}
