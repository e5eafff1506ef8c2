/*
 * Creates the backdrop sprite, gives it a CoverView and fits it once before returning it.
 */
#include "content/Backdrop.h"

#include "play/CoverView.h"

SpriteRenderer* BuildBackdrop(Scene& scene, const std::string& name) {
  SceneObject* bg = scene.CreateObject(name);
  auto* s = bg->AddComponent<SpriteRenderer>();
  s->picture = Pictures::Find("arena_background");
  s->order = -100;
  s->backdrop = true;
  bg->AddComponent<CoverView>()->sprite = s;
  CoverView::Fit(*s);
  return s;
}
