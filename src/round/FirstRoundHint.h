// The hints a new save gets once: its first career round says how its control scheme flies and
// fires, until the first kill or for 6 s; its first endless round on a screen with a keyboard says
// that Space switches to the keys, for as long. Each is shown once per save, ever, and draws over
// the running round: nothing waits for it.
#pragma once
#include <string>

#include "platform/Assets.h"
#include "platform/Behaviour.h"
#include "platform/Handle.h"

class Image;
class TextLabel;

class FirstRoundHint : public Behaviour {
 public:
  static constexpr float kSeconds = 6, kFadeSeconds = 0.3f;

  bool endless = false;
  ObjectHandle plate;  // the hint's plate, hidden unless a hint shows
  Handle<Image> face;  // the plate's picture
  Handle<TextLabel> text;
  Handle<Image> picture;  // the scheme's picture beside the text
  PictureId pointerPicture = 0, sticksPicture = 0, keysPicture = 0;
  float textPxPerChar = 0;  // roughly how wide a character of the text is, in the plate's units
  float padding = 0;        // around the picture and the text, likewise

  // The career hint for a control scheme (0 pointer, 1 sticks), or empty where there is none.
  static std::string CareerText(int scheme, bool leftHanded);
  static const char* EndlessText() { return "Press Space to play with the keyboard"; }

  void Start() override;
  void Update() override;
  bool Showing() const { return showing_; }

 private:
  void Show(const std::string& line, PictureId pic);
  void SetAlpha(float a);
  bool showing_ = false;
  double shownAt_ = 0;
};
