#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class LevelCreatorRoom;

// A flat mark that belongs to a room: a blood splat, a scorch mark, a body part's stain.
class Decal : public engine::Behaviour {
  ENGINE_COMPONENT(Decal)

 public:
  engine::Ref<Decal> thisDecal;
  // The room the decal belongs to.
  engine::Ref<LevelCreatorRoom> room;
  bool isFadingOut = false;

  // Gives the decal its room and switches it on.
  void Init(LevelCreatorRoom* newRoom);
};

}  // namespace game
