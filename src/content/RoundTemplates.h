// Object templates of a round scene besides the enemies: the ship's shot, the medkit, the hub's
// effects and the score pop-ups.
#pragma once
#include "platform/Template.h"

Template PlayerShotTemplate();
Template MedkitTemplate();

Template ExplosionTemplate();
Template DamageTemplate();
Template SmallDamageTemplate();
Template SuisideExplosionTemplate();
// The ship's own, bigger explosion, with a burst of sparks to play when it is made.
Template ShipExplosionTemplate();

// The score pop-ups, tagged "PopUpScore"; `amount` is 1, 2, 5 or 20.
Template PopUpTemplate(int amount);
