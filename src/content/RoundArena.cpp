/*
 * Makes the parts of a round scene that are heard, that fade it or that steer the ship, as named
 * objects other code can look up. BuildSoundPlayers must run before BuildEnemiesManager, which
 * finds two of the sound players by name. The black picture and the sticks depend on neither.
 */
#include "content/RoundArena.h"

#include "content/EnemyTemplates.h"
#include "content/RoundTemplates.h"
#include "content/Sprites.h"
#include "enemies/EnemyManager.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "play/StickLayout.h"
#include "state/FeelSettings.h"

namespace {
SceneObject* SoundPlayer(Scene& scene, const char* name, const char* clip, float volume = 1) {
  SceneObject* o = scene.CreateObject(name);
  auto* a = o->AddComponent<AudioSource>();
  a->clip = clip;
  a->volume = volume;
  return o;
}
}  // namespace

void BuildSoundPlayers(Scene& scene) {
  SoundPlayer(scene, "PlayerDamageSound", "player_damage");
  SoundPlayer(scene, "DestroyEnemySound", "kill", 0.8f);
  SoundPlayer(scene, "TakeHealthSound", "medkit");
  SoundPlayer(scene, "ButtonsSound", "button_click");
  SoundPlayer(scene, "ShootingEnemySound", "enemy_shot", 0.7f);
  SoundPlayer(scene, "SuisideEnemySound", "suicide_blast");
}

EnemyManager* BuildEnemiesManager(Scene& scene) {
  auto* hub = scene.CreateObject("EnemiesManager")->AddComponent<EnemyManager>();
  hub->explosion = ExplosionTemplate();
  hub->damage = DamageTemplate();
  hub->smallDamage = SmallDamageTemplate();
  hub->suisideEnemyExplosion = SuisideExplosionTemplate();
  // This name and the next must match the ones given in BuildSoundPlayers.
  hub->shootingEnemySoundGO = scene.Find("ShootingEnemySound");
  hub->suisideEnemySoundGO = scene.Find("SuisideEnemySound");
  hub->shootingEnemyBullet = ShootingEnemyBulletTemplate();
  hub->firingEnemyBullet = FiringEnemyBulletTemplate();
  return hub;
}

SpriteRenderer* BuildBlackPhoto(Scene& scene) {
  SceneObject* o = scene.CreateObject("BlackPhoto");
  // The last 0 is the alpha. BuildRoundPanels finds this object by name and, if it has no widget
  // yet, gives it one in the fade layer.
  return AddSprite(*o, "white", {60, 30}, 100000, {0, 0, 0, 0});
}

ShipSticks BuildShipSticks(Scene& scene) {
  auto stick = [&](const char* base, const char* knob, bool right) {
    SceneObject* b = scene.CreateObject(base);
    // Mirroring swaps the corners: with it on, the left stick (right is false) gets true here and
    // stands on the right; with it off, each stick keeps its own side.
    const Vec2 at = StickBasePosition(right != feel_settings::SticksMirrored());
    b->SetPosition({at.x, at.y, 0});
    AddSprite(*b, "gauge_ring", {2 * kStickRadius, 2 * kStickRadius}, 80, {1, 1, 1, 0.5f});
    // Drawn with the interface, over the world and not cut at the play view's edge.
    b->AddComponent<Widget>();
    b->AddComponent<FollowViewCorner>()->right = right;
    SceneObject* k = scene.CreateObject(knob);
    k->SetPosition({at.x, at.y, 0});
    AddSprite(*k, "gauge_fill", {0.9f, 0.9f}, 81, {1, 1, 1, 0.7f});
    // The knob goes with its base when the base is hidden or moved.
    k->SetParent(b);
    return std::pair{b, k};
  };
  auto [o1, i1] = stick("OutSider1", "Insider1", false);
  auto [o2, i2] = stick("OutSider2", "Insider2", true);
  // The order must match the fields of ShipSticks: all four are plain object pointers, so a swap
  // would still compile.
  return {o1, i1, o2, i2};
}
