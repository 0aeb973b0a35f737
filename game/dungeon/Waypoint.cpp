/*
 * Gives a pad a random look when it is enabled and links it when a hero touches it. OnEnable takes
 * the manager and level creator from Hero::GetHero(); both trigger handlers then feed
 * ProcessTrigger, which writes the pad and its room into the shared WaypointManager as side B.
 * Without a manager, touches do nothing.
 */
#include "game/dungeon/Waypoint.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/WaypointManager.h"
#include "game/hud/MyUI.h"

namespace game {
namespace {

constexpr float kFullTurnDegrees = 360.0f;

}  // namespace

void Waypoint::OnEnable() {
  // Every pad's swirl starts at its own angle and turns its own way.
  if (pattern) {
    engine::Transform* t = pattern->transform();
    t->SetLocalEulerAngles({0.0f, 0.0f, engine::Random::Range(0.0f, kFullTurnDegrees)});
    engine::Vector3 s = t->localScale();
    s.x = engine::Random::Range(0, 2) == 1 ? -1.0f : 1.0f;
    t->SetLocalScale(s);
  }
  Hero* hero = Hero::GetHero();
  if (hero && hero->ui) waypointManager = hero->ui->waypointManager.get();
  if (hero) levelCreator = hero->levelCreator.get();
}

void Waypoint::OnTriggerEnter2D(engine::Collider2D& other) {
  ProcessTrigger(other);
}

void Waypoint::OnTriggerStay2D(engine::Collider2D& other) {
  ProcessTrigger(other);
}

void Waypoint::ProcessTrigger(engine::Collider2D& other) {
  if (!other.gameObject()->CompareTag(tags::kHero) || !waypointManager) return;
  // The stay event repeats while the hero stands here, so a pad already in the pair is left alone.
  // This also keeps pad A from becoming its own far end.
  if (waypointManager->waypointA == this || waypointManager->waypointB == this) return;
  waypointManager->waypointB = this;
  waypointManager->roomB = levelCreator ? levelCreator->CurrentRoom() : nullptr;
}

}  // namespace game
