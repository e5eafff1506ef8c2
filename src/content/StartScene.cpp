// The start menu: the saved progress, the music, the menu buttons and their panels (statistics,
// information, about, shop, options, endless difficulty), the level and money lines, the fade
// picture and the decorative sparks.
#include "content/MenuWidgets.h"
#include "content/Scenes.h"
#include "content/ShopPages.h"
#include "content/Ui.h"
#include "menus/MusicScript.h"
#include "menus/OptionsScript.h"
#include "menus/StartSceneCanvas.h"
#include "menus/StatsPanel.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "round/MoneyScript.h"
#include "state/SavingScript.h"

namespace {

// A spark that flashes for its half second: a soft dot and a small burst.
Template SparkTemplate(const char* name, Color color, float size) {
  return {name, [color, size](SceneObject& o) {
            auto* s = o.AddComponent<SpriteRenderer>();
            s->picture = Pictures::Find("spark");
            s->size = {size, size};
            s->color = color;
            s->order = -50;
            auto* burst = o.AddComponent<ParticleEffect>();
            burst->picture = Pictures::Find("spark");
            burst->startColor = color;
            burst->endColor = {color.r, color.g, color.b, 0};
            burst->count = 10;
            burst->speed = 1.5f;
            burst->lifetime = 0.5f;
            burst->order = -40;
            burst->Play();
          }};
}

using menu::Line;

void BuildStartScene(Scene& scene) {
  // Loads the saved progress before any menu behaviour reads it.
  scene.CreateObject("SavingManager")->AddComponent<SavingScript>();
  menu::ClickPlayer(scene);

  SceneObject* musicObj = scene.CreateObject("Music");
  auto* track = musicObj->AddComponent<AudioSource>();
  track->clip = "music";
  track->loop = true;
  track->volume = 0.45f;
  auto* music = musicObj->AddComponent<MusicScript>();
  music->musicTrue = Pictures::Find("icon_music_on");
  music->musicFalse = Pictures::Find("icon_music_off");

  SceneObject* bg = scene.CreateObject("MenuBackground");
  auto* bgSprite = bg->AddComponent<SpriteRenderer>();
  bgSprite->picture = Pictures::Find("arena_background");
  bgSprite->size = {Camera::ViewHeight() * 16.f / 9.f + 2, Camera::ViewHeight() + 1};
  bgSprite->order = -100;

  SpriteRenderer* black = menu::FadePicture(scene);

  SceneObject* canvas = ui::Canvas(scene, "Canvas", menu::kMenuLayer);
  SceneObject* panels = ui::Canvas(scene, "PanelCanvas", menu::kPanelLayer);
  auto* menuObj = scene.CreateObject("StartSceneManager");
  auto* start = menuObj->AddComponent<StartSceneCanvas>();

  // Title, level and money.
  SceneObject* title = ui::Anchored(scene, canvas, "TitleText", ui::kTop, {0, -150});
  ui::AddText(title, "ARENA", 150, Color::Bytes(127, 230, 255), TextAlign::Center, 6)->bold = true;
  SceneObject* level = ui::Anchored(scene, canvas, "LevelText", ui::kTop, {0, -270});
  start->levelText = ui::AddText(level, "Level : 1", 60, Color::White(), TextAlign::Center, 6);
  SceneObject* moneyObj = ui::Anchored(scene, canvas, "MoneyText", ui::kTopRight, {-170, -70});
  auto* moneyText = ui::AddText(moneyObj, "0", 56, Color::Bytes(255, 215, 64), TextAlign::Right, 6);
  scene.CreateObject("MoneyManager")->AddComponent<MoneyScript>()->homeScreenMoneyText = moneyText;

  // The music switch, top left, found by its tag.
  SceneObject* musicButton = ui::Anchored(scene, canvas, "MusicButton", ui::kTopLeft, {100, -100});
  musicButton->SetTag("MusicButton");
  ui::AddImage(musicButton, "icon_music_on", {120, 120}, Color::White(), 5);
  // The music object kept from an earlier scene answers, not the one this scene made for itself.
  ui::AddButton(musicButton, Bound(&MusicScript::instance, &MusicScript::MusicButton));

  // The main buttons.
  SceneObject* main = ui::Anchored(scene, canvas, "MainMenu", ui::kCenter, {0, -60});
  menu::WideButton(scene, main, "StartButton", {-300, 150}, "Career", "button_green",
                   Bound(start, &StartSceneCanvas::StartButton));
  menu::WideButton(scene, main, "EndlessModeButton", {300, 150}, "Endless", "button_green",
                   Bound(start, &StartSceneCanvas::EndlessModeButton));
  menu::WideButton(scene, main, "ShopButton", {-300, 10}, "Shop", "button_plain",
                   Bound(start, &StartSceneCanvas::ShopButton));
  menu::WideButton(scene, main, "StatsPanelButton", {300, 10}, "Statistics", "button_plain",
                   Bound(start, &StartSceneCanvas::StatsPanelButton));
  menu::WideButton(scene, main, "OptionsButton", {-300, -130}, "Options", "button_plain",
                   Bound(start, &StartSceneCanvas::OptionsButton));
  menu::WideButton(scene, main, "InfoButton", {300, -130}, "How to Play", "button_plain",
                   Bound(start, &StartSceneCanvas::InfoButton));
  menu::WideButton(scene, main, "MyInfoButton", {-300, -270}, "About", "button_plain",
                   Bound(start, &StartSceneCanvas::MyInfoButton));
  menu::WideButton(scene, main, "ExitButton", {300, -270}, "Exit", "button_red",
                   Bound(start, &StartSceneCanvas::ExitButton));

  auto back = [&](SceneObject* panel, const std::string& name) {
    return menu::BackButton(scene, panel, name, Bound(start, &StartSceneCanvas::BackButton));
  };

  // Statistics.
  SceneObject* stats = menu::Panel(scene, panels, "StatsPanel", "Statistics");
  auto* statsPanel = stats->AddComponent<StatsPanel>();
  auto statLine = [&](const char* name, float y) {
    return Line(scene, stats, name, {-420, y}, "", 60, Color::White(), TextAlign::Left);
  };
  statsPanel->highScoreText = statLine("HighScoreText", 160);
  statsPanel->totalKillsText = statLine("TotalKillsText", 50);
  statsPanel->totalGamesPlayedText = statLine("TotalGamesPlayedText", -60);
  statsPanel->totalLostsText = statLine("TotalLostsText", -170);
  back(stats, "StatsBackButton");

  // Information pages and the about page.
  SceneObject* info = menu::Panel(scene, panels, "InfoPanel", "How to Play");
  Line(scene, info, "InfoText", {0, 0}, "Destroy the enemies before they reach you.", 52);
  back(info, "InfoBackButton");
  SceneObject* myInfo = menu::Panel(scene, panels, "MyInfoPanel", "About");
  Line(scene, myInfo, "MyInfoText", {0, 0}, "Made with care by a small studio.", 52);
  back(myInfo, "MyInfoBackButton");

  // Shop.
  SceneObject* shop = menu::Panel(scene, panels, "ShopPanel", "Shop");
  back(shop, "ShopBackButton");
  // The shop's pages sit inside its panel, so closing the panel takes them along.
  SceneObject* shopPages = BuildShop(scene, shop);

  // Options.
  SceneObject* options = menu::Panel(scene, panels, "OptionsPanel", "Options");
  auto* opts = scene.CreateObject("OptionsManager")->AddComponent<OptionsScript>();
  opts->optionsPanel = options;
  Line(scene, options, "OptionsText", {0, 170}, "Choose your controls", 56);
  menu::WideButton(scene, options, "FirstControllsButton", {-300, -20}, "Pointer", "button_plain",
                   Bound(opts, &OptionsScript::FirstControllsFunction));
  menu::WideButton(scene, options, "SecondControllsButton", {300, -20}, "Sticks", "button_plain",
                   Bound(opts, &OptionsScript::SecondControllsFunction));
  Line(scene, options, "FirstControllsHint", {-300, -130}, "aim at the pointer", 36);
  Line(scene, options, "SecondControllsHint", {300, -130}, "two on-screen sticks", 36);
  opts->backButton = back(options, "OptionsBackButton");

  // Endless difficulty.
  SceneObject* endless = menu::Panel(scene, panels, "EndlessModePanel", "Endless Mode");
  menu::WideButton(scene, endless, "ExtremeButton", {-300, 100}, "Extreme", "button_red",
                   Bound(start, &StartSceneCanvas::ExtremeButton));
  menu::WideButton(scene, endless, "HardButton", {300, 100}, "Hard", "button_red",
                   Bound(start, &StartSceneCanvas::HardButton));
  menu::WideButton(scene, endless, "MediumButton", {-300, -60}, "Medium", "button_green",
                   Bound(start, &StartSceneCanvas::MediumButton));
  menu::WideButton(scene, endless, "EasyButton", {300, -60}, "Easy", "button_green",
                   Bound(start, &StartSceneCanvas::EasyButton));
  back(endless, "EndlessBackButton");

  start->statsPanel = stats;
  start->infoPanel = info;
  start->myInfoPanel = myInfo;
  start->shopPanel = shop;
  start->optionsPanel = options;
  start->shopPanelObjects = shopPages;
  start->endlessModePanel = endless;
  start->blackPhoto = black;
  start->firstEffect = SparkTemplate("FirstEffect", Color::Bytes(127, 230, 255, 200), 0.6f);
  start->secondEffect = SparkTemplate("SecondEffect", Color::Bytes(255, 106, 160, 200), 0.45f);
  start->thirdEffect = SparkTemplate("ThirdEffect", Color::Bytes(255, 215, 64, 200), 0.8f);
}

}  // namespace

void RegisterStartScene(Engine& engine) {
  engine.RegisterScene("Start Scene", BuildStartScene);
  if (!engine.loadSavedProgress) engine.loadSavedProgress = &SavingScript::LoadSavedProgress;
}
