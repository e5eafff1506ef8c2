// The look of the local advert layer's card: a full-screen card over everything, in test mode
// labelled as a test advert with the placement's name, and its close button with the countdown.
#pragma once
#include <string>

class AdvertCard;
class Scene;

AdvertCard* BuildAdvertCard(Scene& scene, const std::string& placement, bool testMode);
