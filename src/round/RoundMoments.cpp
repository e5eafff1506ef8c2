/*
 * Turns changes of health and flags into effects by comparing each frame's values with those kept
 * from the frame before. RoundMoments decides what happened; ScreenShake works out its own decay
 * and writes the shared Camera::shake each frame. `health` and `killed` must be set before Start,
 * while `won`, `ship`, `shake` and `voice` may stay null.
 */
#include "round/RoundMoments.h"

#include <algorithm>
#include <cmath>

#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Haptics.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "state/FeelSettings.h"

void ScreenShake::Shake(float strength, float seconds) {
  strength = std::min(strength, kMaxStrength);
  // Compared with what is left of the running shake: halfway through, 0.22 has decayed to 0.055,
  // so a new 0.1 takes over and a 0.05 is dropped.
  if (strength < Strength()) return;
  strength_ = strength;
  length_ = seconds;
  start_ = Time::time;
}

float ScreenShake::Strength() const {
  if (start_ < 0 || length_ <= 0) return 0;
  const float t = static_cast<float>(Time::time - start_) / length_;
  return t >= 1 ? 0 : strength_ * (1 - t) * (1 - t);
}

void ScreenShake::LateUpdate() {
  // A strength of 0 is still written below, which brings the view back to rest after a shake or on
  // a pause.
  const float s = Time::timeScale == 0 ? 0 : Strength();
  // A fixed wobble of two unrelated frequencies, not the game's random draws, so a shake never
  // changes what the round does next.
  const double t = Time::time;
  Camera::shake = {s * static_cast<float>(std::sin(t * 71.0)), s * static_cast<float>(std::cos(t * 53.0 + 1.3))};
}

// The offset is static and would otherwise outlive this object.
void ScreenShake::OnDestroy() { Camera::shake = {}; }

float HitShakeStrength(float damage) {
  // Damage 5 gives 0.12; from about 13.4 on the cap holds.
  return std::min(0.06f + 0.012f * std::max(damage, 0.f), ScreenShake::kMaxStrength);
}

void RoundMoments::Start() {
  shakeOn_ = feel_settings::ShakeWanted();
  flashOn_ = !feel_settings::On(feel_settings::kFewerFlashes);
  vibrationOn_ = feel_settings::On(feel_settings::kVibration);
  // Seeded from the present values, so the first frame sees no change and plays nothing.
  lastHealth_ = *health;
  wasKilled_ = *killed;
  wasWon_ = won && *won;
}

void RoundMoments::Play(const char* clip) {
  if (!voice) return;
  voice->clip = clip;
  voice->Play();
}

void RoundMoments::LateUpdate() {
  const bool killedNow = *killed, wonNow = won && *won;
  const float now = *health;
  if (killedNow && !wasKilled_) {
    if (ship) {
      SceneObject* blast = Instantiate(explosion, ship->Position(), 0);
      if (auto* sparks = blast->GetComponent<ParticleEffect>()) {
        sparks->startColor.a *= feel_settings::FlashCap();
        sparks->Play();
      }
      Destroy(blast, 1.5f);
    }
    if (shipPicture) shipPicture->SetActive(false);
    if (shakeOn_ && shake) shake->Shake(ScreenShake::kMaxStrength, 0.6f);
    if (vibrationOn_) Haptics::Pulse("destroyed", 1, kDestroyedPulseMs);
    Play("ship_explosion");
    // Both sounds share one voice and the second replaces the first's clip, so the delay lets the
    // explosion be heard.
    Invoke(
        "LostTone", [this] { Play("round_lost"); }, kLostToneDelay);
  } else if (!killedNow && wasKilled_) {
    if (shipPicture) shipPicture->SetActive(true);  // back for a continue
  } else if (!killedNow && now < lastHealth_) {
    if (shakeOn_ && shake) shake->Shake(HitShakeStrength(lastHealth_ - now), 0.25f);
    if (vibrationOn_) Haptics::Pulse("hit", 0.6f, kHitPulseMs);
    if (flashOn_) flashStart_ = Time::time;
  }
  if (wonNow && !wasWon_) Play("fanfare");
  wasKilled_ = killedNow;
  wasWon_ = wonNow;
  lastHealth_ = now;

  if (hitFlash) {
    // Over the whole view, with a margin for the shake.
    hitFlash->Object().SetPosition({Camera::position.x, Camera::position.y, 0});
    hitFlash->size = {Camera::ViewWidth() + 1, Camera::ViewHeight() + 1};
    // Before the first hit t counts as 1 and the picture stays clear. Halfway, at 0.15 s, the
    // alpha is 0.225.
    const float t = flashStart_ < 0 ? 1 : static_cast<float>(Time::time - flashStart_) / kHitFlashSeconds;
    hitFlash->color.a = t >= 1 ? 0 : kHitFlashAlpha * (1 - t);
  }
}
