// The ship of a round scene, "Player": its body and trigger, the turned skin with its muzzle, the
// muzzle flash, the ship behaviour the round asks for (wired to all of them and to the sticks),
// the arena clamp and the health flash.
#pragma once
#include "content/RoundArena.h"
#include "platform/Scene.h"

class ShipBase;

// Adds the round's own ship behaviour to the ship object.
using ShipMaker = ShipBase* (*)(SceneObject& ship);

ShipBase* BuildShip(Scene& scene, const ShipSticks& sticks, ShipMaker make);
