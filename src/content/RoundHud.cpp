/*
 * Builds what a round shows over the play field and the objects that keep it up to date.
 * BuildRoundHud makes the bar, the texts and the end panels under the canvas and returns pointers
 * to them in a RoundHud; BuildRoundKeepers then hands those pointers to the health, score and
 * money behaviours, so the HUD has to come first. The first-round hint is built apart from both
 * and needs only the canvas.
 */
#include "content/RoundHud.h"

#include "content/Style.h"
#include "content/Ui.h"
#include "platform/Audio.h"
#include "round/FirstRoundHint.h"
#include "round/HealthScript.h"
#include "round/LeftHandHud.h"
#include "round/MoneyScript.h"
#include "round/RoundReadouts.h"
#include "round/ScoresScript.h"

Image* BuildHealthBar(Scene& scene, SceneObject* canvas) {
  // Left of the level bar even on a 4:3 frame.
  SceneObject* bar = ui::Anchored(scene, canvas, "HealthBar", ui::kTopLeft, {style::kEdgePx + 180, -70});
  bar->AddComponent<LeftHandHud>();
  // The 180 px in the bar's offset is half this width, which puts the bar's left edge kEdgePx from
  // the side.
  ui::AddImage(bar, "bar_back", {360, 44}, Color::White(), 2);
  SceneObject* fillObj = ui::Child(scene, bar, "HealthFill");
  // Smaller than the back, which shows around it as a frame: (360 - 344) / 2 = 8 px at each end,
  // (44 - 30) / 2 = 7 px above and below.
  Image* fill = ui::AddImage(fillObj, "bar_fill", {344, 30}, Color::Bytes(0, 255, 0), 3);
  fill->fill = FillMethod::Horizontal;
  return fill;
}

HealthReadout* AddHealthReadout(Scene& scene, Image* healthFill, const float* current, const float* full) {
  SceneObject* bar = healthFill->Object().Parent();
  Image* over =
      ui::AddImage(ui::Child(scene, bar, "HealthOverFill"), "bar_fill", {404, 30}, Color::Bytes(120, 240, 255), 4);
  // Replaces the 404 px width given above; with the fill from BuildHealthBar it becomes 344 by 30
  // px.
  over->size = healthFill->size;  // over the fill, whatever size the bar has
  over->fill = FillMethod::Horizontal;
  over->fillAmount = 0;
  // A dark copy under it keeps the number readable on every colour of the fill and on the empty bar.
  SceneObject* shadowObj = ui::Child(scene, bar, "HealthNumberShadow", {2, -2});
  // Orders 11 and 12 put the shadow and then the number over the back and both fills, which use 2
  // to 4.
  TextLabel* shadow = ui::AddText(shadowObj, "", 30, {0, 0, 0, 0.8f}, TextAlign::Center, 11);
  shadow->bold = true;
  SceneObject* numberObj = ui::Child(scene, bar, "HealthNumberText");
  TextLabel* number = ui::AddText(numberObj, "", 30, Color::White(), TextAlign::Center, 12);
  number->bold = true;
  auto* readout = bar->AddComponent<HealthReadout>();
  // The readout gets the addresses, not the values, so it can follow the health as it changes;
  // both variables must outlive it. BuildRoundHud passes statics.
  readout->current = current;
  readout->full = full;
  readout->number = number;
  readout->shadow = shadow;
  readout->overFill = over;
  return readout;
}

TextLabel* BuildMoneyText(Scene& scene, SceneObject* canvas) {
  SceneObject* o = ui::Anchored(scene, canvas, "MoneyText", ui::kTopRight, {-style::kEdgePx, -70});
  o->AddComponent<LeftHandHud>();
  // Aligned right, so a longer sum grows towards the middle and not off the view.
  return ui::AddText(o, "0", 52, style::kMoney, TextAlign::Right);
}

