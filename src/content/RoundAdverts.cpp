/*
 * Adds advert offers to the end panels of a round that is already laid out. BuildRoundAdverts
 * makes the AdsManager and fills the after-advert panel, then AdvertButton stretches the lost and
 * won panels and puts a button in the new row of each. Pieces are found by name, so the panels
 * with their contents and "HealthManager" must exist first; anything put in a panel later is not
 * lifted.
 */
#include "content/RoundAdverts.h"

#include "content/MenuWidgets.h"
#include "content/Style.h"
#include "content/Ui.h"
#include "round/AdsManager.h"
#include "round/HealthScript.h"

namespace {

// The end panels grow by an advert row at the bottom; what stood in them moves up by half of it.
constexpr float kAdvertRowPx = style::kButtonPx.y + style::kGapPx;
// The panel grows by twice this about its middle (a row plus one step), so lifting the contents by
// this much keeps their distance from the top edge and leaves the new room at the bottom.
constexpr float kLiftPx = kAdvertRowPx / 2 + style::kStepPx / 2;
constexpr Vec2 kAdvertButtonPx{2 * style::kButtonPx.x + style::kGapPx, style::kButtonPx.y};
// Across a panel as wide as the small one, or as wide as the row of three over it in a wider one.
constexpr float kAdvertMarginPx = style::kSmallPanelPx.x - kAdvertButtonPx.x;

// Makes the panel taller and lifts its contents, so that a row fits under its buttons; returns the
// row's height in the panel.
float MakeAdvertRow(SceneObject* panel) {
  // Run this once per panel: a second call would stretch and lift again.
  auto* face = panel->GetComponent<Image>();
  const Vec2 oldPx = face->size / ui::Px(1.f);
  const Vec2 newPx{oldPx.x, oldPx.y + 2 * kLiftPx};
  face->size = ui::Px(newPx);
  for (SceneObject* child : panel->Children()) {
    const std::string& name = child->Name();
    // The dim covers the view, not just the panel, so it neither grows nor moves.
    if (name == panel->Name() + " Dim") continue;
    if (name == panel->Name() + " Blocker") {
      child->GetComponent<Image>()->size = face->size;
      continue;
    }
    Vec3 p = child->LocalPosition();
    child->SetLocalPosition({p.x, p.y + ui::Px(kLiftPx), p.z});
  }
  // The row's middle, from the panel's centre: up from the new bottom edge by the padding and half
  // a button, then down a step.
  return -newPx.y / 2 + style::kPanelPadPx + kAdvertButtonPx.y / 2 - style::kStepPx;
}

SceneObject* AdvertButton(Scene& scene, SceneObject* panel, const std::string& name, const std::string& caption,
                          Binding binding) {
  // Comes before the button is made, or the button would be lifted with the other children.
  const float row = MakeAdvertRow(panel);
  const float panelWidthPx = panel->GetComponent<Image>()->size.x / ui::Px(1.f);
  // On a small panel this leaves two buttons and a gap; on one widened by a button and a gap,
  // three buttons and two gaps.
  SceneObject* b = ui::MakeButton(scene, panel, name, {0, row}, {panelWidthPx - kAdvertMarginPx, kAdvertButtonPx.y},
                                  "button_plain_wide", caption, std::move(binding));
  b->FindChild(name + " Text")->GetComponent<TextLabel>()->color = style::kMoney;
  return b;
}

void FillAfterAdPanel(Scene& scene, SceneObject* panel, HealthScript* health) {
  const Vec2 sizePx = panel->GetComponent<Image>()->size / ui::Px(1.f);
  menu::Line(scene, panel, "AfterAdTitleText", {0, sizePx.y / 2 - style::kPanelPadPx - style::kHeadingPx / 2},
             "Ship Repaired", style::kHeadingPx, style::kGood);
  menu::Line(scene, panel, "AfterAdText", {0, 30}, "Full health: the round goes on", style::kBodyPx, style::kTextSoft);
  ui::MakeButton(scene, panel, "AfterAdPanelButton", {0, -sizePx.y / 2 + style::kPanelPadPx + style::kButtonPx.y / 2},
                 style::kButtonPx, "button_green", "Continue", Bound(health, &HealthScript::AfterAdPanelButton));
}

}  // namespace

Template FailedAdPopUpTemplate() {
  // This body builds a pop-up on the object it is given, so it asks for the current scene itself.
  return {"FailedAdPopUp", [](SceneObject& o) {
            auto* w = o.AddComponent<Widget>();
            w->canvas = true;
            w->layer = menu::kPanelLayer + 5;  // over the end panels and the pause panel
            w->Place();
            Scene& scene = Scene::Current();
            SceneObject* plate = ui::Child(scene, &o, "FailedAdPopUpPlate", {0, 0});
            ui::AddImage(plate, "panel", {860, 150}, Color::White(), 20);
            TextLabel* text = menu::Line(scene, plate, "FailedAdPopUpText", {0, 0}, "No advert available right now",
                                         style::kBodyPx, style::kBad);
            text->order = 21;
          }};
}

void BuildRoundAdverts(Scene& scene, SceneObject* canvas) {
  auto* ads = scene.CreateObject("AdsManager")->AddComponent<AdsManager>();
  ads->failedAdPopUp = FailedAdPopUpTemplate();
  SceneObject* afterAd = canvas->FindChild("AfterAdPanel");
  ads->afterAdPanelGO = afterAd;
  FillAfterAdPanel(scene, afterAd, RequiredComponent<HealthScript>(scene.Find("HealthManager"), "HealthScript"));

  AdvertButton(scene, canvas->FindChild("LostPanel"), "LostAdButton", "Watch Advert & Continue",
               Bound(ads, &AdsManager::ShowRewardedVideo));
  // The won panel is kept because its "PassedLevelText", made with the round's panels, is needed
  // below too.
  SceneObject* won = canvas->FindChild("WonPanel");
  SceneObject* b =
      AdvertButton(scene, won, "WonAdButton", "Advert: +100 & a Level", Bound(ads, &AdsManager::WonShowRewardedVideo));
  ads->wonAdButton = b->GetComponent<Button>();
  ads->passedLevelText = won->FindChild("PassedLevelText")->GetComponent<TextLabel>();
}
