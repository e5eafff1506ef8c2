// The start menu: the saved progress, the music, the menu buttons and their panels (statistics,
// information, about, shop, options, endless difficulty), the level and money lines, the fade
// picture and the decorative sparks.
#include <algorithm>
#include <iterator>
#include <span>

#include "content/Backdrop.h"
#include "content/InfoPages.h"
#include "content/MenuWidgets.h"
#include "content/Scenes.h"
#include "content/ShopPages.h"
#include "content/Style.h"
#include "content/TitleShip.h"
#include "content/Ui.h"
#include "enemies/EffectLook.h"
#include "menus/EndlessBest.h"
#include "menus/MusicScript.h"
#include "menus/OptionsScript.h"
#include "menus/StartSceneAdsManager.h"
#include "menus/StartSceneCanvas.h"
#include "menus/StatsPanel.h"
#include "menus/VolumeSlider.h"
#include "menus/WatchOffer.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"
#include "platform/Watching.h"
#include "round/MoneyScript.h"
#include "state/FeelSettings.h"
#include "state/GameTags.h"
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
            // The glow fades with its burst, so none is left standing for the last of its 0.5 s.
            auto* look = o.AddComponent<EffectLook>();
            look->life = 0.5f;
            look->fadeAfter = 0.05f;
            look->grow = 0.6f;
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
  track->bus = SoundBus::Music;
  auto* music = musicObj->AddComponent<MusicScript>();
  music->musicTrue = Pictures::Find("icon_music_on");
  music->musicFalse = Pictures::Find("icon_music_off");

  BuildBackdrop(scene, "MenuBackground");
  BuildTitleShip(scene);

  SpriteRenderer* black = menu::FadePicture(scene);

  SceneObject* canvas = ui::Canvas(scene, "Canvas", menu::kMenuLayer);
  SceneObject* panels = ui::Canvas(scene, "PanelCanvas", menu::kPanelLayer);
  auto* menuObj = scene.CreateObject("StartSceneManager");
  auto* start = menuObj->AddComponent<StartSceneCanvas>();
  scene.CreateObject("StartSceneAdsManager")->AddComponent<StartSceneAdsManager>();

  // The title, the two modes first and largest, then a row of icon buttons for the rest.
  SceneObject* title = ui::Anchored(scene, canvas, "TitleText", ui::kTop, {0, -210});
  ui::AddText(title, "ARENA", style::kTitlePx, style::kAccent, TextAlign::Center, 6)->bold = true;
  SceneObject* moneyObj = ui::Anchored(scene, canvas, "MoneyText", ui::kTopRight, {-style::kEdgePx, -128});
  auto* moneyText = ui::AddText(moneyObj, "0", style::kLargePx, style::kMoney, TextAlign::Right, 6);
  scene.CreateObject("MoneyManager")->AddComponent<MoneyScript>()->homeScreenMoneyText = moneyText;

  // The music switch, top left, found by its tag.
  constexpr float kCorner = style::kEdgePx + style::kIconButtonPx / 2;
  SceneObject* musicButton = ui::Anchored(scene, canvas, "MusicButton", ui::kTopLeft, {kCorner, -kCorner});
  musicButton->SetTag(tags::MusicButton);
  ui::AddImage(musicButton, "icon_music_on", {style::kIconButtonPx, style::kIconButtonPx}, Color::White(), 5);
  // The music object kept from an earlier scene answers, not the one this scene made for itself.
  ui::AddButton(musicButton, Bound(&MusicScriptStatics::instance, &MusicScript::MusicButton));

  SceneObject* main = ui::Anchored(scene, canvas, "MainMenu", ui::kCenter, {0, 0});
  constexpr float kModeX = style::kPrimaryButtonPx.x / 2 + style::kGapPx / 2, kModeY = 70;
  SceneObject* career = menu::WideButton(scene, main, "StartButton", {-kModeX, kModeY}, "Career", "button_green",
                                         Bound(start, &StartSceneCanvas::StartButton), style::kPrimaryButtonPx);
  career->GetComponent<Button>()->focusFirst = true;
  career->FindChild("StartButton Text")->SetLocalPosition({0, ui::Px(26.f), 0});
  start->levelText = Line(scene, career, "LevelText", {0, -44}, "Level : 1", style::kCaptionPx + 4, style::kText);
  SceneObject* endlessButton = menu::WideButton(scene, main, "EndlessModeButton", {kModeX, kModeY}, "Endless",
                                                "button_green", Bound(start, &StartSceneCanvas::EndlessModeButton),
                                                style::kPrimaryButtonPx);
  endlessButton->FindChild("EndlessModeButton Text")->SetLocalPosition({0, ui::Px(26.f), 0});
  auto* best = endlessButton->AddComponent<EndlessBest>();
  best->hint = "as long as you last";
  best->line = Line(scene, endlessButton, "EndlessModeHint", {0, -44}, best->hint, style::kCaptionPx + 4, style::kText);

  // Where progress goes when it cannot go to the player's own folder: one quiet line at the foot.
  if (std::string notice = PlayerPrefs::Notice(); !notice.empty()) {
    // Within the middle 1400 reference pixels: smaller type for a long path, down to the smallest
    // text, then the middle of the line left out.
    constexpr float kWidthPx = 1400, kCharWidth = 0.55f;  // a character's width, in line heights
    const size_t fits = static_cast<size_t>(kWidthPx / (kCharWidth * style::kMinTextPx));
    if (notice.size() > fits)
      notice = notice.substr(0, fits / 2 - 2) + "..." + notice.substr(notice.size() - fits / 2 + 1);
    const float heightPx = std::clamp(kWidthPx / (kCharWidth * static_cast<float>(notice.size())),
                                      static_cast<float>(style::kMinTextPx), static_cast<float>(style::kCaptionPx));
    SceneObject* line = ui::Anchored(scene, canvas, "SaveNotice", ui::kBottom, {0, style::kEdgePx});
    ui::AddText(line, notice, heightPx, style::kTextSoft, TextAlign::Center, 6);
  }

  struct Entry {
    const char* name;
    const char* icon;
    const char* label;
    void (StartSceneCanvas::*fn)();
  };
  // Where the program cannot end itself (a web page) there is no exit button.
  const Entry all[] = {
      {"ShopButton", "icon_shop", "Shop", &StartSceneCanvas::ShopButton},
      {"StatsPanelButton", "icon_stats", "Statistics", &StartSceneCanvas::StatsPanelButton},
      {"OptionsButton", "icon_options", "Options", &StartSceneCanvas::OptionsButton},
      {"InfoButton", "icon_help", "How to Play", &StartSceneCanvas::InfoButton},
      {"MyInfoButton", "icon_about", "About", &StartSceneCanvas::MyInfoButton},
      {"ExitButton", "icon_exit", "Exit", &StartSceneCanvas::ExitButton},
  };
  const std::span<const Entry> row(all, Application::canQuit ? std::size(all) : std::size(all) - 1);
  // As wide as the two modes together, spread evenly.
  constexpr float kRowWidth = 2 * style::kPrimaryButtonPx.x + style::kGapPx, kRowY = -190;
  const float pitch = (kRowWidth - style::kIconButtonPx) / static_cast<float>(row.size() - 1);
  for (size_t i = 0; i < row.size(); ++i) {
    const Entry& e = row[i];
    const float x = -kRowWidth / 2 + style::kIconButtonPx / 2 + pitch * static_cast<float>(i);
    menu::IconButton(scene, main, e.name, {x, kRowY}, e.icon, e.label, Bound(start, e.fn),
                     e.fn == &StartSceneCanvas::ExitButton ? "button_round_red" : "button_round");
  }

  auto back = [&](SceneObject* panel, const std::string& name) {
    return menu::BackButton(scene, panel, name, Bound(start, &StartSceneCanvas::BackButton));
  };

  // Statistics.
  SceneObject* stats = menu::Panel(scene, panels, "StatsPanel", "Statistics");
  auto* statsPanel = stats->AddComponent<StatsPanel>();
  auto statLine = [&](const char* name, float y) {
    return Line(scene, stats, name, {-420, y}, "", 60, Color::White(), TextAlign::Left);
  };
  // With the watch row under them the lines close up and rise, to leave the row's caption room.
  const float statTop = watching::kOffered ? 210 : 160, statPitch = watching::kOffered ? 100 : 110;
  statsPanel->highScoreText = statLine("HighScoreText", statTop);
  statsPanel->totalKillsText = statLine("TotalKillsText", statTop - statPitch);
  statsPanel->totalGamesPlayedText = statLine("TotalGamesPlayedText", statTop - 2 * statPitch);
  statsPanel->totalLostsText = statLine("TotalLostsText", statTop - 3 * statPitch);
  back(stats, "StatsBackButton");
  if (watching::kOffered) {
    // The best endless round of each difficulty, in a row beside the back button, under the line
    // that names them (or says why one cannot be played).
    constexpr float kLeftPx = -420, kRightPx = style::kPanelPx.x / 2 - style::kPanelPadPx;
    constexpr float kRowY = -style::kPanelPx.y / 2 + style::kPanelPadPx / 2 + style::kIconButtonPx / 2;
    constexpr int kCount = 4;
    constexpr Vec2 kSizePx{(kRightPx - kLeftPx - (kCount - 1) * style::kGapPx) / kCount, style::kMinTargetPx};
    const std::string hint = "Watch your best endless round";
    TextLabel* notice = Line(scene, stats, "StatsWatchNotice", {kLeftPx, kRowY + kSizePx.y / 2 + 20}, hint,
                             style::kCaptionPx, style::kTextSoft, TextAlign::Left);
    const struct {
      const char* name;
      const char* caption;
      int round;
    } bests[kCount] = {{"WatchEasyButton", "Easy", WatchOffer::kEndlessEasy},
                       {"WatchMediumButton", "Medium", WatchOffer::kEndlessMedium},
                       {"WatchHardButton", "Hard", WatchOffer::kEndlessHard},
                       {"WatchExtremeButton", "Extreme", WatchOffer::kEndlessExtreme}};
    for (int i = 0; i < kCount; ++i)
      menu::WatchButton(scene, stats, bests[i].name,
                        {kLeftPx + kSizePx.x / 2 + static_cast<float>(i) * (kSizePx.x + style::kGapPx), kRowY}, kSizePx,
                        bests[i].caption, bests[i].round, notice, hint, style::kBodyPx);
  }

  SceneObject* info = BuildInfoPages(scene, panels, start);
  SceneObject* myInfo = BuildAboutPanel(scene, panels, start);

  // Shop.
  SceneObject* shop = menu::Panel(scene, panels, "ShopPanel", "Shop");
  back(shop, "ShopBackButton");
  // The shop's pages sit inside its panel, so closing the panel takes them along.
  SceneObject* shopPages = BuildShop(scene, shop);

  // Options: the controls page, then the sound and screen page.
  SceneObject* options = menu::Panel(scene, panels, "OptionsPanel", "Options");
  auto* opts = scene.CreateObject("OptionsManager")->AddComponent<OptionsScript>();
  opts->optionsPanel = options;
  SceneObject* controlsPage = ui::Child(scene, options, "OptionsControlsPage");
  SceneObject* soundPage = ui::Child(scene, options, "OptionsSoundPage");
  opts->controlsPage = controlsPage;
  opts->soundPage = soundPage;
  Line(scene, controlsPage, "OptionsText", {0, 250}, "Choose your controls", style::kBodyPx, style::kTextSoft);
  constexpr float kSchemeX = 330;
  auto scheme = [&](const char* name, float x, const char* picture, const char* caption, const char* hint,
                    void (OptionsScript::*fn)()) {
    ui::AddImage(ui::Child(scene, controlsPage, std::string(name) + "Picture", {x, 90}), picture, {360, 240},
                 Color::White(), 6);
    menu::WideButton(scene, controlsPage, name, {x, -120}, caption, "button_plain", Bound(opts, fn));
    return Line(scene, controlsPage, std::string(name) + "Hint", {x, -222}, hint, style::kCaptionPx, style::kTextSoft);
  };
  scheme("FirstControllsButton", -kSchemeX, "scheme_pointer", "Pointer", "the ship turns to the pointer",
         &OptionsScript::FirstControllsFunction);
  controlsPage->FindChild("FirstControllsButton")->GetComponent<Button>()->focusFirst = true;
  opts->sticksHint = scheme("SecondControllsButton", kSchemeX, "scheme_sticks", "Sticks",
                            OptionsScript::SticksHint(false).c_str(), &OptionsScript::SecondControllsFunction);
  opts->sticksPicture = controlsPage->FindChild("SecondControllsButtonPicture");
  // The bottom row, clear of the back button in the corner: a switch, and the way to the other
  // page, which stands in the same place on both pages.
  constexpr Vec2 kRowSwitchPx{560, style::kMinTargetPx}, kPageButtonPx{460, style::kMinTargetPx};
  constexpr float kBottomY = -340, kPageX = 620 - kPageButtonPx.x / 2,
                  kRowSwitchX = kPageX - kPageButtonPx.x / 2 - style::kGapPx - kRowSwitchPx.x / 2;
  auto toggle = [&](SceneObject* page, const char* name, Vec2 at, Vec2 size, void (OptionsScript::*fn)()) {
    SceneObject* b = menu::WideButton(scene, page, name, at, "", "button_plain", Bound(opts, fn), size);
    SceneObject* label = ui::Child(scene, b, std::string(name) + " Text");
    return OptionsScript::Switch{b, ui::AddText(label, "", style::kBodyPx, style::kText, TextAlign::Center, 6)};
  };
  opts->leftHanded =
      toggle(controlsPage, "LeftHandedButton", {kRowSwitchX, kBottomY}, kRowSwitchPx, &OptionsScript::LeftHandedButton);
  for (SceneObject* b :
       {menu::WideButton(scene, controlsPage, "SoundPageButton", {kPageX, kBottomY}, "Sound & screen \u203A",
                         "button_plain", Bound(opts, &OptionsScript::SoundPageButton), kPageButtonPx),
        menu::WideButton(scene, soundPage, "ControlsPageButton", {kPageX, kBottomY}, "\u2039 Controls", "button_plain",
                         Bound(opts, &OptionsScript::ControlsPageButton), kPageButtonPx)})
    b->FindChild(b->Name() + " Text")->GetComponent<TextLabel>()->size = ui::Px(style::kBodyPx);

  // Two volume bars on the left, a column of switches on the right.
  constexpr float kColumnW = 600, kColumnX = kColumnW / 2 + style::kGapPx;
  constexpr float kStepButton = style::kMinTargetPx, kTrackW = kColumnW - 2 * kStepButton - 2 * style::kGapPx;
  auto slider = [&](const char* name, const char* label, float y, const feel_settings::Setting& setting,
                    void (OptionsScript::*down)(), void (OptionsScript::*up)()) {
    const std::string n = name;
    TextLabel* caption = Line(scene, soundPage, n + "VolumeText", {-kColumnX, y + 105}, "", style::kBodyPx);
    const float stepX = kColumnW / 2 - kStepButton / 2;
    SceneObject* minus = menu::WideButton(scene, soundPage, n + "VolumeDownButton", {-kColumnX - stepX, y}, "\u2212",
                                          "button_plain_narrow", Bound(opts, down), {kStepButton, kStepButton});
    SceneObject* plus = menu::WideButton(scene, soundPage, n + "VolumeUpButton", {-kColumnX + stepX, y}, "+",
                                         "button_plain_narrow", Bound(opts, up), {kStepButton, kStepButton});
    for (SceneObject* b : {minus, plus})
      b->FindChild(b->Name() + " Text")->GetComponent<TextLabel>()->size = ui::Px(80);
    // The bar: a catcher as tall as a thumb over its track, the filled part and the knob.
    SceneObject* track = ui::Child(scene, soundPage, n + "VolumeBar", {-kColumnX, y});
    ui::AddImage(track, "bar_back", {kTrackW, 40}, Color::White(), 5);
    auto* catcher = track->AddComponent<Button>();
    catcher->interactable = false;
    catcher->hitSize = ui::Px(Vec2{kTrackW + style::kGapPx, kStepButton});
    Image* fill =
        ui::AddImage(ui::Child(scene, track, n + "VolumeFill"), "bar_fill", {kTrackW - 8, 28}, style::kAccent, 6);
    fill->fill = FillMethod::Horizontal;
    SceneObject* knob = ui::Child(scene, track, n + "VolumeKnob");
    ui::AddImage(knob, "slider_knob", {64, 64}, Color::White(), 7);
    auto* s = track->AddComponent<VolumeSlider>();
    s->setting = &setting;
    s->track = catcher;
    s->fill = fill;
    s->knob = knob;
    s->caption = caption;
    s->name = label;
    s->trackWidth = ui::Px(kTrackW - 8);
    return s;
  };
  opts->musicSlider = slider("Music", "Music", 90, feel_settings::kMusicVolume, &OptionsScript::MusicVolumeDown,
                             &OptionsScript::MusicVolumeUp);
  // A player on the keys who turns to this page starts at its first control.
  opts->musicSlider->Object().Parent()->FindChild("MusicVolumeDownButton")->GetComponent<Button>()->focusFirst = true;
  opts->effectsSlider = slider("Effects", "Effects", -160, feel_settings::kEffectsVolume,
                               &OptionsScript::EffectsVolumeDown, &OptionsScript::EffectsVolumeUp);
  constexpr Vec2 kSwitchPx{kColumnW, style::kMinTargetPx};
  opts->switchTopY = ui::Px(200);
  opts->switchPitchY = ui::Px(style::kMinTargetPx + 16);
  opts->vibration = toggle(soundPage, "VibrationButton", {kColumnX, 0}, kSwitchPx, &OptionsScript::VibrationButton);
  opts->screenShake =
      toggle(soundPage, "ScreenShakeButton", {kColumnX, 0}, kSwitchPx, &OptionsScript::ScreenShakeButton);
  opts->screenShakeText = opts->screenShake.text;
  opts->fewerFlashes =
      toggle(soundPage, "FewerFlashesButton", {kColumnX, 0}, kSwitchPx, &OptionsScript::FewerFlashesButton);
  opts->backButton = back(options, "OptionsBackButton");

  // Endless difficulty.
  constexpr float kPairX = style::kButtonPx.x / 2 + style::kGapPx;
  SceneObject* endless = menu::Panel(scene, panels, "EndlessModePanel", "Endless Mode");
  menu::WideButton(scene, endless, "ExtremeButton", {-kPairX, 90}, "Extreme", "button_red",
                   Bound(start, &StartSceneCanvas::ExtremeButton));
  menu::WideButton(scene, endless, "HardButton", {kPairX, 90}, "Hard", "button_red",
                   Bound(start, &StartSceneCanvas::HardButton));
  menu::WideButton(scene, endless, "MediumButton", {-kPairX, -90}, "Medium", "button_green",
                   Bound(start, &StartSceneCanvas::MediumButton));
  menu::WideButton(scene, endless, "EasyButton", {kPairX, -90}, "Easy", "button_green",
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
  menu::TurnPrompt(scene);
  start->firstEffect = SparkTemplate("FirstEffect", Color::Bytes(127, 230, 255, 200), 0.6f);
  start->secondEffect = SparkTemplate("SecondEffect", Color::Bytes(255, 106, 160, 200), 0.45f);
  start->thirdEffect = SparkTemplate("ThirdEffect", Color::Bytes(255, 215, 64, 200), 0.8f);
}

}  // namespace

void RegisterStartScene(Engine& engine) {
  engine.RegisterScene("Start Scene", BuildStartScene);
  if (!engine.loadSavedProgress) engine.loadSavedProgress = &SavingScript::LoadSavedProgress;
}
