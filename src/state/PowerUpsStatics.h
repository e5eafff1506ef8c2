// Power-ups running now.
#pragma once

struct PowerUpsStatics {
  static inline bool shieldBool = false;
  static inline bool freezingBool = false;
};
