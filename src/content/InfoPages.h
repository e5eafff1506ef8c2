// The start menu's information screen (four pages that teach the game, drawn with its own
// pictures, sliding side by side) and its about panel (the game, the studio, what it is built with
// and the licences).
#pragma once
#include "platform/Scene.h"

class StartSceneCanvas;

// "InfoPanel" with "InfoPanel1" to "InfoPanel4" and their "InfoPanelTransition"; hidden.
SceneObject* BuildInfoPages(Scene& scene, SceneObject* panelCanvas, StartSceneCanvas* menu);
// "MyInfoPanel"; hidden.
SceneObject* BuildAboutPanel(Scene& scene, SceneObject* panelCanvas, StartSceneCanvas* menu);
