#include "content/RoundPanels.h"

#include "content/MenuWidgets.h"
#include "content/Style.h"
#include "content/Ui.h"
#include "menus/WatchOffer.h"
#include "platform/Engine.h"
#include "platform/Watching.h"
#include "round/LeftHandHud.h"
#include "round/LevelsScript.h"
#include "round/MainSceneCanvas.h"
#include "round/RoundReadouts.h"

namespace {

// Round panels draw over the HUD, in the menu's panel layer; the fade over everything.
using menu::kFadeLayer;
using menu::kPanelLayer;
using menu::Line;
// Two buttons side by side stand this far either side of the middle, a gap apart.
constexpr float kApart = style::kButtonPx.x / 2 + style::kGapPx / 2;
constexpr float kEndRow = -260, kWonRow = -245;  // the lost and won panels' button rows
// Where the round just played can be watched again, the end panels are wide enough for three
// buttons in a row, "Watch" in the middle.
constexpr float kEndApart = watching::kOffered ? style::kButtonPx.x + style::kGapPx : kApart;
constexpr float kEndPanelWidthPx = style::kSmallPanelPx.x + style::kButtonPx.x + style::kGapPx;

void WidenForWatching(SceneObject* panel) {
  auto* face = panel && watching::kOffered ? panel->GetComponent<Image>() : nullptr;
  if (face) face->size.x = ui::Px(kEndPanelWidthPx);
}

// "Watch" in the middle of an end panel's row, and the line over the row that says why, should the
// round not be playable.
void WatchRow(Scene& scene, SceneObject* panel, const std::string& prefix, float row) {
  if (!watching::kOffered) return;
  TextLabel* notice = Line(scene, panel, prefix + "WatchNotice", {0, row + style::kButtonPx.y / 2 + 20}, "",
                           style::kCaptionPx, style::kBad);
  menu::WatchButton(scene, panel, prefix + "WatchButton", {0, row}, style::kButtonPx, "Watch", WatchOffer::kLast,
                    notice);
}

// A progress bar: its back and the fill image (returned), with the level numbers at its ends.
Image* LevelBar(Scene& scene, SceneObject* bar, const std::string& fillName, const std::string& prefix, float widthPx,
                Handle<TextLabel>* current, Handle<TextLabel>* next) {
  ui::AddImage(bar, "bar_back", {widthPx, 40}, Color::White(), 2);
  Image* fill =
      ui::AddImage(ui::Child(scene, bar, fillName), "bar_fill", {widthPx - 16, 26}, Color::Bytes(127, 230, 255), 3);
  fill->fill = FillMethod::Horizontal;
  fill->fillAmount = 0;
  *current = Line(scene, bar, prefix + "CurrentLevelText", {-widthPx * 0.5f - 50, 0}, "1", 44);
  *next = Line(scene, bar, prefix + "NextLevelText", {widthPx * 0.5f + 50, 0}, "2", 44);
  return fill;
}

SceneObject* PanelButton(Scene& scene, SceneObject* parent, const std::string& name, Vec2 offsetPx,
                         const std::string& caption, const std::string& picture, Binding binding) {
  return ui::MakeButton(scene, parent, name, offsetPx, style::kButtonPx, picture, caption, std::move(binding));
}

// Lifts a panel over the HUD (and over the panels of lower layers, texts included) and dims the
// round behind it.
void OverHud(Scene& scene, SceneObject* panel, int layer = kPanelLayer) {
  auto* w = panel ? panel->GetComponent<Widget>() : nullptr;
  if (!w) return;
  w->layer = layer;
  ui::AddImage(ui::Child(scene, panel, panel->Name() + " Dim"), "white", ui::kCoverPx, {0.01f, 0.02f, 0.06f, 0.55f}, 0);
  if (auto* face = panel->GetComponent<Image>()) menu::ClickBlocker(scene, panel, face->size / ui::Px(1.f));
}

}  // namespace

