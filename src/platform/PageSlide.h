// A slide of a screen's pages: the step runs once a frame as a Tween's does, every page button is
// non-interactable through each frame of the slide, and they are interactable again in the frame
// it ends, so slides never overlap and a press during one does nothing.
#pragma once
#include <vector>

#include "platform/Handle.h"
#include "platform/Render.h"
#include "platform/Sequence.h"

// The buttons are kept in handles: the slide outlives the frame it starts in.
template <class Step>
Sequence PageSlide(float seconds, std::vector<Handle<Button>> buttons, Step step) {
  auto setAll = [buttons](bool interactable) {
    for (Button* b : buttons)
      if (b) b->interactable = interactable;
  };
  co_await Tween(seconds, [&](float t) {
    step(t);
    setAll(false);
  });
  setAll(true);
}
