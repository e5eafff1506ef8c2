// A page slide holds its buttons off while it runs and gives them back in the frame it ends; a
// button destroyed on the way is left alone from then on, and so is whatever is made after it.
#include "engine_fixture.h"
#include "platform/PageSlide.h"
#include "platform/SceneObject.h"

namespace {

class Slider : public Behaviour {};

TEST_F(EngineTest, APageSlideLeavesAloneAButtonDestroyedOnTheWay) {
  auto* kept = scene().CreateObject("Kept")->AddComponent<Button>();
  SceneObject* doomed = scene().CreateObject("Doomed");
  auto* gone = doomed->AddComponent<Button>();
  auto* slider = scene().CreateObject("Slider")->AddComponent<Slider>();
  Frames(1);
  slider->StartSequence(PageSlide(0.2f, {kept, gone}, [](float) {}));  // about ten 0.02 s frames
  EXPECT_FALSE(kept->interactable);
  EXPECT_FALSE(gone->interactable);
  Frames(2);
  Destroy(doomed);
  Frames(1);  // freed at the end of this frame
  // Made after the destroyed button, in what may be its place: nothing holds it off.
  std::vector<Button*> later;
  for (int i = 0; i < 4; ++i) later.push_back(scene().CreateObject("Later")->AddComponent<Button>());
  for (int frame = 0; frame < 5; ++frame) {
    Frames(1);
    EXPECT_FALSE(kept->interactable) << frame;
    for (Button* b : later) EXPECT_TRUE(b->interactable) << frame;
  }
  Frames(5);
  EXPECT_TRUE(kept->interactable);
}

}  // namespace
