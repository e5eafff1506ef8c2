// The game's pictures, drawn in code in a neon-on-dark vector look. Registration is cheap: every
// picture is generated the first time something asks for it.
#pragma once
#include <string>
#include <vector>

// Registers every picture under its name ("cursor1" .. "cursor10", the enemies, shots, effects,
// pop-ups and the widget pictures).
void RegisterArt();

// The largest pictures of the splash and the menu, to be made first.
const std::vector<std::string>& OpeningPictures();

// The names RegisterArt registers, in a stable order (contact sheets, tests).
const std::vector<std::string>& ArtNames();

// Where things sit inside some pictures, as fractions of the picture (x from the left, y from the
// top), for the scenes that attach children to them.
namespace art_layout {
// The shooting enemy's muzzle (where "BulletEffect" and "ShootingPoint" belong).
inline constexpr float kShootingMuzzleX = 0.90f, kShootingMuzzleY = 0.5f;
// The firing enemy's three flame outlets, front to back not needed: all at the same x.
inline constexpr float kFiringOutletX = 0.92f;
inline constexpr float kFiringOutletY[3] = {0.27f, 0.5f, 0.73f};
}  // namespace art_layout
