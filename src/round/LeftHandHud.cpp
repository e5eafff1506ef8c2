/*
 * Mirrors a widget horizontally, once, when it starts.
 */
#include "round/LeftHandHud.h"

#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "state/FeelSettings.h"

void LeftHandHud::Start() {
  if (!feel_settings::SticksMirrored()) return;
  if (auto* w = Object().GetComponent<Widget>()) {
    // An anchor of 0.9 with an offset of -20 becomes 0.1 with +20, the same distance from the
    // opposite edge.
    w->anchor.x = 1 - w->anchor.x;
    w->offset.x = -w->offset.x;
  }
  if (auto* t = Object().GetComponent<TextLabel>()) {
    if (t->align == TextAlign::Left) t->align = TextAlign::Right;
    else if (t->align == TextAlign::Right) t->align = TextAlign::Left;
  }
}
