// Endless round outcome: the ship was destroyed.
#pragma once

struct PlayerScriptEMStatics {
  static inline bool playerKilled = false;
};
