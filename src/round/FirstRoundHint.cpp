/*
 * Shows a one-time hint over the running round and takes it away again. Start picks the line by
 * mode and control scheme, marks it as shown in the save and hands it to Show, which sizes the
 * plate and starts the clock. Update then fades the hint by its age until time runs out, the round
 * ends or the player has done what it says.
 */
#include "round/FirstRoundHint.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Prefs.h"
#include "platform/Render.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "state/FeelSettings.h"
#include "state/LevelsScriptStatics.h"
#include "state/OptionsScriptStatics.h"
#include "state/PlayerScriptEMStatics.h"
#include "state/PlayerScriptStatics.h"

namespace {
constexpr int kKeyboardScheme = 3;
}  // namespace

std::string FirstRoundHint::CareerText(int scheme, bool leftHanded) {
  if (scheme == 0) return "Hold to fly and fire";
  if (scheme == 1)
    return leftHanded ? "Right thumb moves, left thumb aims and fires" : "Left thumb moves, right thumb aims and fires";
  return "";
}

void FirstRoundHint::Start() {
  using namespace feel_settings;
  // Hidden first, because each early return below leaves the plate as it stands here.
  if (plate) plate->SetActive(false);
  const int scheme = OptionsScriptStatics::AnalogControls;
  if (!endless) {
    // A save that has passed a level knows how to play.
    if (On(kCareerHintShown) || LevelsScriptStatics::currentLevelFloat > 1) return;
    const std::string line = CareerText(scheme, On(kLeftHanded));
    // Leaves before the flag is set, so a later round under scheme 0 or 1 can still give the hint.
    if (line.empty()) return;
    // Marked when the hint opens, not when it closes, so leaving the round halfway still counts as
    // shown.
    SetOn(kCareerHintShown, true);
    Show(line, scheme == 1 ? sticksPicture : pointerPicture);
  } else {
    // A phone has no Space key to press.
    if (On(kEndlessHintShown) || Screen::touch || scheme == kKeyboardScheme) return;
    SetOn(kEndlessHintShown, true);
    Show(EndlessText(), keysPicture);
  }
  PlayerPrefs::CommitSoon();
}

void FirstRoundHint::Show(const std::string& line, PictureId pic) {
  showing_ = true;
  shownAt_ = Time::time;
  if (text) text->text = line;
  if (picture) picture->picture = pic;
  // The plate fits its line: the picture, then the text, with a margin round both.
  if (face && picture && text) {
    // With padding 10, a picture 40 wide and text 200 wide, the face is 270 and left is -135. The
    // picture centres at -105 and the text at 25, ending at 125, one padding short of the right
    // edge. The size counts bytes, which matches characters for the plain ASCII lines used here.
    const float textW = textPxPerChar * static_cast<float>(line.size());
    const float picW = picture->size.x;
    face->size.x = padding * 3 + picW + textW;
    const float left = -face->size.x / 2;
    picture->Object().SetLocalPosition({left + padding + picW / 2, 0, 0});
    text->Object().SetLocalPosition({left + 2 * padding + picW + textW / 2, 0, 0});
  }
  if (plate) plate->SetActive(true);
  SetAlpha(0);
}

void FirstRoundHint::SetAlpha(float a) {
  if (face) face->color.a = 0.92f * a;
  if (text) text->color.a = a;
  if (picture) picture->color.a = a;
}

void FirstRoundHint::Update() {
  if (!showing_) return;
  const float age = static_cast<float>(Time::time - shownAt_);
  const bool roundOver = endless ? PlayerScriptEMStatics::playerKilled
                                 : PlayerScriptStatics::playerKilled || PlayerScriptStatics::playerWon;
  // Its job is done once the player has done what it says.
  const bool done = endless ? OptionsScriptStatics::AnalogControls == kKeyboardScheme
                            : LevelsScriptStatics::killsNumPerGame > 0;
  // An end by kill, key scheme or round over hides the plate at once, without the fade-out.
  if (age >= kSeconds || roundOver || done) {
    showing_ = false;
    if (plate) plate->SetActive(false);
    return;
  }
  // The smallest of the three wins: 0.5 at 0.15 s, 1 from 0.3 s to 5.7 s, and 0.5 again at 5.85 s.
  SetAlpha(std::min({1.f, age / kFadeSeconds, (kSeconds - age) / kFadeSeconds}));
}
