// A real round drawn by the window's renderer: blasts and score pop-ups that go off under the HUD
// (the health bar, the pause button) leave it as it was; they light the arena, not the interface.
#include <memory>
#include <string>
#include <vector>

#include "../support/GameFixture.h"
#include "content/RoundTemplates.h"
#include "platform/FrontEnd.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

class HudOverEffectsTest : public GameFixture {
 protected:
  void TearDown() override {
    engine.renderer = nullptr;
    front.reset();
    GameFixture::TearDown();
  }
  std::unique_ptr<FrontEnd> front;
};

TEST_F(HudOverEffectsTest, BlastsAndPopUpsDrawUnderTheHud) {
  FrontEndOptions o;
  o.headless = true;
  o.audio = false;
  o.width = 1280;
  o.height = 720;
  std::string error;
  front = CreateSdlFrontEnd(o, &error);
  ASSERT_TRUE(front) << error;
  auto* renderer = dynamic_cast<SdlRenderer*>(front->GetRenderer());
  ASSERT_NE(renderer, nullptr);
  LoadQuietRound();
  Steps(30);  // past the round's fade-in

  // Points on the HUD's opaque pieces: the health bar's middle and the pause sign's left bar (its
  // picture's x 36 to 56 of 128), drawn with nothing under them.
  const char* const pieces[] = {"HealthBar", "PauseButton"};
  std::vector<Vec2> at;
  for (const char* name : pieces) {
    SceneObject* piece = Find(name);
    ASSERT_NE(piece, nullptr) << name;
    Vec2 p = piece->Position().XY();
    if (std::string(name) == "PauseButton") p.x += (46.f / 128 - 0.5f) * piece->GetComponent<Image>()->BoundsSize().x;
    at.push_back(p);
  }
  auto read = [&] {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    renderer->Draw(scene());
    EXPECT_TRUE(renderer->ReadFrame(px, w, h));
    std::vector<uint32_t> out;
    for (Vec2 p : at) {
      const Vec2 s = PixelOf(p);
      out.push_back(px[static_cast<size_t>(h - 1 - static_cast<int>(s.y)) * w + static_cast<int>(s.x)]);
    }
    return out;
  };
  const std::vector<uint32_t> clear = read();

  // Blasts and a pop-up over each piece, each at its brightest, then drawn.
  for (Vec2 p : at) {
    for (const Template& t :
         {ExplosionTemplate(), ShipExplosionTemplate(), SuisideExplosionTemplate(), DamageTemplate()})
      scene().Instantiate(t, Vec3{p.x, p.y, 0}, 0.f);
    scene().Instantiate(PopUpTemplate(5), Vec3{p.x, p.y - 0.75f, 0}, 0.f);
  }
  Step();
  const std::vector<uint32_t> covered = read();
  for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(covered[i], clear[i]) << pieces[i];
}

}  // namespace
