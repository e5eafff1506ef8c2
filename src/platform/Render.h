// What gets drawn: world sprites and text, and the widget layer (images, labels, buttons) that sits
// over the world view. These are plain data; a backend draws them, the headless one draws nothing.
#pragma once
#include <functional>
#include <string>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routines.h"

class SpriteRenderer : public Component {
 public:
  PictureId picture = 0;
  Color color = Color::White();
  Vec2 size{1, 1};  // world units at scale 1
  int order = 0;    // higher draws later (on top)
  // A backdrop is drawn across the whole window, beyond the play view too (dimmed there).
  bool backdrop = false;
  // Light that adds to what lies under it (blasts, flashes): fading out, it dims to nothing and
  // never darkens the ground into a silhouette of its shape.
  bool additive = false;
  // The sprite's extent in the world, scale included.
  Vec2 BoundsSize() const;
};

enum class TextAlign { Left, Center, Right };

// Text in the world, or on the widget layer when the object also carries a Widget.
class TextLabel : public Component {
 public:
  std::string text;
  Color color = Color::White();
  float size = 0.5f;  // line height in world units
  TextAlign align = TextAlign::Center;
  bool bold = false;
  int order = 0;
};

// Marks an object as part of the widget layer, drawn over every sprite. An anchored widget is
// placed each frame at a point of the camera's safe area (0..1 across and up) plus an offset. A canvas
// root is kept at the frame's centre and scaled so the layout made for the reference screen fits:
// its height fills the frame's. Widgets under a canvas inherit its scale, and an anchored widget's
// offset scales with its parent; positions set in world units stay world positions.
class Widget : public Component {
 public:
  static constexpr int kReferenceWidth = 1920, kReferenceHeight = 1080;
  // The narrowest frame (4:3) across the reference height: what a layout centres fits in it.
  static constexpr int kSafeReferenceWidth = 1440;
  bool anchored = false;
  Vec2 anchor{0.5f, 0.5f};
  Vec2 offset{};  // in the parent's units: world units under a canvas at scale 1
  int layer = 0;  // widget layers draw in increasing order, after the world
  bool canvas = false;
  // The canvas scale for the window's present size.
  static float CanvasScale();
  // Puts a canvas root or an anchored widget where the present view wants it (a plain widget is
  // left alone).
  void Place();
  // The widget an object belongs to, whose layer it is drawn and tapped in: its own or its nearest
  // ancestor's; null for a world object.
  static const Widget* Of(const SceneObject& o);
};

enum class FillMethod { None, Horizontal, Radial };

class Image : public Component {
 public:
  PictureId picture = 0;
  Color color = Color::White();
  Vec2 size{1, 1};  // world units at scale 1
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;  // 0 to 1: horizontal from the left, radial clockwise from the top
  int order = 0;
  Vec2 BoundsSize() const;
};

// A clickable widget. A click (press and release over it, by mouse or touch, once per press)
// calls the routine the scene bound to it.
class Button : public Component {
 public:
  bool interactable = true;
  PictureId picture = 0;  // the face; drawn through the object's Image if it has one
  std::string owner;      // behaviour type, as in "MainSceneCanvas"
  std::string routine;    // routine name, as in "PauseButton"
  std::function<void()> onClick;
  Vec2 hitSize{0, 0};    // world units; zero takes the Image's bounds
  bool pressed = false;  // held down on it right now
  // While it cannot be pressed, a finger or press that lands on it is not its but goes to what
  // lies under it (a charging power-up over the aim stick leaves the thumb to the stick).
  bool passesWhileIdle = false;
  // Keys and a controller's pad reach it (see KeyFocus); the round's own controls opt out, so
  // the keys stay the ship's while no panel is open.
  bool focusable = true;
  bool focusFirst = false;  // where the focus lands when its screen comes in front
  bool back = false;        // Escape, a phone's back button and a controller's B press it
  // A control that steps (a slider): left and right step it by -1 / +1 while it has the focus,
  // instead of moving the focus.
  std::function<void(int)> onStep;
  void Bind(Binding b) {
    owner = std::move(b.owner);
    routine = std::move(b.routine);
    onClick = std::move(b.call);
  }
  Vec2 HitSize() const;
  // Changes the face, on the object's Image too when it has one.
  void SetPicture(PictureId face);
};

// Cross-fades into a named state; presentation behaviours read the state and its start time.
class Animator : public Component {
 public:
  std::string state;
  double stateStart = 0;
  float fadeTime = 0;
  int changes = 0;
  void CrossFade(const std::string& name, float seconds);
};

// A burst of particles that plays once when asked.
class ParticleEffect : public Component {
 public:
  PictureId picture = 0;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  int count = 12;
  float speed = 2;
  float lifetime = 0.5f;
  float size = 0.15f;
  int order = 50;
  double playedAt = -1;
  int plays = 0;
  void Play();
};
