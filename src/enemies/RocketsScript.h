// Marks a rocket; the power-ups steer it and the enemies it touches remove it.
#pragma once
#include "platform/Behaviour.h"

class RocketsScript : public Behaviour {};
