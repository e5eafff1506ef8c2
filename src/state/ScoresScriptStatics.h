// Round score, best endless score and lifetime kills.
#pragma once

struct ScoresScriptStatics {
  static inline float scoreFloat = 0.0f;
  static inline float highScoreFloat = 0.0f;
  static inline float totalKillsNumber = 0.0f;
};
