#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class Hero;
class Hydra;

// One per hydra lair: knows its three hydras, lays them out in depth and plays the lair's music.
class HydraManager : public engine::Behaviour {
  ENGINE_COMPONENT(HydraManager)

 public:
  static constexpr float kMusicRestartSeconds = 8.0f;
  static constexpr float kFanfareRestartSeconds = 32.255f;

  // Element 0 is hydra 1.
  std::vector<engine::Ref<Hydra>> hydras;
  engine::Ref<engine::AudioSource> musicA;
  engine::Ref<engine::AudioSource> musicB;
  engine::Ref<engine::AudioSource> fanfareA;
  engine::Ref<engine::AudioSource> fanfareB;
  bool enableSounds = true;
  engine::Ref<engine::GameObject> starPosition;
  engine::Ref<Hero> hero;

  void Init(Hero* newHero);
  bool HydrasAreAlive() const;
  void PlayMusic();
  void PlayFanfare();
  // The lair's manager, found by its tag; none outside a lair.
  static HydraManager* Find();

  void Update() override;
  void OnDisable() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  bool musicStarted_ = false;
  bool fanfareStarted_ = false;
};

}  // namespace game
