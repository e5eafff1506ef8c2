// Health upgrade level (1 to 5) of each cursor and the price of its next step (-1 at the top).
#pragma once

struct HTUpgradesStatics {
  static inline float cur1HT = 1.0f;
  static inline float cur2HT = 1.0f;
  static inline float cur3HT = 1.0f;
  static inline float cur4HT = 1.0f;
  static inline float cur5HT = 1.0f;
  static inline float cur6HT = 1.0f;
  static inline float cur7HT = 1.0f;
  static inline float cur8HT = 1.0f;
  static inline float cur9HT = 1.0f;
  static inline float cur10HT = 1.0f;
  static inline int cur1HTPrice = 250;
  static inline int cur2HTPrice = 250;
  static inline int cur3HTPrice = 250;
  static inline int cur4HTPrice = 250;
  static inline int cur5HTPrice = 250;
  static inline int cur6HTPrice = 250;
  static inline int cur7HTPrice = 250;
  static inline int cur8HTPrice = 250;
  static inline int cur9HTPrice = 250;
  static inline int cur10HTPrice = 250;
};
