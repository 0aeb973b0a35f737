#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/story/ConversationSentence.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class Conversation;
class GiveLaxativeToBiggunsCC;
class Hero;
class TalkingPoint;

// Ve Zavizaz, the lady's cat, as a character: he meows, and tilts his head at whoever talks
// to him.
class RhinoCat : public engine::Behaviour {
  ENGINE_COMPONENT(RhinoCat)

 public:
  static constexpr float kHeadTiltDegrees = 27.24f;
  // He sits this far below where he is placed.
  static constexpr float kInitDrop = 1.0f;

  engine::Ref<engine::AudioSource> jumpSound;
  engine::Ref<Conversation> conversation;
  engine::Ref<TalkingPoint> talkingPoint;
  engine::Ref<engine::GameObject> head;
  engine::Ref<Hero> hero;
  engine::Ref<GiveLaxativeToBiggunsCC> giveLaxativeToBiggunsCC;
  engine::Ref<engine::ParticleSystem> jumpParticles;

  void Init(Hero* newHero);
  void PrepareConversation(bool heroIsTalkingToRhinoCat);
  ConversationSentence CreateSentence(int vocalPlays, const std::string& words) const;

  void Update() override;
};

}  // namespace game
