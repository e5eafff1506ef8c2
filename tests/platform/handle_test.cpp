// Handles kept across frames: they find their object until it is freed, then miss, even when a new
// object takes the freed place; a press held on a button that goes away clicks nothing.
#include "platform/Handle.h"

#include <string>

#include "engine_fixture.h"
#include "platform/Camera.h"
#include "platform/Render.h"

namespace {

// One way for an object to go away. `name` becomes the last part of the test's name, and `go` only
// asks for the removal, which takes effect in a later frame.
struct Going {
  const char* name;
  void (*go)(Engine& engine, SceneObject* target);
  int framesStillFound;  // frames run after `go` in which the handle still finds it
};

class HandleGoing : public EngineTest, public ::testing::WithParamInterface<Going> {};

TEST_P(HandleGoing, FindsItsObjectUntilItIsFreedThenMisses) {
  engine.RegisterScene("Next", [](Scene& s) { s.CreateObject("fresh"); });
  SceneObject* target = scene().CreateObject("target");
  auto* sprite = target->AddComponent<SpriteRenderer>();
  // Both handles are taken before the removal, one to the object and one to its component, since
  // each must miss on its own.
  const ObjectHandle object = target;
  const Handle<SpriteRenderer> part = sprite;
  Frames(1);

  GetParam().go(engine, target);
  EXPECT_EQ(object.Get(), target);  // still this frame's
  // With 0.02 s frames, the 0.05 s delay leaves the object alive at 0.02 and 0.04, so two frames
  // still find it, and the third, at 0.06, frees it. The other cases expect zero such frames.
  for (int i = 0; i < GetParam().framesStillFound; ++i) {
    Frames(1);
    EXPECT_EQ(object.Get(), target) << "frame " << i;
    EXPECT_EQ(part.Get(), sprite) << "frame " << i;
  }
  Frames(1);
  EXPECT_EQ(object.Get(), nullptr);
  EXPECT_EQ(part.Get(), nullptr);
  EXPECT_FALSE(object);

  // A new object may take the freed place; the old handles do not find it.
  SceneObject* reuser = scene().CreateObject("reuser");
  reuser->AddComponent<SpriteRenderer>();
  EXPECT_EQ(object.Get(), nullptr);
  EXPECT_EQ(part.Get(), nullptr);
  // A handle made from the new object works, so the misses above belong to the old handles and not
  // to the place.
  EXPECT_EQ(ObjectHandle(reuser).Get(), reuser);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HandleGoing,
    ::testing::Values(Going{"destroyed", [](Engine&, SceneObject* o) { Destroy(o); }, 0},
                      Going{"destroyed_after_a_delay", [](Engine&, SceneObject* o) { Destroy(o, 0.05f); }, 2},
                      Going{"scene_loaded", [](Engine& e, SceneObject*) { e.RequestLoad("Next"); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, FreedSlotTakenByANewObjectIsNotFoundThroughTheOldHandle) {
  SceneObject* first = scene().CreateObject("first");
  first->AddComponent<SpriteRenderer>();
  const ObjectHandle object = first;
  const Handle<SpriteRenderer> part = first->GetComponent<SpriteRenderer>();
  // Read while the object is still alive, for the comparison after it has been freed.
  const uint32_t slot = first->Slot();
  Destroy(first);
  Frames(1);
  SceneObject* next = scene().CreateObject("next");
  next->AddComponent<SpriteRenderer>();
  ASSERT_EQ(next->Slot(), slot);  // the place is reused
  EXPECT_EQ(object.Get(), nullptr);
  EXPECT_EQ(part.Get(), nullptr);
}

TEST_F(EngineTest, KeptObjectAndDeactivatedObjectAreStillFound) {
  engine.RegisterScene("Next", [](Scene&) {});
  SceneObject* kept = scene().CreateObject("kept");
  DontDestroyOnLoad(kept);
  // A child of the kept object, so it outlives the scene load through its parent. It is inactive
  // too, and a handle must still find it.
  SceneObject* hidden = scene().CreateObject("hidden", kept);
  hidden->SetActive(false);
  const ObjectHandle keptHandle = kept, hiddenHandle = hidden;
  engine.RequestLoad("Next");
  Frames(2);
  EXPECT_EQ(keptHandle.Get(), kept);
  EXPECT_EQ(hiddenHandle.Get(), hidden);
}

TEST_F(EngineTest, UsingAMissedHandleStopsWithAMessage) {
  SceneObject* o = scene().CreateObject("o");
  auto* sprite = o->AddComponent<SpriteRenderer>();
  const Handle<SpriteRenderer> part = sprite;
  const Handle<SpriteRenderer> unset;
  Destroy(o);
  Frames(1);
  // The statement runs in a child process that is expected to die with this message, so the test
  // itself goes on. A handle that was never set gives a different message from one whose object is
  // gone.
  EXPECT_DEATH(part->color.a = 0, "used an object that is gone through a kept reference");
  EXPECT_DEATH(unset->color.a = 0, "used an object that was never set");
}

TEST_F(EngineTest, PressHeldOnAButtonThatGoesAwayClicksNothingOnRelease) {
  int clicks = 0;
  // Builds the same button at each call, so the second one lies under the pointer just as the
  // first did. Both add to the one `clicks` counter, so a click on either would show.
  auto make = [this, &clicks] {
    SceneObject* o = scene().CreateObject("Button");
    o->AddComponent<Widget>();
    o->AddComponent<Image>()->size = {4, 2};
    o->AddComponent<Button>()->Bind({"Menu", "Go", [&clicks] { ++clicks; }});
    return o;
  };
  SceneObject* first = make();
  Frames(1);
  InputState& in = Input::State();
  in.pointer = {Screen::width / 2.f, Screen::height / 2.f};
  in.pointerPressed = in.pointerHeld = true;
  Frames(1);
  // The press lasts one frame while the hold goes on, so the first button is destroyed with the
  // pointer still down on it.
  in.pointerPressed = false;
  const uint32_t slot = first->Slot();
  Destroy(first);
  Frames(1);
  SceneObject* second = make();  // in the same place on screen and in the scene
  ASSERT_EQ(second->Slot(), slot);
  Frames(1);
  in.pointerHeld = false;
  // The release comes over the second button, which never saw the press, so neither button may
  // count a click.
  in.pointerReleased = true;
  Frames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(second->GetComponent<Button>()->pressed);
}

}  // namespace
