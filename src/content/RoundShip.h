// The ship of a round scene, "Player": its body and trigger, the turned skin with its muzzle, the
// muzzle flash, the ship behaviour the round asks for (wired to all of them and to the sticks),
// the arena clamp, the health flash and the ship's glow; and the round's moments.
#pragma once
#include "content/RoundArena.h"
#include "content/RoundKind.h"
#include "platform/Render.h"
#include "platform/Scene.h"

class ShipBase;

// Adds the round's own ship behaviour to the ship object.
using ShipMaker = ShipBase* (*)(SceneObject& ship);

ShipBase* BuildShip(Scene& scene, const ShipSticks& sticks, ShipMaker make);
// "ShipGlow" under the ship's picture, in the tone of the skin in use.
void AddShipGlow(Scene& scene, SceneObject* shipPicture, SpriteRenderer* skin);
// "RoundMoments" for the ship already built (the shake of the view, its explosion, the round's
// sounds) and its "HitFlash".
class RoundMoments;
RoundMoments* AddRoundMoments(Scene& scene, RoundKind kind);
