// Fire-rate upgrade level (1 to 5) of each cursor and the price of its next step (-1 at the top).
#pragma once

struct FRUpgradesScriptStatics {
  static inline float cur1FR = 1.0f;
  static inline float cur2FR = 1.0f;
  static inline float cur3FR = 1.0f;
  static inline float cur4FR = 1.0f;
  static inline float cur5FR = 1.0f;
  static inline float cur6FR = 1.0f;
  static inline float cur7FR = 1.0f;
  static inline float cur8FR = 1.0f;
  static inline float cur9FR = 1.0f;
  static inline float cur10FR = 1.0f;
  static inline int cur1FRPrice = 250;
  static inline int cur2FRPrice = 250;
  static inline int cur3FRPrice = 250;
  static inline int cur4FRPrice = 250;
  static inline int cur5FRPrice = 250;
  static inline int cur6FRPrice = 250;
  static inline int cur7FRPrice = 250;
  static inline int cur8FRPrice = 250;
  static inline int cur9FRPrice = 250;
  static inline int cur10FRPrice = 250;
};
