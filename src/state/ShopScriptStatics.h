// Cursors owned (0 no, 2 bought) and in use (2 in use, 1 chosen before, 0 never chosen). Cursor 1 is always owned.
#pragma once

struct ShopScriptStatics {
  static inline int cur2BuyInt = 0;
  static inline int cur3BuyInt = 0;
  static inline int cur4BuyInt = 0;
  static inline int cur5BuyInt = 0;
  static inline int cur6BuyInt = 0;
  static inline int cur7BuyInt = 0;
  static inline int cur8BuyInt = 0;
  static inline int cur9BuyInt = 0;
  static inline int cur10BuyInt = 0;
  static inline int cur1UseInt = 2;
  static inline int cur2UseInt = 0;
  static inline int cur3UseInt = 0;
  static inline int cur4UseInt = 0;
  static inline int cur5UseInt = 0;
  static inline int cur6UseInt = 0;
  static inline int cur7UseInt = 0;
  static inline int cur8UseInt = 0;
  static inline int cur9UseInt = 0;
  static inline int cur10UseInt = 0;
};
