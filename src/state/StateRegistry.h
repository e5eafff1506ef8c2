// Lists every game-wide variable with the statics registry by owner and name, so the state dump
// can show them and tests can put them back to their program-start values. Safe to call again.
#pragma once

void RegisterGameStatics();
