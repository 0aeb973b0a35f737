/*
 * Extends the common room definition with prefab slots for the lair's water, grime, fade, wall
 * block, damage trigger and hydra. It adds data only, with no methods that fill or check the
 * slots, so code that spawns from one has to allow for an empty reference.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/dungeon/LevelCreatorRoom.h"

namespace game {

// The hydra lair's room definition, with the pieces of its water set piece.
class HydraLairRoom : public LevelCreatorRoom {
  ENGINE_COMPONENT(HydraLairRoom)

 public:
  engine::Ref<engine::GameObject> grimeContainerPrefab;
  engine::Ref<engine::GameObject> grimeOnBlocksPrefab;
  engine::Ref<engine::GameObject> managerPrefab;
  engine::Ref<engine::GameObject> splashCreatorPrefab;
  engine::Ref<engine::GameObject> waterBubblesPrefab;
  engine::Ref<engine::GameObject> waterContainerPrefab;
  engine::Ref<engine::GameObject> waterSurfacePoppingPrefab;
  engine::Ref<engine::GameObject> fadeToBlackPrefab;
  engine::Ref<engine::GameObject> waterGlowPrefab;
  engine::Ref<engine::GameObject> hydraPrefab;
  engine::Ref<engine::GameObject> waterDamageTriggerPrefab;
  engine::Ref<engine::GameObject> wallBlockPrefab;
};

}  // namespace game