RoundEndPanels BuildRoundEndPanels(Scene& scene, SceneObject* canvas) {
  RoundEndPanels p;
  p.lostPanel = ui::MakePanel(scene, canvas, "LostPanel", style::kSmallPanelPx, false);
  p.wonPanel = ui::MakePanel(scene, canvas, "WonPanel", style::kSmallPanelPx, false);
  // Has a size of its own: this panel gets no advert row and is not widened for a third button.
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
  // Both lines are aligned left from the same x, so they share a left edge whatever their length.
  SceneObject* line1 = ui::Child(scene, lostPanel, "LostPanelScoreText", {-300, 135});
  t.lostPanelScoreText = ui::AddText(line1, "", 48, Color::White(), TextAlign::Left);
  SceneObject* line2 = ui::Child(scene, lostPanel, "LostPanelHighScoreText", {-300, 65});
  t.lostPanelHighScoreText = ui::AddText(line2, "", 48, Color::White(), TextAlign::Left);
  return t;
}

RoundHud BuildRoundHud(Scene& scene, SceneObject* canvas, RoundKind kind) {
  RoundHud hud;
  hud.healthFill = BuildHealthBar(scene, canvas);
  AddHealthReadout(scene, hud.healthFill, &HealthScriptStatics::currentHelth, &HealthScriptStatics::startingHealth);
  hud.money = BuildMoneyText(scene, canvas);
  // The panels come before the score texts, two of which are children of the lost panel.
  hud.panels = BuildRoundEndPanels(scene, canvas);
  hud.scores = BuildScoreTexts(scene, canvas, hud.panels.lostPanel);
  // Hidden, not left out: ScoresScript is given this text in both kinds of round.
  if (kind == RoundKind::Career) hud.scores.scoreText->Object().SetActive(false);
  return hud;
}

FirstRoundHint* BuildFirstRoundHint(Scene& scene, SceneObject* canvas, RoundKind kind) {
  // Under the level bar, clear of the corner buttons on every shape, over the running round.
  SceneObject* plate = ui::Anchored(scene, canvas, "FirstRoundHint", ui::kTop, {0, -360});
  auto* hint = plate->AddComponent<FirstRoundHint>();
  hint->endless = kind == RoundKind::Endless;
  hint->plate = plate;
  hint->face = ui::AddImage(plate, "panel", {1000, 140}, Color::White(), 2);
  hint->picture =
      ui::AddImage(ui::Child(scene, plate, "FirstRoundHintPicture"), "scheme_pointer", {150, 100}, Color::White(), 3);
  hint->text = ui::AddText(ui::Child(scene, plate, "FirstRoundHintText"), "", 40, style::kText, TextAlign::Center, 4);
  hint->pointerPicture = Pictures::Find("scheme_pointer");
  hint->sticksPicture = Pictures::Find("scheme_sticks");
  hint->keysPicture = Pictures::Find("key_space");
  // Estimated width of a character, 0.52 of the text's size: 40 * 0.52 = 20.8 px, so 20 characters
  // take about 416 px. The 40 must follow the size given to the hint's text above.
  hint->textPxPerChar = ui::Px(40 * 0.52f);
  hint->padding = ui::Px(style::kStepPx);
  return hint;
}

void BuildRoundKeepers(Scene& scene, const RoundHud& hud) {
  // BuildRoundAdverts looks this object up by name, so the keepers must be made before the
  // adverts.
  auto* health = scene.CreateObject("HealthManager")->AddComponent<HealthScript>();
  health->healthFill = hud.healthFill;
  health->lostPanel = hud.panels.lostPanel;
  health->wonPanel = hud.panels.wonPanel;
  health->afterAdPanel = hud.panels.afterAdPanel;

  auto* scoreKeeper = scene.CreateObject("ScoresManager")->AddComponent<ScoresScript>();
  scoreKeeper->newScoreTextObject = hud.scores.newScoreTextObject;
  scoreKeeper->scoreText = hud.scores.scoreText;
  scoreKeeper->lostPanelScoreText = hud.scores.lostPanelScoreText;
  scoreKeeper->lostPanelHighScoreText = hud.scores.lostPanelHighScoreText;

  scene.CreateObject("MoneyManager")->AddComponent<MoneyScript>()->homeScreenMoneyText = hud.money;
}
