/*
 * Builds two of the start menu's screens as trees of scene objects: the paged information screen
 * and the about panel. One function per page composes pictures, captions and lines from the small
 * helpers, and BuildInfoPages runs those functions from a table. It then gives the pages and their
 * arrows to the InfoPanelTransition, whose methods the arrows call. Object names matter here: the
 * controls page looks up by name what Caption and Picture have just made. The close button of
 * either screen calls StartSceneCanvas::BackButton, so the caller passes in the canvas script
 * along with the parent.
 */
#include "content/InfoPages.h"

#include <iterator>
#include <string>
#include <vector>

#include "content/EnemyTemplates.h"
#include "content/MenuWidgets.h"
#include "content/Style.h"
#include "content/Ui.h"
#include "menus/InfoPanelTransition.h"
#include "menus/StartSceneCanvas.h"
#include "menus/SticksCaption.h"
#include "platform/Version.h"

namespace {

using menu::Line;

constexpr float kArrowX = 553;  // the paging arrows: next on the right, back on the left
constexpr float kPageNumberY = -350;

// A picture of the game's own art on a page.
void Picture(Scene& scene, SceneObject* page, const std::string& name, const char* picture, Vec2 at, Vec2 size,
             float degrees = 0, Color tint = Color::White()) {
  // Order 4 keeps pictures under the button faces (5) and the text (6), so a caption or an arrow
  // that overlaps a picture stays readable.
  SceneObject* o = ui::Child(scene, page, name, at);
  o->SetLocalRotation(degrees);
  ui::AddImage(o, picture, size, tint, 4);
}

// A name over a few lines of hint, centred at x from the height y down.
void Caption(Scene& scene, SceneObject* page, const std::string& name, float x, float y, const char* title,
             std::vector<const char*> lines, Color titleColor = style::kText) {
  // The children are called name + "Title", then name + "Line1", "Line2" and so on, counted from
  // 1. ControlsPage finds its lines by these names, so the scheme cannot change here alone.
  Line(scene, page, name + "Title", {x, y}, title, style::kBodyPx, titleColor);
  // The first line stands 56 below the title and each further one 40 lower: with y = 30 and three
  // lines they land at -26, -66 and -106.
  for (size_t i = 0; i < lines.size(); ++i)
    Line(scene, page, name + "Line" + std::to_string(i + 1), {x, y - 56 - 40.f * static_cast<float>(i)}, lines[i],
         style::kCaptionPx, style::kTextSoft);
}

// Two control schemes stand side by side at 240 left and right of the centre, with the keyboard's
// caption below them in the middle. The texts for the sticks come from SticksCaption instead of
// being written here, so that component and the page share one wording.
void ControlsPage(Scene& scene, SceneObject* page) {
  constexpr float kX = 240;
  Picture(scene, page, "InfoPointerPicture", "scheme_pointer", {-kX, 180}, {330, 220});
  Caption(scene, page, "InfoPointer", -kX, 30, "Pointer",
          {"the ship flies to the pointer", "hold down to move and fire"});
  Picture(scene, page, "InfoSticksPicture", "scheme_sticks", {kX, 180}, {330, 220});
  // Caption takes plain character pointers, and these two strings own the characters, so they have
  // to live until it returns. Line takes its text as a string, so nothing here points into them
  // afterwards.
  const std::string move = SticksCaption::MoveLine(false), aim = SticksCaption::AimLine(false);
  Caption(scene, page, "InfoSticks", kX, 30, "Sticks", {move.c_str(), aim.c_str()});
  // The component gets the two labels and the picture it works on. They are fetched by the names
  // built above, "InfoSticks" plus Caption's "Line1" and "Line2", and the results are used
  // unchecked: rename one side and the other must follow.
  auto* hand = page->AddComponent<SticksCaption>();
  hand->moveLine = page->FindChild("InfoSticksLine1")->GetComponent<TextLabel>();
  hand->aimLine = page->FindChild("InfoSticksLine2")->GetComponent<TextLabel>();
  hand->picture = page->FindChild("InfoSticksPicture");
  Caption(scene, page, "InfoKeyboard", 0, -120, "Keyboard (endless rounds)",
          {"Space switches to it: arrows or WASD move,", "the pointer aims, its button fires"}, style::kAccent);
  Line(scene, page, "InfoControlsHint", {0, -280}, "Choose pointer or sticks in Options", style::kCaptionPx,
       style::kTextSoft);
}

// A row of columns across a page, each a picture of the game's art (on a gauge ring when asked)
// over its name and a few lines.
struct Column {
  // Prefix for the objects of this column: "Ring" and "Picture" are added in Columns, "Title" and
  // "Line1" onwards in Caption. It has to differ between the columns of a page for lookups by name
  // to stay unambiguous.
  const char* name;
  const char* picture;
  float degrees;  // turned ships and enemies are drawn facing +x: 90 shows them nose up
  const char* title;
  std::vector<const char*> lines;
  Color tint = Color::White();  // enemies show in the colour they have in play
};

// Spreads the columns evenly about the page's centre, whatever their number, and hangs each
// caption at a fixed distance under its picture. `pitch` is the distance between neighbouring
// centres, so it must leave room for the widest caption.
void Columns(Scene& scene, SceneObject* page, const std::vector<Column>& columns, float pitch, float pictureY,
             Vec2 pictureSize, bool onRing = false) {
  // The index that falls on x = 0, a half when the count is even. Four columns at pitch 235 give
  // 1.5 and so -352.5, -117.5, 117.5 and 352.5; three at pitch 320 give 1 and so -320, 0 and 320.
  const float middle = static_cast<float>(columns.size() - 1) / 2;
  for (size_t i = 0; i < columns.size(); ++i) {
    const Column& c = columns[i];
    const float x = pitch * (static_cast<float>(i) - middle);
    // The ring and the icon both get order 4 from Picture, so their order does not separate them;
    // the ring is created first.
    if (onRing) Picture(scene, page, std::string(c.name) + "Ring", "gauge_ring", {x, pictureY}, {190, 190});
    Picture(scene, page, std::string(c.name) + "Picture", c.picture, {x, pictureY}, pictureSize, c.degrees, c.tint);
    // Measured from the picture's centre: pictures at 170 put the title at 30, which is 55 below
    // the lower edge of a picture 170 high.
    Caption(scene, page, c.name, x, pictureY - 140, c.title, c.lines);
  }
}

// The tints come from enemy_rest, the same constants the enemy templates use, so a recoloured
// enemy changes here too. The hit counts and the medkit's 40 health are plain text and have to be
// edited by hand when the rules change.
void EnemiesPage(Scene& scene, SceneObject* page) {
  // clang-format off
  Columns(scene, page,
          {{"InfoRunning", "enemy_running", 90, "Runner", {"chases you", "and rams you", "one hit"}, enemy_rest::kRunning},
           {"InfoShooting", "enemy_shooting", 90, "Shooter", {"keeps away", "and fires", "two hits"},
            enemy_rest::kShooting},
           {"InfoFiring", "enemy_firing", 90, "Burner", {"sprays flame", "up close", "ten hits"}, enemy_rest::kFiring},
           {"InfoSuicide", "enemy_suicide", 90, "Bomber", {"crawls up", "and explodes", "one hit"},
            enemy_rest::kSuiside}},
          235, 170, {170, 170});
  // clang-format on
  Picture(scene, page, "InfoMedkitPicture", "medkit", {-300, -190}, {110, 110});
  // The text is aligned left and starts at -220, just right of the medkit, whose edge is at -300 +
  // 55 = -245.
  Line(scene, page, "InfoMedkitText", {-220, -190}, "Medkits heal 40 health: fly over them", style::kCaptionPx + 4,
       style::kText, TextAlign::Left);
  Line(scene, page, "InfoEnemiesHint", {0, -270}, "Your shots seek out the enemies on their own", style::kCaptionPx,
       style::kTextSoft);
}

// The icons are 110 wide to sit inside the 190 gauge rings. The durations in the captions are
// fixed text, not read from the power-ups.
void PowerUpsPage(Scene& scene, SceneObject* page) {
  Columns(scene, page,
          {{"InfoShield", "icon_shield", 0, "Shield", {"nothing hurts you", "for 5 seconds"}},
           {"InfoRockets", "icon_rockets", 0, "Rockets", {"one homing rocket", "for every enemy"}},
           {"InfoFreeze", "icon_freeze", 0, "Freeze", {"enemies stand still", "for 8 seconds"}}},
          320, 150, {110, 110}, true);
  Line(scene, page, "InfoGaugesText", {0, -190}, "Each ring fills as the round goes on;", style::kCaptionPx + 4);
  Line(scene, page, "InfoGaugesText2", {0, -236}, "tap it when it is full", style::kCaptionPx + 4);
}

// The ship and the enemy are turned by 90 to point up, while the shop icon is already upright and
// stays at 0.
void ModesPage(Scene& scene, SceneObject* page) {
  Columns(scene, page,
          {{"InfoCareer", "cursor2", 90, "Career", {"kill the target", "3 more each level", "wins pay money"}},
           {"InfoEndless", "enemy_running", 90, "Endless", {"pick a difficulty", "ever faster foes", "beat your best"}},
           {"InfoShop", "icon_shop", 0, "Shop", {"ten ships to buy", "fire rate and", "health upgrades"}}},
          300, 150, {160, 160});
  Line(scene, page, "InfoMoneyText", {0, -200}, "Every kill pays money; spend it in the shop", style::kCaptionPx + 4,
       style::kMoney);
}

}  // namespace

