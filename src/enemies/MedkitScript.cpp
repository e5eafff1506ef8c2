/*
 * Heals the ship on touch and then removes itself, or goes unused when its lifetime runs out.
 */
#include "enemies/MedkitScript.h"

#include "enemies/EnemyManager.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "state/GameTags.h"
#include "state/HealthScriptStatics.h"

void MedkitScript::Start() {
  medkitSound = FindObject("TakeHealthSound");
  popUpScore = PopUpScores::Find();
  Destroy(&Object(), kLifetime);
}

void MedkitScript::OnTriggerEnter(SceneObject& other) {
  if (!other.CompareTag(tags::Player) && !other.CompareTag(tags::Shield)) return;
  // The clamp cuts the gain at the ceiling: 75 health plus 40 would be 115, so 100 is stored.
  HealthScriptStatics::currentHelth = mathf::Clamp(HealthScriptStatics::currentHelth + kHealth, 0.f, kCeiling);
  popUpScore->PopUpScorePlusTwenty(Object().Position());
  PlaySoundOf(medkitSound);
  Destroy(&Object());
}
