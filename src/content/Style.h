// The game's visual language in numbers: the palette, the type sizes, the spacing and the sizes of
// the things a thumb presses. Every screen (menu, round panels, shop, information pages) takes its
// colours and sizes from here; docs/visual-language.md says how they are meant to be used.
// Sizes are pixels of the 1920x1080 reference screen (see Ui.h); the reference height always fills
// the camera's frame, and what a layout centres stays within the middle 1440 pixels (the 4:3 frame).
#pragma once
#include "platform/Math.h"

namespace style {

// Palette.
inline constexpr Color kInk = Color::Bytes(10, 15, 30);  // the arena's dark, behind everything
// A panel's body, opaque, from this at the top to kInk-like (14, 20, 40) at the bottom; its rim.
// The "panel" picture is drawn with them.
inline constexpr Color kPanelFace = Color::Bytes(24, 34, 62);
inline constexpr Color kPanelRim = Color::Bytes(62, 242, 255, 140);
inline constexpr Color kText = Color::White();                   // titles, labels, values
inline constexpr Color kTextSoft = Color::Bytes(200, 210, 230);  // captions, hints, units
inline constexpr Color kAccent = Color::Bytes(127, 230, 255);    // the title, progress, focus
inline constexpr Color kMoney = Color::Bytes(255, 215, 64);      // money and rewards
inline constexpr Color kGood = Color::Bytes(92, 240, 138);       // passed, bought, healthy
inline constexpr Color kBad = Color::Bytes(255, 92, 92);         // lost, not enough money
// What dims the screen behind an open panel: dark enough that nothing behind it reads.
inline constexpr Color kDim{0.01f, 0.02f, 0.06f, 0.82f};

// Type (line heights).
inline constexpr float kTitlePx = 150;   // the game's name, once per screen at most
inline constexpr float kHeadingPx = 72;  // a panel's title
inline constexpr float kLargePx = 60;    // a primary button's caption, a key value
inline constexpr float kBodyPx = 48;     // lines of a panel
inline constexpr float kCaptionPx = 32;  // captions under icons, hints
// No text is smaller: 12 window pixels on the smallest supported window (960x540).
inline constexpr float kMinTextPx = 24;

// Spacing: multiples of one step.
inline constexpr float kStepPx = 24;
inline constexpr float kEdgePx = 2 * kStepPx;      // from the frame's edges to the HUD and the corner buttons
inline constexpr float kGapPx = kStepPx;           // between neighbouring buttons
inline constexpr float kPanelPadPx = 3 * kStepPx;  // inside a panel's rim

// Things to press. No target is smaller than kMinTargetPx on either side: 48 of the 360
// density-independent pixels across a phone's short side, about 9 mm.
inline constexpr float kMinTargetPx = 144;
inline constexpr Vec2 kPrimaryButtonPx{600, 168};  // the two modes
inline constexpr Vec2 kButtonPx{400, 144};         // a panel's actions
inline constexpr float kIconButtonPx = 160;        // a square icon button (menu row, corners)
inline constexpr Vec2 kPanelPx{1400, 900};         // a full panel
inline constexpr Vec2 kSmallPanelPx{960, 720};     // a round's panels

}  // namespace style