void BuildRoundPanels(Scene& scene, SceneObject* canvas, RoundKind kind) {
  const bool endless = kind == RoundKind::Endless;
  SceneObject* lostPanel = canvas->FindChild("LostPanel");
  SceneObject* wonPanel = canvas->FindChild("WonPanel");
  WidenForWatching(lostPanel);
  WidenForWatching(wonPanel);
  OverHud(scene, lostPanel);
  OverHud(scene, wonPanel);
  OverHud(scene, canvas->FindChild("AfterAdPanel"));

  auto* round = canvas->AddComponent<MainSceneCanvas>();
  round->lostPanel = lostPanel;
  SceneObject* black = scene.Find("BlackPhoto");
  if (!black->GetComponent<Widget>()) black->AddComponent<Widget>()->layer = kFadeLayer;
  round->blackPhoto = black->GetComponent<SpriteRenderer>();

  auto* levels = scene.CreateObject("LevelsManager")->AddComponent<LevelsScript>();

  // The level bar, top middle (career rounds).
  SceneObject* slider = ui::Anchored(scene, canvas, "LevelSlider", ui::kTop, {0, -70});
  levels->levelSlider = slider;
  levels->LevelFill = LevelBar(scene, slider, "LevelFill", "", 440, &levels->currentLevelText, &levels->nextLevelText);
  if (endless) slider->SetActive(false);
  SceneObject* kills = ui::Child(scene, slider, "KillCountText", {0, -52});
  kills->AddComponent<KillCounter>()->text = ui::AddText(kills, "0 / 0", 36, Color::Bytes(200, 235, 255));

  if (lostPanel) {
    Line(scene, lostPanel, "LostTitleText", {0, 230}, endless ? "Game Over" : "Level Failed", 72);
    if (!endless) {
      SceneObject* bar = ui::Child(scene, lostPanel, "LostLevelBar", {0, 130});
      levels->lostLevelFillImage = LevelBar(scene, bar, "LostLevelFillImage", "Lost", 420,
                                            &levels->lostCurrentLeveltext, &levels->lostNextLeveltext);
      levels->lostLevelPercentageText = Line(scene, bar, "LostLevelPercentageText", {0, -50}, "0%", 40);
    }
    Line(scene, lostPanel, "LostEarnedMoneyCaption", {0, -60}, "Money earned", 34, Color::Bytes(200, 210, 230));
    levels->lostEarnedMoneyText =
        Line(scene, lostPanel, "LostEarnedMoneyText", {0, -115}, "+0", 56, Color::Bytes(255, 215, 64));
    if (endless)
      PanelButton(scene, lostPanel, "EndlessRestartButton", {kEndApart, kEndRow}, "Restart", "button_green",
                  Bound(round, &MainSceneCanvas::EndlessRestartButton))
          ->GetComponent<Button>()
          ->focusFirst = true;
    else
      PanelButton(scene, lostPanel, "CareerRestartButton", {kEndApart, kEndRow}, "Restart", "button_green",
                  Bound(round, &MainSceneCanvas::CareerRestartButton))
          ->GetComponent<Button>()
          ->focusFirst = true;
    PanelButton(scene, lostPanel, "LostPanelHomeButton", {-kEndApart, kEndRow}, "Home", "button_plain",
                Bound(round, &MainSceneCanvas::LostPanelHomeButton));
    WatchRow(scene, lostPanel, "Lost", kEndRow);
  }

  if (wonPanel) {
    levels->passedLevelText =
        Line(scene, wonPanel, "PassedLevelText", {0, 210}, "Level 1 Passed", 80, Color::Bytes(92, 240, 138));
    levels->wonEarnedMoneyText =
        Line(scene, wonPanel, "WonEarnedMoneyText", {0, 70}, "+0", 72, Color::Bytes(255, 215, 64));
    levels->wonMoneyAmountText = Line(scene, wonPanel, "WonMoneyAmountText", {0, -30}, "Your Money : 0", 48);
    PanelButton(scene, wonPanel, "WonPanelHomeButton", {-kEndApart, kWonRow}, "Home", "button_plain",
                Bound(round, &MainSceneCanvas::WonPanelHomeButton));
    WatchRow(scene, wonPanel, "Won", kWonRow);
    PanelButton(scene, wonPanel, "NextLevelButton", {kEndApart, kWonRow}, "Next Level", "button_green",
                Bound(round, &MainSceneCanvas::NextLevelButton))
        ->GetComponent<Button>()
        ->focusFirst = true;
  }

  // Pause, made after the end panels so that over the won panel it also covers their buttons.
  constexpr float kCorner = style::kEdgePx + style::kIconButtonPx / 2;
  SceneObject* pauseButton = ui::Anchored(scene, canvas, "PauseButton", ui::kTopRight, {-kCorner, -kCorner - 80});
  pauseButton->AddComponent<LeftHandHud>();
  ui::AddImage(pauseButton, "icon_pause", {style::kIconButtonPx, style::kIconButtonPx}, Color::White(), 5);
  // Escape pauses; the keys stay the ship's while the round is played.
  ui::AddButton(pauseButton, Bound(round, &MainSceneCanvas::PauseButton))->focusable = false;
  SceneObject* pausePanel = ui::MakePanel(scene, canvas, "PausePanel", {960, 600}, false, "Paused");
  OverHud(scene, pausePanel, kPanelLayer + 1);  // opens over the won panel too
  round->pausePanel = pausePanel;
  PanelButton(scene, pausePanel, "PausePanelContinueButton", {0, 30}, "Continue", "button_green",
              Bound(round, &MainSceneCanvas::PausePanelContinueButton));
  // Where the program cannot end itself there is no exit, and home stands under continue.
  const bool exit = Application::canQuit;
  PanelButton(scene, pausePanel, "PausePanelHomeButton", {exit ? -kApart : 0, -140}, "Home", "button_plain",
              Bound(round, &MainSceneCanvas::PausePanelHomeButton));
  if (exit)
    PanelButton(scene, pausePanel, "ExitButton", {kApart, -140}, "Exit", "button_red",
                Bound(round, &MainSceneCanvas::ExitButton));
}
