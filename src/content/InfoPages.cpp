#include "content/InfoPages.h"

#include <iterator>
#include <string>
#include <vector>

#include "content/MenuWidgets.h"
#include "content/Style.h"
#include "content/Ui.h"
#include "menus/InfoPanelTransition.h"
#include "menus/StartSceneCanvas.h"

namespace {

using menu::Line;

constexpr float kArrowX = 553;  // the paging arrows: next on the right, back on the left
constexpr float kPageNumberY = -350;

// A picture of the game's own art on a page.
void Picture(Scene& scene, SceneObject* page, const std::string& name, const char* picture, Vec2 at, Vec2 size,
             float degrees = 0) {
  SceneObject* o = ui::Child(scene, page, name, at);
  o->SetLocalRotation(degrees);
  ui::AddImage(o, picture, size, Color::White(), 4);
}

// A name over a few lines of hint, centred at x from the height y down.
void Caption(Scene& scene, SceneObject* page, const std::string& name, float x, float y, const char* title,
             std::vector<const char*> lines, Color titleColor = style::kText) {
  Line(scene, page, name + "Title", {x, y}, title, style::kBodyPx, titleColor);
  float at = y - 56;
  for (size_t i = 0; i < lines.size(); ++i, at -= 40)
    Line(scene, page, name + "Line" + std::to_string(i + 1), {x, at}, lines[i], style::kCaptionPx, style::kTextSoft);
}

void ControlsPage(Scene& scene, SceneObject* page) {
  constexpr float kX = 240;
  Picture(scene, page, "InfoPointerPicture", "scheme_pointer", {-kX, 180}, {330, 220});
  Caption(scene, page, "InfoPointer", -kX, 30, "Pointer", {"the ship flies to the pointer", "hold down to move and fire"});
  Picture(scene, page, "InfoSticksPicture", "scheme_sticks", {kX, 180}, {330, 220});
  Caption(scene, page, "InfoSticks", kX, 30, "Sticks", {"left thumb moves the ship", "right thumb aims and fires"});
  Caption(scene, page, "InfoKeyboard", 0, -120, "Keyboard (endless rounds)",
          {"Space switches to it: arrows or WASD move,", "the pointer aims, its button fires"}, style::kAccent);
  Line(scene, page, "InfoControlsHint", {0, -280}, "Choose pointer or sticks in Options", style::kCaptionPx,
       style::kTextSoft);
}

void EnemiesPage(Scene& scene, SceneObject* page) {
  struct Enemy {
    const char* name;
    const char* picture;
    const char* title;
    const char* line1;
    const char* line2;
    const char* hits;
  };
  const Enemy enemies[] = {
      {"InfoRunning", "enemy_running", "Runner", "chases you", "and rams you", "one hit"},
      {"InfoShooting", "enemy_shooting", "Shooter", "keeps away", "and fires", "two hits"},
      {"InfoFiring", "enemy_firing", "Burner", "sprays flame", "up close", "ten hits"},
      {"InfoSuicide", "enemy_suicide", "Bomber", "crawls up", "and explodes", "one hit"},
  };
  constexpr float kPitch = 235;
  for (int i = 0; i < 4; ++i) {
    const Enemy& e = enemies[i];
    const float x = kPitch * (static_cast<float>(i) - 1.5f);
    Picture(scene, page, std::string(e.name) + "Picture", e.picture, {x, 170}, {170, 170}, 90);
    Caption(scene, page, e.name, x, 30, e.title, {e.line1, e.line2, e.hits});
  }
  Picture(scene, page, "InfoMedkitPicture", "medkit", {-300, -190}, {110, 110});
  Line(scene, page, "InfoMedkitText", {-220, -190}, "Medkits heal 40 health: fly over them", style::kCaptionPx + 4,
       style::kText, TextAlign::Left);
  Line(scene, page, "InfoEnemiesHint", {0, -270}, "Shots fly at the nearest enemy on their own", style::kCaptionPx,
       style::kTextSoft);
}

void PowerUpsPage(Scene& scene, SceneObject* page) {
  struct Power {
    const char* name;
    const char* icon;
    const char* title;
    const char* line1;
    const char* line2;
  };
  const Power powers[] = {
      {"InfoShield", "icon_shield", "Shield", "nothing hurts you", "for 5 seconds"},
      {"InfoRockets", "icon_rockets", "Rockets", "one homing rocket", "for every enemy"},
      {"InfoFreeze", "icon_freeze", "Freeze", "enemies stand still", "for 8 seconds"},
  };
  constexpr float kPitch = 320;
  for (int i = 0; i < 3; ++i) {
    const Power& p = powers[i];
    const float x = kPitch * static_cast<float>(i - 1);
    Picture(scene, page, std::string(p.name) + "Ring", "gauge_ring", {x, 150}, {190, 190});
    Picture(scene, page, std::string(p.name) + "Picture", p.icon, {x, 150}, {110, 110});
    Caption(scene, page, p.name, x, 10, p.title, {p.line1, p.line2});
  }
  Line(scene, page, "InfoGaugesText", {0, -190}, "Each ring fills as the round goes on;", style::kCaptionPx + 4);
  Line(scene, page, "InfoGaugesText2", {0, -236}, "tap it when it is full", style::kCaptionPx + 4);
}

void ModesPage(Scene& scene, SceneObject* page) {
  constexpr float kPitch = 300;
  Picture(scene, page, "InfoCareerPicture", "cursor2", {-kPitch, 150}, {170, 170}, 90);
  Caption(scene, page, "InfoCareer", -kPitch, 20, "Career",
          {"kill the target", "3 more each level", "wins pay money"});
  Picture(scene, page, "InfoEndlessPicture", "enemy_running", {0, 150}, {170, 170}, 90);
  Caption(scene, page, "InfoEndless", 0, 20, "Endless",
          {"pick a difficulty", "ever faster foes", "beat your best"});
  Picture(scene, page, "InfoShopPicture", "icon_shop", {kPitch, 150}, {150, 150});
  Caption(scene, page, "InfoShop", kPitch, 20, "Shop",
          {"ten ships to buy", "fire rate and", "health upgrades"});
  Line(scene, page, "InfoMoneyText", {0, -200}, "Every kill pays money; spend it in the shop", style::kCaptionPx + 4,
       style::kMoney);
}

}  // namespace

