// Control scheme (0 pointer, 1 sticks, 3 endless keyboard) and whether a scheme was ever chosen.
#pragma once

struct OptionsScriptStatics {
  static inline int AnalogControls = 0;
  static inline int firstInstall = 0;
};
