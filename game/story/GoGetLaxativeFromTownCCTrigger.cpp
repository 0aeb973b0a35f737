/*
 * Starts the linked cutscene when a hero engages the cat, then disables its own box collider; a
 * missing or already running scene changes nothing.
 */
#include "game/story/GoGetLaxativeFromTownCCTrigger.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/story/CutsceneController.h"

namespace game {

void GoGetLaxativeFromTownCCTrigger::Engage(Hero* hero) {
  CutsceneController* scene = cutsceneController.get();
  if (!scene || scene->isRunning) return;
  scene->SetEnabled(true);
  scene->StartScene(hero);
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
}

}  // namespace game
