#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

class LevelCreator;
class LevelCreatorPassage;

// The exit trigger at the end of a passage. When the whole party stands in it, the screen
// fades to black and, after the fade, the next room is built, or the room behind the
// passage is switched back in when it is still built.
class PassageFadeToBlack : public engine::Behaviour {
  ENGINE_COMPONENT(PassageFadeToBlack)

 public:
  // Seconds after the black fade at which the intermission line starts to show, and by how
  // much it holds back the build.
  static constexpr float kIntermissionShowDelay = 0.1f;
  static constexpr float kIntermissionBuildDelay = 2.6f;
  // The corridor runs on this many trigger lengths beyond the trigger, out of the room.
  static constexpr float kCorridorCellsPastTheTrigger = 1.0f;

  // Shown in the passage when the room behind it has been emptied.
  engine::Ref<engine::GameObject> lockedBlockCantGoBack;
  engine::Ref<LevelCreatorPassage> passage;
  // Where souls gather for heroes who arrive through this passage.
  engine::Ref<engine::GameObject> soulPoint;

  void ProcessTrigger(engine::Collider2D& other);

  // Called by name.
  void ShowIntermission();
  void LoadNewLevel();
  void SwitchLevel();

  void OnEnable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool WholePartyIsInside(const engine::GameObject& enteringHero) const;
  // Between the trigger and the corridor's far end, out of the room.
  bool IsPastTheTrigger(const engine::GameObject& hero) const;
  // The copy of the template of the room behind the passage, parented under the sequencer;
  // none when no template is known for its kind.
  engine::GameObject* MakeNextRoom(LevelCreator& levelCreator) const;
  void SetColliderEnabled(bool on);
};

}  // namespace game
