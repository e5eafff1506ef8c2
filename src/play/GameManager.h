// The career spawner: marks the round as a career round, fades it in when it was entered from the
// menu or the lost panel, and brings in enemies and medkits on repeating calls, none once the
// ship is destroyed or the level is won.
#pragma once
#include "play/SpawnerBase.h"
#include "state/GameManagerStatics.h"

class GameManager : public SpawnerBase {
 public:
  void Start() override;

 protected:
  bool Held() const override;
};
