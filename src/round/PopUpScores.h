// Short-lived score pop-ups (+1, +2, +5, +20 pictures) where an enemy died or a medkit was taken.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Template.h"

class PopUpScores : public Behaviour {
 public:
  Template popUpScorePlusOne;
  Template popUpScorePlusTwenty;
  Template popUpScorePlusTwo;
  Template popUpScorePlusFive;

  void PopUpScorePlusOne(Vec3 pos);
  void PopUpScorePlusTwo(Vec3 pos);
  void PopUpScorePlusFive(Vec3 pos);
  void PopUpScorePlusTwenty(Vec3 pos);

  // The pop-ups of the current scene (on the object "GameManager").
  static PopUpScores* Find();
};
