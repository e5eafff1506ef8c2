// Everything the game brings: pictures, sounds and scenes.
#pragma once

class Engine;

void RegisterContent(Engine& engine);
