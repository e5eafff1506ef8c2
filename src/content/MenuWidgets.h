// Pieces of the start menu's widget layer: panels drawn over the menu with a title and a back
// button, captioned menu buttons, the fade picture over everything and the click player.
#pragma once
#include <functional>
#include <string>

#include "content/Style.h"
#include "platform/Render.h"
#include "platform/Routines.h"
#include "platform/Scene.h"

namespace menu {

// The layers of the menu: the main buttons, the panels over them, the fade over all.
inline constexpr int kMenuLayer = 0;
inline constexpr int kPanelLayer = 10;
inline constexpr int kFadeLayer = 1000;

// A line of text on its own child of `parent`, drawn over the panel faces.
TextLabel* Line(Scene& scene, SceneObject* parent, const std::string& name, Vec2 offsetPx, const std::string& text,
                float heightPx, Color color = Color::White(), TextAlign align = TextAlign::Center);
// A hidden panel centred on the view, with its title; `back` binds its back button when given.
SceneObject* Panel(Scene& scene, SceneObject* panelCanvas, const std::string& name, const std::string& title,
                   Vec2 sizePx = style::kPanelPx);
// Catches the pointer over a panel's area, so buttons behind the panel cannot be pressed through
// it (made before the panel's own buttons, which stay on top).
void ClickBlocker(Scene& scene, SceneObject* panel, Vec2 sizePx);
// The panel's back button, in its bottom-left corner.
SceneObject* BackButton(Scene& scene, SceneObject* panel, const std::string& name, Binding binding,
                        Vec2 panelSizePx = style::kPanelPx);
// A wide captioned button.
SceneObject* WideButton(Scene& scene, SceneObject* parent, const std::string& name, Vec2 offsetPx,
                        const std::string& caption, const std::string& picture, Binding binding,
                        Vec2 sizePx = style::kButtonPx);
// A round icon button with its label under it: the plate is the button, the icon and the label
// ride on it. `plate` is "button_round" or "button_round_red".
SceneObject* IconButton(Scene& scene, SceneObject* parent, const std::string& name, Vec2 offsetPx,
                        const std::string& icon, const std::string& label, Binding binding,
                        const std::string& plate = "button_round");
// A "Watch" button (caption as given) offering the kept round `round` (a WatchOffer round), greyed
// out while none is kept; `notice` is its panel's line for a round that cannot be played, showing
// `hint` otherwise.
SceneObject* WatchButton(Scene& scene, SceneObject* parent, const std::string& name, Vec2 offsetPx, Vec2 sizePx,
                         const std::string& caption, int round, TextLabel* notice, const std::string& hint = "",
                         float captionPx = style::kLargePx);
// A paging button of a screen of pages: a plain face with a chevron, pointing forward (`next`) or
// back, unlike a panel's close arrow in its corner.
inline constexpr Vec2 kPageArrowPx{style::kMinTargetPx, style::kIconButtonPx};
SceneObject* PageArrow(Scene& scene, SceneObject* parent, const std::string& name, Vec2 offsetPx, bool next,
                       Binding binding);
// "TurnDevicePrompt": over every panel, shown while a phone is held upright (see TurnDevicePrompt).
SceneObject* TurnPrompt(Scene& scene);
// "BlackPhoto": black over the whole view and every widget, transparent until a fade runs.
SpriteRenderer* FadePicture(Scene& scene);
// "ButtonsSound", the click of menu and panel buttons.
SceneObject* ClickPlayer(Scene& scene);

}  // namespace menu
