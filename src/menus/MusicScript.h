// The background music: one music object for the whole run, kept across scene loads, switched on
// and off by the music button (tagged "MusicButton") of whichever scene is loaded.
#pragma once
#include "platform/Assets.h"
#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Routines.h"
#include "state/MusicScriptStatics.h"

class AudioSource;
class Image;

class MusicScript : public Behaviour {
 public:
  // The routines its buttons are bound to.
  static const RoutineTable<MusicScript> kRoutines;

  PictureId musicTrue = 0;
  PictureId musicFalse = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void MusicButton();

 private:
  void FindMusicButton();
  void ShowButton(PictureId picture);
  AudioSource* myAS = nullptr;
  Handle<Image> myImage;
  ObjectHandle buttonObject_;
  bool inBackground_ = false;  // the window lost the focus and has not got it back
};
