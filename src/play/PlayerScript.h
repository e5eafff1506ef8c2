// The career ship: the shared ship with the pointer and stick schemes; its round is over once the
// ship is destroyed or the level is won.
#pragma once
#include "play/ShipBase.h"
#include "state/PlayerScriptStatics.h"

class PlayerScript : public ShipBase {
 public:
  void FixedUpdate() override { SteerByScheme(); }

 protected:
  bool RoundOver() const override { return PlayerScriptStatics::playerKilled || PlayerScriptStatics::playerWon; }
};
