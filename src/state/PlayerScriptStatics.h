// Career round outcome: the ship was destroyed / the current level is won.
#pragma once

struct PlayerScriptStatics {
  static inline bool playerKilled = false;
  static inline bool playerWon = false;
};
