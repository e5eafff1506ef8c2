#include "enemies/PowerButtonsLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Math.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "play/StickLayout.h"
#include "state/FeelSettings.h"
#include "state/OptionsScriptStatics.h"

void PowerButtonsLayout::Arrange() {
  const bool sticks = OptionsScriptStatics::Scheme() == ControlScheme::kSticks;
  const float canvasScale = Widget::CanvasScale();
  const Rect safe = Camera::SafeArea();
  const float halfW = safe.Width() / 2, halfH = safe.Height() / 2;
  // Places are worked out from the safe area's centre, where the buttons anchor.
  const Vec2 centre{(safe.xmin + safe.xmax) / 2, (safe.ymin + safe.ymax) / 2};
  // Ring diameters in world units.
  const float unit = 10.f / static_cast<float>(Widget::kReferenceHeight) * canvasScale;
  const float laidOut = ringPx * unit;
  const float ring = sticks ? laidOut : smallRingPx * unit;
  Vec2 at[3];
  if (sticks) {
    const Vec2 stick = StickBasePosition(true) - centre;
    // A button's target is the square round its ring: its corners stay off the stick's ring, and
    // neighbours stand at least a diagonal apart, so no two squares meet.
    const float diagonal = ring * 1.4143f;
    const float reach = kStickRadius + 0.12f + diagonal / 2;
    // From as far right as the view's edge allows, round over the top.
    const float room = (halfW - 0.05f - ring / 2 - stick.x) / reach;
    const float first = std::max(45.f, std::acos(std::clamp(room, -1.f, 1.f)) * mathf::Rad2Deg);
    const float apart = 2 * std::asin(std::min(1.f, (diagonal + 0.05f) / (2 * reach))) * mathf::Rad2Deg;
    // For a left hand the aiming stick stands in the other corner: the arc is mirrored with it.
    const float side = feel_settings::SticksMirrored() ? -1.f : 1.f;
    for (int i = 0; i < 3; ++i) {
      const float a = (first + apart * static_cast<float>(i)) * mathf::Deg2Rad;
      at[i] = {side * (stick.x + reach * std::cos(a)), stick.y + reach * std::sin(a)};
    }
  } else {
    const float margin = ring * 0.28f, gap = ring * 0.22f;
    for (int i = 0; i < 3; ++i)
      at[i] = {halfW - margin - ring / 2, -halfH + margin + ring / 2 + static_cast<float>(2 - i) * (ring + gap)};
  }
  const float scale = ring / laidOut;
  for (int i = 0; i < 3; ++i) {
    if (!roots[i]) continue;
    if (roots[i]->LocalScale().x != scale) roots[i]->SetLocalScale({scale, scale, 1});
    auto* w = roots[i]->GetComponent<Widget>();
    w->anchor = {0.5f, 0.5f};
    // Never past an edge, whatever the shape.
    const Vec2 edge{halfW - ring / 2, halfH - ring / 2};
    const Vec2 p{std::clamp(at[i].x, -edge.x, edge.x), std::clamp(at[i].y, -edge.y, edge.y)};
    w->offset = p * (1 / canvasScale);  // an offset under the canvas is scaled by it
    // Over the aim stick's reach a thumb that lands on a charging button is the stick's.
    if (auto* b = roots[i]->GetComponentInChildren<Button>(true)) b->passesWhileIdle = sticks;
  }
}