SceneObject* BuildInfoPages(Scene& scene, SceneObject* panelCanvas, StartSceneCanvas* start) {
  // The screen itself holds only the veil and the catcher: each page brings its own face.
  SceneObject* info = ui::Anchored(scene, panelCanvas, "InfoPanel", ui::kCenter, {0, 0});
  ui::AddImage(ui::Child(scene, info, "InfoPanel Dim"), "white", ui::kCoverPx, style::kDim, 0);
  menu::ClickBlocker(scene, info, style::kPanelPx);

  auto* transition = scene.CreateObject("InfoPanelManager")->AddComponent<InfoPanelTransition>();
  using Fill = void (*)(Scene&, SceneObject*);
  struct PageLook {
    const char* title;
    Fill fill;
  };
  const PageLook looks[4] = {
      {"Controls", ControlsPage}, {"Enemies", EnemiesPage}, {"Power-ups", PowerUpsPage}, {"Career, Endless, Shop", ModesPage}};
  using Slide = void (InfoPanelTransition::*)();
  const Slide nexts[3] = {&InfoPanelTransition::InfoPanel1NextButton, &InfoPanelTransition::InfoPanel2NextButton,
                          &InfoPanelTransition::InfoPanel3NextButton};
  const Slide backs[3] = {&InfoPanelTransition::InfoPanel2BackButton, &InfoPanelTransition::InfoPanel3BackButton,
                          &InfoPanelTransition::InfoPanel4BackButton};
  SceneObject* pages[4];
  for (int k = 1; k <= 4; ++k) {
    const std::string name = "InfoPanel" + std::to_string(k);
    // Laid out with page 1 on screen.
    SceneObject* page = scene.CreateObject(name, info);
    page->SetLocalPosition({InfoPanelTransition::kPageSpacing * static_cast<float>(k - 1), 0, 0});
    ui::PanelFace(scene, page, style::kPanelPx, looks[k - 1].title);
    looks[k - 1].fill(scene, page);
    Line(scene, page, name + "Number", {0, kPageNumberY}, std::to_string(k) + " / 4", style::kCaptionPx,
         style::kTextSoft);
    if (k < 4)
      transition->ButtonsArray.push_back(
          menu::PageArrow(scene, page, name + "NextButton", {kArrowX, 0}, true, Bound(transition, nexts[k - 1]))
              ->GetComponent<Button>());
    if (k > 1)
      transition->ButtonsArray.push_back(
          menu::PageArrow(scene, page, name + "BackButton", {-kArrowX, 0}, false, Bound(transition, backs[k - 2]))
              ->GetComponent<Button>());
    pages[k - 1] = page;
  }
  transition->infoPanel1 = pages[0];
  transition->infoPanel2 = pages[1];
  transition->infoPanel3 = pages[2];
  transition->infoPanel4 = pages[3];
  // The close button stays put over the pages as they slide.
  menu::BackButton(scene, info, "InfoBackButton", Bound(start, &StartSceneCanvas::BackButton));
  info->SetActive(false);
  return info;
}

SceneObject* BuildAboutPanel(Scene& scene, SceneObject* panelCanvas, StartSceneCanvas* start) {
  SceneObject* about = menu::Panel(scene, panelCanvas, "MyInfoPanel", "About");
  Line(scene, about, "MyInfoText", {0, 250}, "ARENA, a top-down arena shooter by Snowrake Studio", style::kBodyPx);
  Line(scene, about, "MyInfoArt", {0, 190}, "Every picture is drawn and every sound made by the game's own code",
       style::kCaptionPx, style::kTextSoft);
  Line(scene, about, "MyInfoBuiltWith", {0, 110}, "Built with", style::kBodyPx, style::kAccent);
  struct Credit {
    const char* what;
    const char* licence;
  };
  const Credit credits[] = {
      {"SDL2, SDL2_mixer, SDL2_ttf, SDL2_image", "zlib licence"},
      {"FreeType (through SDL2_ttf)", "FreeType licence"},
      {"HarfBuzz (through SDL2_ttf)", "MIT licence"},
      {"libpng and zlib (through SDL2_image)", "libpng and zlib licences"},
      {"DejaVu Sans fonts", "Bitstream Vera licence, free to share"},
  };
  constexpr float kLeft = -560, kRight = 560;
  float y = 40;
  for (size_t i = 0; i < std::size(credits); ++i, y -= 58) {
    const std::string n = std::to_string(i + 1);
    Line(scene, about, "MyInfoLibrary" + n, {kLeft, y}, credits[i].what, style::kCaptionPx + 4, style::kText,
         TextAlign::Left);
    Line(scene, about, "MyInfoLicence" + n, {kRight, y}, credits[i].licence, style::kCaptionPx + 4,
         style::kTextSoft, TextAlign::Right);
  }
  Line(scene, about, "MyInfoTests", {0, -270}, "GoogleTest and Google Benchmark build only its tests, not the game",
       style::kCaptionPx, style::kTextSoft);
  menu::BackButton(scene, about, "MyInfoBackButton", Bound(start, &StartSceneCanvas::BackButton));
  return about;
}
