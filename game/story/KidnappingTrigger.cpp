/*
 * Starts a cutscene when a hero enters the trigger, unless that scene is already running.
 */
#include "game/story/KidnappingTrigger.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/story/CutsceneController.h"

namespace game {

void KidnappingTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* go = other.gameObject();
  if (!go->CompareTag(tags::kHero) || !cutsceneController || cutsceneController->isRunning) return;
  Hero* hero = go->GetComponent<Hero>();
  // The collider that entered may sit on a child of the hero.
  if (!hero) hero = go->GetComponentInParent<Hero>();
  if (!hero) return;
  cutsceneController->SetEnabled(true);
  cutsceneController->StartScene(hero);
  // Reached only once the scene was started; the early returns leave the circle armed.
  if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
}

}  // namespace game
