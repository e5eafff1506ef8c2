// The scenes the game registers, one builder per file.
#pragma once

class Engine;

void RegisterLevel01(Engine& engine);      // the career round (Level01.cpp)
void RegisterEndlessMode(Engine& engine);  // the endless round (EndlessMode.cpp)
void RegisterStartScene(Engine& engine);   // the start menu (StartScene.cpp)
void RegisterSplash(Engine& engine);       // the first scene (Splash.cpp)
