#pragma once

#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

// Greets the party when the home town first shows.
class EncampmentManager : public engine::Behaviour {
  ENGINE_COMPONENT(EncampmentManager)

 public:
  std::shared_ptr<const engine::AudioClip> greetingsHero;

  void Start() override;
};

}  // namespace game
