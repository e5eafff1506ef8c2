/*
 * Places a score picture and schedules its removal in the same call, so callers have nothing to
 * keep or destroy.
 */
#include "round/PopUpScores.h"

#include "platform/Scene.h"

namespace {
void Pop(const Template& tpl, Vec3 pos) { Destroy(Instantiate(tpl, pos, 0), 1); }
}  // namespace

// Searches anew on each call, so the result belongs to the scene of that moment.
PopUpScores* PopUpScores::Find() { return RequiredComponent<PopUpScores>(FindObject("GameManager"), "PopUpScores"); }

void PopUpScores::PopUpScorePlusOne(Vec3 pos) { Pop(popUpScorePlusOne, pos); }
void PopUpScores::PopUpScorePlusTwo(Vec3 pos) { Pop(popUpScorePlusTwo, pos); }
void PopUpScores::PopUpScorePlusFive(Vec3 pos) { Pop(popUpScorePlusFive, pos); }
void PopUpScores::PopUpScorePlusTwenty(Vec3 pos) { Pop(popUpScorePlusTwenty, pos); }
