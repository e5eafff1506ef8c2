// The HUD of a round scene and the behaviours that keep what it shows: the health bar, the money
// and score texts, and the lost / won / after-advert panels the round's end opens.
#pragma once
#include "content/RoundKind.h"
#include "platform/Render.h"
#include "platform/Scene.h"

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
  TextLabel* scoreText;               // "ScoreText", with its animation controller
  SceneObject* newScoreTextObject;    // "NewScoreText"
  TextLabel* lostPanelScoreText;      // "LostPanelScoreText", on the lost panel
  TextLabel* lostPanelHighScoreText;  // "LostPanelHighScoreText", on the lost panel
};
ScoreTexts BuildScoreTexts(Scene& scene, SceneObject* canvas, SceneObject* lostPanel);

struct RoundHud {
  Image* healthFill;
  TextLabel* money;
  RoundEndPanels panels;
  ScoreTexts scores;
};
// All of the above under the canvas; the score text shows in endless rounds only.
RoundHud BuildRoundHud(Scene& scene, SceneObject* canvas, RoundKind kind);
// "FirstRoundHint": the once-only hint of a new save's first career or endless round, hidden.
class FirstRoundHint;
FirstRoundHint* BuildFirstRoundHint(Scene& scene, SceneObject* canvas, RoundKind kind);
// "HealthManager", "ScoresManager" and "MoneyManager", with the HUD's pieces they fill.
void BuildRoundKeepers(Scene& scene, const RoundHud& hud);
