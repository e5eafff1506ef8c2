// Mode, difficulty and menu flags.
#pragma once

struct StartSceneCanvasStatics {
  static inline bool startPanelWasTrue = false;
  static inline bool optionsPanelIsTrue = false;
  static inline bool EndlessModeIsOn = false;
  static inline bool CareerModeIsOn = false;
  static inline bool extreme = false;
  static inline bool hard = false;
  static inline bool medium = false;
  static inline bool easy = false;
};
