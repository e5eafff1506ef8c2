// A panel's "Watch" button: it offers one kept round (the round just played, or the best endless
// round of a difficulty) while there is one and is greyed out and passed over while there is none.
// Pressed, it asks the program to play the round again; a kept round that cannot be played (one
// recorded by another build, say) is not started, and the panel's notice line says why.
#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "platform/Render.h"
#include "platform/Routines.h"

class WatchOffer : public Behaviour {
 public:
  static const RoutineTable<WatchOffer> kRoutines;
  // The rounds on offer, by the numbers of the routines that watch them.
  enum Round { kLast = 0, kEndlessEasy, kEndlessMedium, kEndlessHard, kEndlessExtreme };
  // The name the round is kept under ("last", "endless-hard", ...).
  static std::string OfferName(int round);

  int round = kLast;
  Handle<Image> face;
  Handle<TextLabel> caption;
  // The panel's line under its watch buttons: `hint` while nothing is refused, else why.
  Handle<TextLabel> notice;
  std::string hint;
  Color hintColor = Color::White(), refusedColor = Color::Red();

  void Update() override;
  void Watch(int round);

 private:
  ObjectHandle buttonsSound;
  bool asked_ = false;  // this button asked to watch: a refusal that follows is shown
};
