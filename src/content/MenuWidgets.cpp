/*
 * Assembles the menu's recurring pieces out of the ui helpers, so that its screens share sizes and
 * drawing orders. Within a layer the veil is drawn at order 0, button faces and blockers at 5, and
 * texts and icons at 6; a new piece has to fit this stack to be seen and picked properly. The
 * builders that return something return the object or component they made, so the caller can go on
 * adding to it. A binding is moved into its button, which then holds what a press runs.
 */
#include "content/MenuWidgets.h"

#include <algorithm>

#include "content/Ui.h"
#include "menus/TurnDevicePrompt.h"
#include "menus/WatchOffer.h"
#include "platform/Audio.h"

namespace menu {

TextLabel* Line(Scene& scene, SceneObject* parent, const std::string& name, Vec2 offsetPx, const std::string& text,
                float heightPx, Color color, TextAlign align) {
  return ui::AddText(ui::Child(scene, parent, name, offsetPx), text, heightPx, color, align, 6);
}

// The veil and the blocker are made before the panel is returned, so the buttons a caller adds
// come after them.
SceneObject* Panel(Scene& scene, SceneObject* panelCanvas, const std::string& name, const std::string& title,
                   Vec2 sizePx) {
  SceneObject* panel = ui::MakePanel(scene, panelCanvas, name, sizePx, false, title);
  // The menu behind a panel is dimmed so the panel reads on its own.
  ui::AddImage(ui::Child(scene, panel, name + " Dim"), "white", ui::kCoverPx, style::kDim, 0);
  ClickBlocker(scene, panel, sizePx);
  return panel;
}

void ClickBlocker(Scene& scene, SceneObject* panel, Vec2 sizePx) {
  SceneObject* o = ui::Child(scene, panel, panel->Name() + " Blocker");
  // Pointer picking ranks buttons by their image's order: the same as every button's face, drawn
  // fully transparent.
  ui::AddImage(o, "white", sizePx, Color::Clear(), 5);
  auto* b = o->AddComponent<Button>();
  // It has no binding either: it is there to be picked in place of what lies behind, and does
  // nothing itself.
  b->interactable = false;
}

SceneObject* BackButton(Scene& scene, SceneObject* panel, const std::string& name, Binding binding, Vec2 panelSizePx) {
  // Distance of the button's centre from the panel's edges. Half the button plus half the padding
  // leaves a gap of half the padding between the two edges.
  constexpr float in = style::kPanelPadPx / 2 + style::kIconButtonPx / 2;
  const Vec2 at{-panelSizePx.x * 0.5f + in, -panelSizePx.y * 0.5f + in};
  SceneObject* o = ui::MakeButton(scene, panel, name, at, {style::kIconButtonPx, style::kIconButtonPx}, "icon_back", "",
                                  std::move(binding));
  o->GetComponent<Button>()->back = true;
  return o;
}

// MakeButton takes the picture before the caption, the reverse of this signature. Both are
// strings, so swapping them would still compile.
SceneObject* WideButton(Scene& scene, SceneObject* parent, const std::string& name, Vec2 offsetPx,
                        const std::string& caption, const std::string& picture, Binding binding, Vec2 sizePx) {
  return ui::MakeButton(scene, parent, name, offsetPx, sizePx, picture, caption, std::move(binding));
}

SceneObject* IconButton(Scene& scene, SceneObject* parent, const std::string& name, Vec2 offsetPx,
                        const std::string& icon, const std::string& label, Binding binding, const std::string& plate) {
  constexpr float size = style::kIconButtonPx;
  SceneObject* o = ui::MakeButton(scene, parent, name, offsetPx, {size, size}, plate, "", std::move(binding));
  ui::AddImage(ui::Child(scene, o, name + " Icon"), icon, {size * 0.56f, size * 0.56f}, Color::White(), 6);
  // The label's centre lies half the plate, half the text height and 12 more below the button's
  // centre, which leaves a gap of about 12 under the plate.
  Line(scene, o, name + " Text", {0, -size / 2 - style::kCaptionPx * 0.5f - 12}, label, style::kCaptionPx,
       style::kTextSoft);
  return o;
}

// Put together by hand instead of through MakeButton, because the WatchOffer needs pointers to the
// face and the caption. The round is given both to the offer and to the button's binding, and the
// two must agree.
SceneObject* WatchButton(Scene& scene, SceneObject* parent, const std::string& name, Vec2 offsetPx, Vec2 sizePx,
                         const std::string& caption, int round, TextLabel* notice, const std::string& hint,
                         float captionPx) {
  SceneObject* o = ui::Child(scene, parent, name, offsetPx);
  auto* offer = o->AddComponent<WatchOffer>();
  offer->round = round;
  offer->face = ui::AddImage(o, "button_plain", sizePx, Color::White(), 5);
  ui::AddButton(o, Bound(offer, &WatchOffer::Watch, round));
  // The smallest of three limits wins: on a button 100 high the caption is at most 40, even if
  // captionPx asks for more.
  offer->caption = ui::AddText(ui::Child(scene, o, name + " Text"), caption,
                               std::min({sizePx.y * 0.4f, style::kLargePx, captionPx}), style::kText, TextAlign::Center,
                               6);
  offer->notice = notice;
  offer->hint = hint;
  // `notice` may be null. When there is one, its colour is noted now, as the colour that belongs
  // to the hint, next to the separate colour for a refusal.
  offer->hintColor = notice ? notice->color : style::kTextSoft;
  offer->refusedColor = style::kBad;
  return o;
}

SceneObject* PageArrow(Scene& scene, SceneObject* parent, const std::string& name, Vec2 offsetPx, bool next,
                       Binding binding) {
  SceneObject* o = ui::MakeButton(scene, parent, name, offsetPx, kPageArrowPx, "button_plain_narrow",
                                  next ? "\u203A" : "\u2039", std::move(binding));
  // The chevron is enlarged after the fact, through the caption child that MakeButton names with "
  // Text". The size is set directly on the label, so the pixels have to go through ui::Px first.
  o->FindChild(name + " Text")->GetComponent<TextLabel>()->size = ui::Px(120);
  return o;
}

SceneObject* TurnPrompt(Scene& scene) {
  // One layer under the fade: 999 is above the panels' 10, yet a fade still covers the prompt.
  SceneObject* canvas = ui::Canvas(scene, "TurnDeviceCanvas", kFadeLayer - 1);
  SceneObject* prompt = ui::Anchored(scene, canvas, "TurnDevicePanel", ui::kCenter, {0, 0});
  ui::AddImage(prompt, "white", ui::kCoverPx, style::kInk, 0);
  ClickBlocker(scene, prompt, ui::kCoverPx);
  // Shown only on upright windows, whose 4:3 frame is a band across the middle: larger than a
  // panel's contents, to fill the window's width.
  ui::AddImage(ui::Child(scene, prompt, "TurnDeviceIcon", {0, 200}), "icon_turn", {560, 560}, Color::White(), 6);
  Line(scene, prompt, "TurnDeviceText", {0, -190}, "Turn your device", 1.5f * style::kHeadingPx);
  Line(scene, prompt, "TurnDeviceHint", {0, -320}, "The arena is made for landscape", 1.5f * style::kBodyPx,
       style::kTextSoft);
  prompt->SetActive(false);
  // The script sits on a separate object because the prompt itself starts switched off, and the
  // script is what has to show it.
  scene.CreateObject("TurnDevice")->AddComponent<TurnDevicePrompt>()->prompt = prompt;
  return prompt;
}

SpriteRenderer* FadePicture(Scene& scene) {
  SceneObject* o = scene.CreateObject("BlackPhoto");
  o->AddComponent<Widget>()->layer = kFadeLayer;
  auto* s = o->AddComponent<SpriteRenderer>();
  s->picture = Pictures::Find("white");
  s->size = {60, 30};
  // A very high order keeps the black above anything else in the fade's layer, and alpha 0 lets
  // the view through until the colour is changed.
  s->order = 100000;
  s->color = {0, 0, 0, 0};
  return s;
}

// Only the clip is chosen here; nothing is played until the returned object's AudioSource is told
// to.
SceneObject* ClickPlayer(Scene& scene) {
  SceneObject* o = scene.CreateObject("ButtonsSound");
  o->AddComponent<AudioSource>()->clip = "button_click";
  return o;
}

}  // namespace menu
