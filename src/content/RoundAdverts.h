// The adverts of a round scene: "AdsManager", the advert buttons of the lost and won panels (an
// advert row under their own buttons, the panels made taller for it), the after-advert panel's
// contents and the failed-advert pop-up. Built after the round's panels.
#pragma once
#include "platform/Scene.h"
#include "platform/Template.h"

// "FailedAdPopUp": a short message over the round's panels that no advert could be shown.
Template FailedAdPopUpTemplate();
void BuildRoundAdverts(Scene& scene, SceneObject* canvas);
