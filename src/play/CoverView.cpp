#include "play/CoverView.h"

#include "platform/Camera.h"

void CoverView::Fit() {
  const float margin = 1;  // a world unit to spare on each side
  float w = Camera::ViewWidth() + 2 * margin, h = Camera::ViewHeight() + 2 * margin;
  if (w * 9 < h * 16) w = h * 16 / 9;
  else h = w * 9 / 16;
  sprite->size = {w, h};
}
