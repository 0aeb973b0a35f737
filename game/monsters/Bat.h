#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/monsters/MonsterKind.h"

namespace engine {
class AudioClip;
}

namespace game {

// A prototype bat: flies at the hero until it is close and spits its teeth at him in pairs.
// Nothing in the game makes one any more; a scene that places one brings it to life.
class Bat : public MonsterKind {
  ENGINE_COMPONENT(Bat)

 public:
  static constexpr float kKeepAway = 2.5f;
  static constexpr float kSpeed = 1.0f;
  static constexpr float kMinPause = 2.0f;
  static constexpr float kMaxPause = 3.0f;
  static constexpr float kMinPairGap = 0.15f;
  static constexpr float kMaxPairGap = 0.25f;

  engine::Ref<engine::GameObject> hero;
  // Also its hurt sound.
  std::shared_ptr<const engine::AudioClip> squeal;
  engine::Ref<engine::GameObject> toothPrefab;
  int toothNumber = 1;

  // Called by name.
  void Attack();

  void PlayHurtSound(Monster& monster) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
