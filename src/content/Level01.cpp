// The career round: the ship, the spawner, the effects hub, the health, score and money keepers,
// the HUD and panels, and the pieces other builders add (enemy kinds, power-ups, round interface).
#include "content/Backdrop.h"
#include "content/EnemyTemplates.h"
#include "content/RoundHud.h"
#include "content/RoundPanels.h"
#include "content/RoundTemplates.h"
#include "content/Scenes.h"
#include "content/Ui.h"
#include "enemies/EnemyManager.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "play/Clamp.h"
#include "play/GameManager.h"
#include "play/PlayerScript.h"
#include "round/HealthScript.h"
#include "round/MoneyScript.h"
#include "round/PopUpScores.h"
#include "round/ScoresScript.h"
#include "platform/Time.h"
#include "state/HealthScriptStatics.h"

namespace {

// Tints the ship for a moment when its health changes: red when it is hurt, green when healed.
class HealthFlash : public Behaviour {
 public:
  SpriteRenderer* skin = nullptr;
  static constexpr float kLength = 0.3f;

  // After every per-frame routine, so that the first look sees the health the round starts with.
  void LateUpdate() override {
    const float now = HealthScriptStatics::currentHelth;
    if (!seen_) {
      seen_ = true;
      last_ = now;
    }
    if (now != last_) {
      tint_ = now < last_ ? Color{1, 0.25f, 0.25f, 1} : Color{0.35f, 1, 0.45f, 1};
      since_ = Time::time;
      flashing_ = true;
      last_ = now;
    }
    if (!flashing_) return;
    const float t = mathf::Clamp01(static_cast<float>(Time::time - since_) / kLength);
    const Color white = Color::White();
    skin->color = {tint_.r + (white.r - tint_.r) * t, tint_.g + (white.g - tint_.g) * t,
                   tint_.b + (white.b - tint_.b) * t, skin->color.a};
    if (t >= 1) flashing_ = false;
  }

 private:
  bool seen_ = false;
  float last_ = 0;
  Color tint_ = Color::White();
  double since_ = 0;
  bool flashing_ = false;
};

PlayerScript* BuildShip(Scene& scene, const ShipSticks& sticks) {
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

  auto* p = ship->AddComponent<PlayerScript>();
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

void BuildLevel01(Scene& scene) {
  scene.playView = true;
  BuildBackdrop(scene, "ArenaBackground");
  BuildSoundPlayers(scene);
  BuildEnemiesManager(scene);
  ShipSticks sticks = BuildShipSticks(scene);
  BuildShip(scene, sticks);
  SpriteRenderer* black = BuildBlackPhoto(scene);

  SceneObject* canvas = ui::Canvas(scene, "Canvas");
  Image* healthFill = BuildHealthBar(scene, canvas);
  AddHealthReadout(scene, healthFill, &HealthScriptStatics::currentHelth, &HealthScriptStatics::startingHealth);
  TextLabel* money = BuildMoneyText(scene, canvas);
  RoundEndPanels panels = BuildRoundEndPanels(scene, canvas);
  ScoreTexts scores = BuildScoreTexts(scene, canvas, panels.lostPanel);
  // The score is shown in endless rounds only.
  scores.scoreText->Object().SetActive(false);

  SceneObject* gm = scene.CreateObject("GameManager");
  auto* spawner = gm->AddComponent<GameManager>();
  spawner->runningEnemy = RunningEnemyTemplate();
  spawner->shootingEnemy = ShootingEnemyTemplate();
  spawner->firingEnemy = FiringEnemyTemplate();
  spawner->suisideEnemy = SuisideEnemyTemplate();
  spawner->medkitTemplate = MedkitTemplate();
  spawner->blackPhoto = black;
  auto* popUps = gm->AddComponent<PopUpScores>();
  popUps->popUpScorePlusOne = PopUpTemplate(1);
  popUps->popUpScorePlusTwenty = PopUpTemplate(20);
  popUps->popUpScorePlusTwo = PopUpTemplate(2);
  popUps->popUpScorePlusFive = PopUpTemplate(5);

  auto* health = scene.CreateObject("HealthManager")->AddComponent<HealthScript>();
  health->healthFill = healthFill;
  health->lostPanel = panels.lostPanel;
  health->wonPanel = panels.wonPanel;
  health->afterAdPanel = panels.afterAdPanel;

  auto* scoreKeeper = scene.CreateObject("ScoresManager")->AddComponent<ScoresScript>();
  scoreKeeper->newScoreTextObject = scores.newScoreTextObject;
  scoreKeeper->scoreText = scores.scoreText;
  scoreKeeper->lostPanelScoreText = scores.lostPanelScoreText;
  scoreKeeper->lostPanelHighScoreText = scores.lostPanelHighScoreText;

  scene.CreateObject("MoneyManager")->AddComponent<MoneyScript>()->homeScreenMoneyText = money;

  BuildPowerUps(scene, canvas);
  BuildRoundPanels(scene, canvas);
}

}  // namespace

void RegisterLevel01(Engine& engine) { engine.RegisterScene("Level01", BuildLevel01); }
