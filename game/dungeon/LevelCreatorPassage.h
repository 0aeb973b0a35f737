#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/dungeon/LevelCreatorPassageSide.h"

namespace game {

class LevelCreatorRoom;
class PassageFadeToBlack;

// An exit of a room: where it leads and where the party stands when it arrives through it.
class LevelCreatorPassage : public engine::Behaviour {
  ENGINE_COMPONENT(LevelCreatorPassage)

 public:
  // Only Right and Left passages are built.
  LevelCreatorPassageSide side = LevelCreatorPassageSide::Right;
  // The definition from the queue, or the previous room for a passage that leads back.
  engine::Ref<LevelCreatorRoom> nextRoom;
  // The matching passage of the previous room, for a passage that leads back.
  engine::Ref<LevelCreatorPassage> sisterPassage;
  // The room behind the exit once it is built.
  engine::Ref<engine::GameObject> nextLevelContainer;
  bool createSisterPassageFromPreviousRoom = false;
  // A locked block closes the mouth (Right passages only).
  bool startLocked = false;
  // Cell where the party stands when it arrives here.
  engine::Vector2 heroSpawnVector;
  engine::Ref<PassageFadeToBlack> fadeToBlack;
  bool createElevator = false;
};

}  // namespace game
