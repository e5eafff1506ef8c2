// Building blocks for the widget layer of every scene. Sizes and offsets are given in pixels of
// the 1920x1080 reference screen, 108 to a unit of the canvas. A canvas fits that screen to the
// window: on 16:9 or wider windows a canvas unit is a world unit (the view is 10 units high), on
// narrower ones the canvas shrinks until the reference width fits across the view.
#pragma once
#include <functional>
#include <string>

#include "platform/Assets.h"
#include "platform/Render.h"
#include "platform/Routines.h"
#include "platform/Scene.h"

namespace ui {

inline constexpr float kReferenceHeight = static_cast<float>(Widget::kReferenceHeight);
inline constexpr float Px(float px) { return px * 10.f / kReferenceHeight; }
inline Vec2 Px(Vec2 px) { return {Px(px.x), Px(px.y)}; }

// The smallest side a thing to press may have on this window, in window pixels: 9 mm where the
// system reports the display's density, else 48 of the 360 density-independent pixels a phone has
// across its short side, taken from the camera's frame (which in a landscape window is its height).
float MinTargetPixels();

// Anchors (0..1 across and up the safe area).
inline constexpr Vec2 kCenter{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f},
    kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

// Large enough to cover the whole view on any window shape at any canvas scale: for veils and the
// dimming behind panels.
inline constexpr Vec2 kCoverPx{8000, 8000};

// The widget root of a scene: everything under it draws over the world, at the canvas scale.
SceneObject* Canvas(Scene& scene, const std::string& name = "Canvas", int layer = 0);

// An element pinned to a point of the view plus an offset.
SceneObject* Anchored(Scene& scene, SceneObject* canvas, const std::string& name, Vec2 anchor, Vec2 offsetPx);
// An element placed relative to its parent, in reference pixels.
SceneObject* Child(Scene& scene, SceneObject* parent, const std::string& name, Vec2 offsetPx = {});

Image* AddImage(SceneObject* obj, const std::string& picture, Vec2 sizePx, Color color = Color::White(), int order = 0);
TextLabel* AddText(SceneObject* obj, const std::string& text, float heightPx, Color color = Color::White(),
                   TextAlign align = TextAlign::Center, int order = 10);
// A button bound to a behaviour routine, as `Bound(round, &MainSceneCanvas::PauseButton)`.
Button* AddButton(SceneObject* obj, Binding binding);

// A button with a face picture and an optional caption, bound to a behaviour routine.
SceneObject* MakeButton(Scene& scene, SceneObject* parent, const std::string& name, Vec2 offsetPx, Vec2 sizePx,
                        const std::string& picture, const std::string& caption, Binding binding);

// A full panel centred on the view, hidden or shown as asked.
SceneObject* MakePanel(Scene& scene, SceneObject* canvas, const std::string& name, Vec2 sizePx, bool visible,
                       const std::string& title = "");

// A panel's opaque face and its title on `panel`, for a panel that is placed by hand (a page that
// slides) rather than centred on the view.
void PanelFace(Scene& scene, SceneObject* panel, Vec2 sizePx, const std::string& title = "");

}  // namespace ui
