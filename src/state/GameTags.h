// The tags the game sets and tests, each declared once here. The objects carry these names (the
// dump counts them by name); the code compares and finds them by id.
#pragma once
#include "platform/Tags.h"

namespace tags {
inline const TagId Player = TagId::Declare("Player");        // the ship
inline const TagId SomeThing = TagId::Declare("SomeThing");  // the ship while the shield runs; nothing reacts to it
inline const TagId Bullet = TagId::Declare("Bullet");        // the ship's shots
inline const TagId Shield = TagId::Declare("Shield");
inline const TagId Rockets = TagId::Declare("Rockets");
inline const TagId RealEnemy = TagId::Declare("RealEnemy");  // every enemy
inline const TagId Enemy = TagId::Declare("Enemy");          // enemy shots and flames
inline const TagId Medkit = TagId::Declare("Medkit");
inline const TagId PopUpScore = TagId::Declare("PopUpScore");  // swept at the end of a round
inline const TagId MusicButton = TagId::Declare("MusicButton");
}  // namespace tags
