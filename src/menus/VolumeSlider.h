// A volume in tenths drawn as a bar with a knob: a thumb drags it along the bar, and the buttons
// at its ends (which keys and a controller can press too) step it by a tenth. Each change is saved
// and handed to the sound layer at once; dragging the effects slider plays its sample at each
// new level.
#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Handle.h"
#include "state/FeelSettings.h"

class AudioSource;
class Button;
class Image;
class TextLabel;

class VolumeSlider : public Behaviour {
 public:
  const feel_settings::Setting* setting = nullptr;
  Handle<Button> track;        // the bar's catcher: a press on it starts a drag
  Handle<Image> fill;          // the bar's filled part, horizontal from the left
  ObjectHandle knob;           // rides on the bar at the value
  Handle<TextLabel> caption;   // "Music 70 %"
  std::string name;            // "Music"
  float trackWidth = 0;        // world units at the bar's own scale: the span the knob travels
  Handle<AudioSource> sample;  // played at each change of a drag (the effects' click), or none

  int Value() const;
  // One tenth up or down (kept within 0 to 10).
  void Step(int tenths);
  void SetValue(int tenths);
  // The value for a point a fraction of the way along the bar: the nearest tenth.
  static int ValueAt(float fraction);
  static std::string Caption(const std::string& name, int tenths);

  void Update() override;

 private:
  void Show();
  bool dragging_ = false;
};
