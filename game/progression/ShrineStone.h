#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/progression/ShrineStoneType.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

// One kind of stone a shrine can show; the stone says which boon the shrine grants and what
// its pop-up tells the player.
class ShrineStone : public engine::Behaviour {
  ENGINE_COMPONENT(ShrineStone)

 public:
  // A designer label that no code reads.
  std::string shrineName;
  std::string shrineNameStringID;
  std::string shrineDescriptionStringID;
  // The pop-up title's colour.
  engine::Color fontColor = engine::Color::white();
  // A designer label that no code reads.
  std::string description;
  ShrineStoneType type = ShrineStoneType::Null;
  // The pop-up's icon.
  engine::Sprite popUpIconTexture;
  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<engine::GameObject> smallStoneObject;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::ParticleSystem> activationParticles;
  engine::Ref<engine::SpriteRenderer> glow;
  engine::Ref<engine::SpriteRenderer> shadow;
  // Either may be absent.
  engine::Ref<engine::AudioSource> activationSound;
  engine::Ref<engine::AudioSource> activationSound2;

  std::string LocalisedShrineName() const;
  // Two bullet lines: what the boon does, and that it lasts sixty seconds.
  std::string LocalisedShrineDescription() const;

  void DumpFields(engine::Fields& fields) const override;
};

}  // namespace game
