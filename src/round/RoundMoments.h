// The round's moments as a player feels them, beside the rules: a shake of the view, a red
// flash at the edges and a short vibration for a hit, an explosion, a shake, a long vibration and
// a low sound when the ship is destroyed, a fanfare for a passed level. The settings of our own
// (state/FeelSettings.h) can turn the shake, the flash and the vibration off and dim the blast. Watches the health and the ship's flags after every per-frame
// routine, so the health check of the frame has already opened its panel.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "platform/Template.h"

class AudioSource;

// Shakes the world view (not the widgets) for a moment, fading out; nothing while paused.
class ScreenShake : public Behaviour {
 public:
  static constexpr float kMaxStrength = 0.22f;  // world units: a shake never goes further
  // A new shake replaces a weaker one still running.
  void Shake(float strength, float seconds);
  float Strength() const;  // of the present shake, 0 when none
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  float strength_ = 0;
  float length_ = 0;
  double start_ = -1;
};

// How hard a hit of `damage` health shakes the view: more for bigger hits, up to the cap.
float HitShakeStrength(float damage);

class RoundMoments : public Behaviour {
 public:
  const float* health = nullptr;  // the keeper's current health
  const bool* killed = nullptr;   // the ship's beaten flag
  const bool* won = nullptr;      // the level's passed flag (career only)
  ObjectHandle ship;
  ObjectHandle shipPicture;         // hidden while the ship is destroyed
  Template explosion;               // the ship's own explosion
  Handle<SpriteRenderer> hitFlash;  // red at the edges of the view, over the world, under the HUD
  ScreenShake* shake = nullptr;
  AudioSource* voice = nullptr;  // plays the explosion, the lost tone and the fanfare

  static constexpr float kHitFlashAlpha = 0.45f, kHitFlashSeconds = 0.3f;
  static constexpr float kLostToneDelay = 0.35f;
  static constexpr int kHitPulseMs = 40, kDestroyedPulseMs = 350;

  void Start() override;
  void LateUpdate() override;

 private:
  void Play(const char* clip);
  bool ShakeOn() const { return shakeOn_; }
  float lastHealth_ = 0;
  bool wasKilled_ = false, wasWon_ = false;
  double flashStart_ = -1;
  bool shakeOn_ = true;
  bool flashOn_ = true;
  bool vibrationOn_ = true;
};
