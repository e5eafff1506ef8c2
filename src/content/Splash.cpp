// The splash, the program's first scene: the studio's card over the loading screen (the game's
// name and its ship, which a tap flips), the black cover for the fade to the menu.
#include "content/Backdrop.h"
#include "content/MenuWidgets.h"
#include "content/Scenes.h"
#include "content/Sprites.h"
#include "content/Style.h"
#include "content/Ui.h"
#include "menus/CompanyNameScript.h"
#include "menus/FirstLoadingShooter.h"
#include "platform/Engine.h"

namespace {

// The card is drawn 10 units high and wider than any landscape window, so it covers it all.
constexpr Vec2 kCardSize{10.f * 1456 / 576, 10};
constexpr float kShipSize = 1.7f;

void BuildSplash(Scene& scene) {
  BuildBackdrop(scene, "SplashBackground");

  // The loading screen, seen once the card has faded.
  SceneObject* canvas = ui::Canvas(scene, "SplashCanvas", menu::kMenuLayer);
  SceneObject* title = ui::Anchored(scene, canvas, "SplashTitle", ui::kCenter, {0, 250});
  ui::AddText(title, "ARENA", style::kTitlePx, style::kAccent, TextAlign::Center, 6)->bold = true;
  SceneObject* words = ui::Anchored(scene, canvas, "SplashWords", ui::kCenter, {0, -230});
  menu::Line(scene, words, "LoadingText", {0, 0}, "Loading", style::kHeadingPx, style::kText);
  menu::Line(scene, words, "ReloadHint", {0, -80}, "tap to flip the ship while the game loads", style::kCaptionPx,
             style::kTextSoft);

  // The ship rests where the reload puts its picture back; a press flips a copy of it down.
  SceneObject* shooter = scene.CreateObject("FirstLoadingShooter");
  shooter->SetPosition(FirstLoadingShooter::kRestPosition);
  shooter->SetLocalScale({FirstLoadingShooter::kRestScale, FirstLoadingShooter::kRestScale, 1});
  shooter->SetRotation(90);
  AddSprite(*shooter, "cursor1", {kShipSize, kShipSize}, 40);
  SceneObject* reload = scene.CreateObject("ReloadingPicture");
  reload->SetPosition(FirstLoadingShooter::kRestPosition);
  reload->SetLocalScale({FirstLoadingShooter::kRestScale, FirstLoadingShooter::kRestScale, 0});
  reload->SetRotation(90);
  Color ghost = style::kAccent;
  ghost.a = 0;
  auto* loader = shooter->AddComponent<FirstLoadingShooter>();
  loader->reloadingPicture = reload;
  loader->reloadingPictureSprite = AddSprite(*reload, "cursor1", {kShipSize, kShipSize}, 41, ghost);

  // The studio's card over the loading screen, the black cover over everything.
  SceneObject* card = scene.CreateObject("CompanyCard");
  card->AddComponent<Widget>()->layer = menu::kFadeLayer - 2;
  SpriteRenderer* cardSprite = AddSprite(*card, "splash", kCardSize, 100000);
  SpriteRenderer* black = menu::FadePicture(scene);

  auto* company = scene.CreateObject("CompanyName")->AddComponent<CompanyNameScript>();
  company->bluePicture = cardSprite;
  company->blackPicture = black;
}

}  // namespace

void RegisterSplash(Engine& engine) { engine.RegisterScene("Splash", BuildSplash); }
