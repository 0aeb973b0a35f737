#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class LevelCreatorRoom;

// A flat mark that belongs to a room: a blood splat, a scorch mark, a body part. While on
// screen it counts against the player's decal limit in its room; the oldest fade out.
class Decal : public engine::Behaviour {
  ENGINE_COMPONENT(Decal)

 public:
  engine::Ref<Decal> thisDecal;
  // The room the decal belongs to.
  engine::Ref<LevelCreatorRoom> room;
  bool isFadingOut = false;

  // Gives the decal its room and switches it on.
  void Init(LevelCreatorRoom* newRoom);
  // The decal fades away and is gone; it is never counted again.
  void FadeOut();

  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void DumpFields(engine::Fields& fields) const override;
  const engine::MethodTable& Methods() const override;
};

}  // namespace game
