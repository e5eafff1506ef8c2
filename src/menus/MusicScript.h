// The background music: one music object for the whole run, kept across scene loads, switched on
// and off by the music button (tagged "MusicButton") of whichever scene is loaded.
#pragma once
#include "platform/Assets.h"
#include "platform/Behaviour.h"
#include "state/MusicScriptStatics.h"

class AudioSource;
class Image;

class MusicScript : public Behaviour, public MusicScriptStatics {
 public:
  PictureId musicTrue = 0;
  PictureId musicFalse = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void MusicButton();
  // The switch, for the statistics of a run and tests: 1 on, 0 off.
  static int MusicSwitch() { return musicFloat; }

 private:
  void FindMusicButton();
  AudioSource* myAS = nullptr;
  Image* myImage = nullptr;
  SceneObject* buttonObject_ = nullptr;
};
