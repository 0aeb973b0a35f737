#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/story/CutsceneController.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

class Laxative;
class QuestGiver;
class RhinoCat;

// The laxative errand's last scene: the hero throws the bottle to the cat, jumps back and
// watches him swell into the boss.
class GiveLaxativeToBiggunsCC : public CutsceneController {
  ENGINE_COMPONENT(GiveLaxativeToBiggunsCC)

 public:
  engine::Ref<QuestGiver> ladyA;
  engine::Ref<engine::GameObject> humanCage;
  // The talking cat; once the scene ends, the boss's own cat component.
  engine::Ref<RhinoCat> mrBigguns;
  // The bottle the hero throws.
  engine::Ref<Laxative> laxative;
  engine::Ref<engine::AudioSource> enlargeSound;
  engine::Ref<engine::AudioSource> rhinoCatDrinkSound;
};

}  // namespace game
