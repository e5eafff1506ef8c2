// Round panels showing, and how the next scene was entered.
#pragma once

struct MainSceneCanvasStatics {
  static inline bool lostPanelWasTrue = false;
  static inline bool pausePanelWasTrue = false;
  static inline bool wonPanelWasTrue = false;
  static inline bool lostPanelIsTrue = false;
  static inline bool wonPanelIsTrue = false;
};
