/*
 * Assembles widget trees out of scene objects and their components, turning reference pixels into
 * canvas units through Px as values come in. Canvas and Anchored give their objects a Widget to
 * place them, while Child sets only a local position, so it follows its parent. MakeButton and
 * MakePanel are built from these smaller helpers, and nothing is kept here between calls.
 */
#include "content/Ui.h"

#include <algorithm>

#include "content/Style.h"
#include "platform/Camera.h"

namespace ui {

float MinTargetPixels() {
  if (Screen::dpi > 0) return Screen::dpi * 9 / 25.4f;
  // A 1920x1080 frame gives 1080 * 48 / 360 = 144 pixels, the same as style::kMinTargetPx.
  return std::min(Camera::FrameHeightPx(), Camera::FrameWidthPx()) * 48 / 360;
}

SceneObject* Canvas(Scene& scene, const std::string& name, int layer) {
  SceneObject* c = scene.CreateObject(name);
  auto* w = c->AddComponent<Widget>();
  w->layer = layer;
  w->canvas = true;
  // Scaled from the start, so what the scene places by world position keeps that position.
  w->Place();
  return c;
}

SceneObject* Anchored(Scene& scene, SceneObject* canvas, const std::string& name, Vec2 anchor, Vec2 offsetPx) {
  SceneObject* o = scene.CreateObject(name, canvas);
  auto* w = o->AddComponent<Widget>();
  w->anchored = true;
  w->anchor = anchor;
  w->offset = Px(offsetPx);
  // The layer is copied once, so a later change to the canvas's layer does not reach this element.
  // Without a canvas Widget it keeps its default.
  if (auto* cw = canvas ? canvas->GetComponent<Widget>() : nullptr) w->layer = cw->layer;
  w->Place();
  return o;
}

SceneObject* Child(Scene& scene, SceneObject* parent, const std::string& name, Vec2 offsetPx) {
  SceneObject* o = scene.CreateObject(name, parent);
  o->SetLocalPosition(Px(offsetPx));
  return o;
}

Image* AddImage(SceneObject* obj, const std::string& picture, Vec2 sizePx, Color color, int order) {
  auto* img = obj->AddComponent<Image>();
  img->picture = Pictures::Find(picture);
  img->size = Px(sizePx);
  img->color = color;
  img->order = order;
  return img;
}

TextLabel* AddText(SceneObject* obj, const std::string& text, float heightPx, Color color, TextAlign align, int order) {
  auto* t = obj->AddComponent<TextLabel>();
  t->text = text;
  t->size = Px(heightPx);
  t->color = color;
  t->align = align;
  t->order = order;
  return t;
}

Button* AddButton(SceneObject* obj, Binding binding) {
  auto* b = obj->AddComponent<Button>();
  b->Bind(std::move(binding));
  // The face is taken from an Image already on the object, so AddImage has to run before
  // AddButton.
  if (auto* img = obj->GetComponent<Image>()) b->picture = img->picture;
  return b;
}

SceneObject* MakeButton(Scene& scene, SceneObject* parent, const std::string& name, Vec2 offsetPx, Vec2 sizePx,
                        const std::string& picture, const std::string& caption, Binding binding) {
  SceneObject* o = Child(scene, parent, name, offsetPx);
  AddImage(o, picture, sizePx, Color::White(), 5);
  AddButton(o, std::move(binding));
  if (!caption.empty()) {
    SceneObject* label = Child(scene, o, name + " Text");
    // A 144-pixel button gets 57.6-pixel text; at 168 the 67.2 is capped to 60.
    AddText(label, caption, std::min(sizePx.y * 0.4f, style::kLargePx), style::kText, TextAlign::Center, 6);
  }
  return o;
}

SceneObject* MakePanel(Scene& scene, SceneObject* canvas, const std::string& name, Vec2 sizePx, bool visible,
                       const std::string& title) {
  SceneObject* p = Anchored(scene, canvas, name, kCenter, {0, 0});
  PanelFace(scene, p, sizePx, title);
  p->SetActive(visible);
  return p;
}

void PanelFace(Scene& scene, SceneObject* panel, Vec2 sizePx, const std::string& title) {
  AddImage(panel, "panel", sizePx, Color::White(), 1);
  if (!title.empty()) {
    // On a 900-pixel panel the title's centre is 450 - 72 - 36 = 342 above the middle.
    SceneObject* t = Child(scene, panel, panel->Name() + " Title",
                           {0, sizePx.y * 0.5f - style::kPanelPadPx - style::kHeadingPx / 2});
    AddText(t, title, style::kHeadingPx, style::kText, TextAlign::Center, 6);
  }
}

}  // namespace ui
