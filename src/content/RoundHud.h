// Pieces that both round scenes are built from: sound players, the effects hub, the fade picture,
// health bar, money and score texts, the lost / won / after-advert panels and the ship's sticks.
#pragma once
#include "platform/Render.h"
#include "platform/Scene.h"

class EnemyManager;

// "PlayerDamageSound", "DestroyEnemySound", "TakeHealthSound", "ButtonsSound",
// "ShootingEnemySound" and "SuisideEnemySound", each with one sound player.
void BuildSoundPlayers(Scene& scene);
// "EnemiesManager" with its effect templates and the two enemy sound players. The enemy shot and
// flame templates are filled in by whoever builds those enemies.
EnemyManager* BuildEnemiesManager(Scene& scene);
// "BlackPhoto": black over the whole view, transparent until a fade-in runs.
SpriteRenderer* BuildBlackPhoto(Scene& scene);

// "HealthBar" with its fill "HealthFill" (returned).
Image* BuildHealthBar(Scene& scene, SceneObject* canvas);
// On the health bar: "HealthNumberText" with the health and its full value, and
// "HealthOverFill", the health above full drawn over the full bar.
class HealthReadout;
HealthReadout* AddHealthReadout(Scene& scene, Image* healthFill, const float* current, const float* full);
// "MoneyText".
TextLabel* BuildMoneyText(Scene& scene, SceneObject* canvas);

struct RoundEndPanels {
  SceneObject* lostPanel;
  SceneObject* wonPanel;
  SceneObject* afterAdPanel;
};
// "LostPanel", "WonPanel" and "AfterAdPanel", hidden; their buttons come with the round interface.
RoundEndPanels BuildRoundEndPanels(Scene& scene, SceneObject* canvas);

struct ScoreTexts {
  TextLabel* scoreText;            // "ScoreText", with its animation controller
  SceneObject* newScoreTextObject;  // "NewScoreText"
  TextLabel* lostPanelScoreText;   // "LostPanelScoreText", on the lost panel
  TextLabel* lostPanelHighScoreText;  // "LostPanelHighScoreText", on the lost panel
};
ScoreTexts BuildScoreTexts(Scene& scene, SceneObject* canvas, SceneObject* lostPanel);

struct ShipSticks {
  SceneObject* outSider1;  // left base (move)
  SceneObject* insider1;
  SceneObject* outSider2;  // right base (aim and fire)
  SceneObject* insider2;
};
// The two stick bases with their knobs, in the bottom corners of the view on every window shape.
ShipSticks BuildShipSticks(Scene& scene);
// Where a stick base stands for the present view, and the radius of its ring (world units).
Vec2 StickBasePosition(bool right);
inline constexpr float kStickRadius = 1.1f;
