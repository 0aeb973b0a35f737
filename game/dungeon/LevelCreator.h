#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;
class PrefabMaster;
class VersionChecker;

// The run's room sequencer: owns the chain of rooms and builds the next one.
class LevelCreator : public engine::Behaviour {
  ENGINE_COMPONENT(LevelCreator)

 public:
  // Seconds between the end of a black fade and the start of a room build.
  static constexpr float creationDelay = 0.3f;

  static engine::Ref<LevelCreator> Global;

  engine::Ref<Hero> hero;
  engine::Ref<PrefabMaster> prefabMaster;
  // The room the party is in.
  engine::Ref<engine::GameObject> currentLevelContainer;
  // Found or made at creation; kept as a child of this object.
  engine::Ref<VersionChecker> versionChecker;

  // The sequencer on the object tagged "LevelCreator", or none.
  static LevelCreator* GetLevelCreator();

  void Awake() override;
  const engine::MethodTable& Methods() const override;

  // Called by name.
  void CreateNewLevel();
  void SwitchLevel();

 private:
  void FindOrCreateVersionChecker();
};

}  // namespace game
