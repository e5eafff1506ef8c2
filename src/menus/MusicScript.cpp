#include "menus/MusicScript.h"

#include "platform/Audio.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "state/GameTags.h"

// clang-format off
const RoutineTable<MusicScript> MusicScript::kRoutines{"MusicScript", {
    ARENA_ROUTINE(MusicScript, MusicButton),
}};
// clang-format on

void MusicScript::Awake() {
  if (!MusicScriptStatics::instance) {
    MusicScriptStatics::instance = this;
    DontDestroyOnLoad(&Object());
  } else {
    Destroy(&Object());
  }
}

void MusicScript::OnDestroy() {
  if (MusicScriptStatics::instance == this) MusicScriptStatics::instance = nullptr;
}

void MusicScript::FindMusicButton() {
  // The button belongs to the scene now loaded; after a load the old one is gone.
  buttonObject_ = TryFindWithTag(tags::MusicButton);
  myImage = buttonObject_ ? buttonObject_->GetComponent<Image>() : nullptr;
}

void MusicScript::Start() {
  if (MusicScriptStatics::instance != this) return;  // a copy brought by a later load, going away this frame
  FindMusicButton();
  myAS = Object().GetComponent<AudioSource>();
  if (MusicScriptStatics::musicFloat == 1 && myAS) myAS->Play();
}

void MusicScript::ShowButton(PictureId picture) {
  if (myImage) myImage->picture = picture;
  if (auto* button = buttonObject_ ? buttonObject_->GetComponent<Button>() : nullptr) button->picture = picture;
}

void MusicScript::Update() {
  if (MusicScriptStatics::instance != this) return;
  FindMusicButton();
  if (MusicScriptStatics::musicFloat == 0) {
    ShowButton(musicFalse);
    if (myAS) myAS->Stop();
  } else if (MusicScriptStatics::musicFloat == 1) {
    ShowButton(musicTrue);
    // A music still being made when the window went to the background waits for it to come back.
    if (myAS && !myAS->IsPlaying() && !inBackground_) myAS->Play();
  }
}

// Silent while the program is in the background; on from where it was when it comes back.
void MusicScript::OnApplicationPause(bool paused) {
  if (MusicScriptStatics::instance != this) return;
  inBackground_ = paused;
  if (!myAS) return;
  if (paused) myAS->Pause();
  else myAS->UnPause();
}

void MusicScript::MusicButton() {
  inBackground_ = false;  // a press means the player is here, whatever the focus events said
  if (MusicScriptStatics::musicFloat == 0) MusicScriptStatics::musicFloat = 1;
  else if (MusicScriptStatics::musicFloat == 1) MusicScriptStatics::musicFloat = 0;
}