SceneObject* BuildInfoPages(Scene& scene, SceneObject* panelCanvas, StartSceneCanvas* start) {
  // The screen itself holds only the veil and the catcher: each page brings its own face.
  SceneObject* info = ui::Anchored(scene, panelCanvas, "InfoPanel", ui::kCenter, {0, 0});
  // The veil and the blocker hang on the screen itself and not on a page, so one of each serves
  // all four pages.
  ui::AddImage(ui::Child(scene, info, "InfoPanel Dim"), "white", ui::kCoverPx, style::kDim, 0);
  menu::ClickBlocker(scene, info, style::kPanelPx);

  // The transition gets an object of its own outside InfoPanel, which is switched off at the end
  // of this function.
  auto* transition = scene.CreateObject("InfoPanelManager")->AddComponent<InfoPanelTransition>();
  using Fill = void (*)(Scene&, SceneObject*);
  struct PageLook {
    const char* title;
    Fill fill;
  };
  // Page k takes entry k - 1. A new page also needs an entry in the handler tables, a place in
  // `pages`, the loop's limit, the " / 4" text and a field in the transition.
  const PageLook looks[4] = {{"Controls", ControlsPage},
                             {"Enemies", EnemiesPage},
                             {"Power-ups", PowerUpsPage},
                             {"Career, Endless, Shop", ModesPage}};
  using Slide = void (InfoPanelTransition::*)();
  // Page k uses nexts[k - 1] and backs[k - 2]: page 2 goes on with InfoPanel2NextButton and back
  // with InfoPanel2BackButton. The first page has no back arrow and the last no next arrow, hence
  // three entries each.
  const Slide nexts[3] = {&InfoPanelTransition::InfoPanel1NextButton, &InfoPanelTransition::InfoPanel2NextButton,
                          &InfoPanelTransition::InfoPanel3NextButton};
  const Slide backs[3] = {&InfoPanelTransition::InfoPanel2BackButton, &InfoPanelTransition::InfoPanel3BackButton,
                          &InfoPanelTransition::InfoPanel4BackButton};
  SceneObject* pages[4];
  for (int k = 1; k <= 4; ++k) {
    const std::string name = "InfoPanel" + std::to_string(k);
    // Laid out with page 1 on screen.
    SceneObject* page = scene.CreateObject(name, info);
    // Page k starts k - 1 spacings to the right, so page 3 waits two spacings away.
    page->SetLocalPosition({InfoPanelTransition::kPageSpacing * static_cast<float>(k - 1), 0, 0});
    ui::PanelFace(scene, page, style::kPanelPx, looks[k - 1].title);
    looks[k - 1].fill(scene, page);
    Line(scene, page, name + "Number", {0, kPageNumberY}, std::to_string(k) + " / 4", style::kCaptionPx,
         style::kTextSoft);
    // The arrows enter ButtonsArray page by page, next before back: next 1, next 2, back 2, next
    // 3, back 3, back 4.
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
  Line(scene, about, "MyInfoArt", {0, 190}, "Every picture and every sound is made by the game itself",
       style::kCaptionPx, style::kTextSoft);
  Line(scene, about, "MyInfoBuiltWith", {0, 110}, "Made with these free libraries", style::kBodyPx, style::kAccent);
  // One row of the list: the library on the left and its licence on the right.
  struct Credit {
    const char* what;
    const char* licence;
  };
  // What this build links: a page has no pictures to write and lays its text out without shaping.
  const Credit credits[] = {
#ifdef __EMSCRIPTEN__
      {"SDL2, SDL2_mixer, SDL2_ttf", "zlib licence"},
      {"FreeType (through SDL2_ttf)", "FreeType licence"},
#else
      {"SDL2, SDL2_mixer, SDL2_ttf, SDL2_image", "zlib licence"},
      {"FreeType (through SDL2_ttf)", "FreeType licence"},
      {"HarfBuzz (through SDL2_ttf)", "MIT licence"},
      {"libpng and zlib (through SDL2_image)", "libpng and zlib licences"},
#endif
      {"DejaVu Sans fonts", "Bitstream Vera licence, free to share"},
  };
  // The two texts of a row are anchored at opposite edges and grow towards each other, so a long
  // name and a long licence have to share these 1120 pixels.
  constexpr float kLeft = -560, kRight = 560;
  for (size_t i = 0; i < std::size(credits); ++i) {
    const std::string n = std::to_string(i + 1);
    // The rows stand centred on the same middle line whatever their number.
    constexpr float kMiddle = -76, kPitch = 58;
    // Five rows stand at 40, -18, -76, -134 and -192, three at -18, -76 and -134. More rows spread
    // both ways, towards the heading at 110 and the thanks at -270.
    const float y = kMiddle + kPitch * (static_cast<float>(std::size(credits) - 1) / 2 - static_cast<float>(i));
    Line(scene, about, "MyInfoLibrary" + n, {kLeft, y}, credits[i].what, style::kCaptionPx + 4, style::kText,
         TextAlign::Left);
    Line(scene, about, "MyInfoLicence" + n, {kRight, y}, credits[i].licence, style::kCaptionPx + 4, style::kTextSoft,
         TextAlign::Right);
  }
  Line(scene, about, "MyInfoThanks", {0, -270}, "Thank you for playing!", style::kCaptionPx + 4, style::kAccent);
  Line(scene, about, "MyInfoVersion", {0, -320}, std::string("Version ") + kArenaVersion, style::kCaptionPx,
       style::kTextSoft);
  menu::BackButton(scene, about, "MyInfoBackButton", Bound(start, &StartSceneCanvas::BackButton));
  return about;
}
