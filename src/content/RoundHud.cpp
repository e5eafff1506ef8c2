#include "content/RoundHud.h"

#include <algorithm>

#include "content/EnemyTemplates.h"
#include "content/RoundTemplates.h"
#include "content/Style.h"
#include "content/Ui.h"
#include "enemies/EnemyManager.h"
#include "platform/Audio.h"
#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "round/RoundReadouts.h"

namespace {
SceneObject* SoundPlayer(Scene& scene, const char* name, const char* clip, float volume = 1) {
  SceneObject* o = scene.CreateObject(name);
  auto* a = o->AddComponent<AudioSource>();
  a->clip = clip;
  a->volume = volume;
  return o;
}

SpriteRenderer* WorldSprite(SceneObject* o, const char* picture, Vec2 size, int order, Color color = Color::White()) {
  auto* s = o->AddComponent<SpriteRenderer>();
  s->picture = Pictures::Find(picture);
  s->size = size;
  s->order = order;
  s->color = color;
  return s;
}
// Keeps a stick base in its corner of the view when the window changes shape.
class FollowViewCorner : public Behaviour {
 public:
  bool right = false;
  void LateUpdate() override {
    const Vec2 at = StickBasePosition(right);
    const Vec3 now = Object().Position();
    if (now.x != at.x || now.y != at.y) Object().SetPosition({at.x, at.y, now.z});
  }
};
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
  hub->shootingEnemySoundGO = scene.Find("ShootingEnemySound");
  hub->suisideEnemySoundGO = scene.Find("SuisideEnemySound");
  hub->shootingEnemyBullet = ShootingEnemyBulletTemplate();
  hub->firingEnemyBullet = FiringEnemyBulletTemplate();
  return hub;
}

SpriteRenderer* BuildBlackPhoto(Scene& scene) {
  SceneObject* o = scene.CreateObject("BlackPhoto");
  return WorldSprite(o, "white", {60, 30}, 100000, {0, 0, 0, 0});
}

Image* BuildHealthBar(Scene& scene, SceneObject* canvas) {
  // Left of the level bar even on a 4:3 frame.
  SceneObject* bar = ui::Anchored(scene, canvas, "HealthBar", ui::kTopLeft, {style::kEdgePx + 180, -70});
  ui::AddImage(bar, "bar_back", {360, 44}, Color::White(), 2);
  SceneObject* fillObj = ui::Child(scene, bar, "HealthFill");
  Image* fill = ui::AddImage(fillObj, "bar_fill", {344, 30}, Color::Bytes(0, 255, 0), 3);
  fill->fill = FillMethod::Horizontal;
  return fill;
}

HealthReadout* AddHealthReadout(Scene& scene, Image* healthFill, const float* current, const float* full) {
  SceneObject* bar = healthFill->Object().Parent();
  Image* over = ui::AddImage(ui::Child(scene, bar, "HealthOverFill"), "bar_fill", {404, 30}, Color::Bytes(120, 240, 255), 4);
  over->fill = FillMethod::Horizontal;
  over->fillAmount = 0;
  // A dark copy under it keeps the number readable on every colour of the fill and on the empty bar.
  SceneObject* shadowObj = ui::Child(scene, bar, "HealthNumberShadow", {2, -2});
  TextLabel* shadow = ui::AddText(shadowObj, "", 30, {0, 0, 0, 0.8f}, TextAlign::Center, 11);
  shadow->bold = true;
  SceneObject* numberObj = ui::Child(scene, bar, "HealthNumberText");
  TextLabel* number = ui::AddText(numberObj, "", 30, Color::White(), TextAlign::Center, 12);
  number->bold = true;
  auto* readout = bar->AddComponent<HealthReadout>();
  readout->current = current;
  readout->full = full;
  readout->number = number;
  readout->shadow = shadow;
  readout->overFill = over;
  return readout;
}

TextLabel* BuildMoneyText(Scene& scene, SceneObject* canvas) {
  SceneObject* o = ui::Anchored(scene, canvas, "MoneyText", ui::kTopRight, {-style::kEdgePx, -70});
  return ui::AddText(o, "0", 52, style::kMoney, TextAlign::Right);
}

RoundEndPanels BuildRoundEndPanels(Scene& scene, SceneObject* canvas) {
  RoundEndPanels p;
  p.lostPanel = ui::MakePanel(scene, canvas, "LostPanel", style::kSmallPanelPx, false);
  p.wonPanel = ui::MakePanel(scene, canvas, "WonPanel", style::kSmallPanelPx, false);
  p.afterAdPanel = ui::MakePanel(scene, canvas, "AfterAdPanel", {800, 480}, false);
  return p;
}

ScoreTexts BuildScoreTexts(Scene& scene, SceneObject* canvas, SceneObject* lostPanel) {
  ScoreTexts t;
  SceneObject* score = ui::Anchored(scene, canvas, "ScoreText", ui::kTop, {0, -70});
  t.scoreText = ui::AddText(score, "0", 72);
  score->AddComponent<Animator>();
  t.newScoreTextObject = ui::Anchored(scene, canvas, "NewScoreText", ui::kTop, {0, -140});
  ui::AddText(t.newScoreTextObject, "New High Score!", 40, Color::Bytes(255, 215, 64));
  SceneObject* line1 = ui::Child(scene, lostPanel, "LostPanelScoreText", {-300, 40});
  t.lostPanelScoreText = ui::AddText(line1, "", 48, Color::White(), TextAlign::Left);
  SceneObject* line2 = ui::Child(scene, lostPanel, "LostPanelHighScoreText", {-300, -30});
  t.lostPanelHighScoreText = ui::AddText(line2, "", 48, Color::White(), TextAlign::Left);
  return t;
}

Vec2 StickBasePosition(bool right) {
  // In the safe area's bottom corners, under the thumbs, clear of the arena's middle on every shape.
  const Rect safe = Camera::SafeArea();
  const float in = kStickRadius + 0.8f;
  return {right ? safe.xmax - in : safe.xmin + in, safe.ymin + in};
}

ShipSticks BuildShipSticks(Scene& scene) {
  auto stick = [&](const char* base, const char* knob, bool right) {
    SceneObject* b = scene.CreateObject(base);
    const Vec2 at = StickBasePosition(right);
    b->SetPosition({at.x, at.y, 0});
    WorldSprite(b, "gauge_ring", {2 * kStickRadius, 2 * kStickRadius}, 80, {1, 1, 1, 0.5f});
    // Drawn with the interface, over the world and not cut at the play view's edge.
    b->AddComponent<Widget>();
    b->AddComponent<FollowViewCorner>()->right = right;
    SceneObject* k = scene.CreateObject(knob);
    k->SetPosition({at.x, at.y, 0});
    WorldSprite(k, "gauge_fill", {0.9f, 0.9f}, 81, {1, 1, 1, 0.7f});
    // The knob goes with its base when the base is hidden or moved.
    k->SetParent(b);
    return std::pair{b, k};
  };
  auto [o1, i1] = stick("OutSider1", "Insider1", false);
  auto [o2, i2] = stick("OutSider2", "Insider2", true);
  return {o1, i1, o2, i2};
}
