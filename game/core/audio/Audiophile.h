#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/core/SmoothStepHelper.h"
#include "game/core/audio/AudiophileMood.h"
#include "game/story/ConversationSentence.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Conversation;
class Hero;
class TalkingPoint;

// The town character who switches the music and the sound effects: each talk after her
// introduction turns music off, then effects off, then both back on. Her mood, posture and
// note particles show the current state.
class Audiophile : public engine::Behaviour {
  ENGINE_COMPONENT(Audiophile)

 public:
  // The child a hero talks to; talking to it calls PrepareConversation first.
  static constexpr const char* kConversationObjectName = "Conversation Audiophile";

  engine::Ref<Conversation> conversation;
  bool hasIntroducedHerself = false;
  engine::Ref<TalkingPoint> talkingPoint;
  engine::Ref<engine::GameObject> neck;
  // Unset (0) until a known pair of switches is read.
  AudiophileMood mood{};
  // The current nod.
  SmoothStepHelper ssh;
  engine::Quaternion neckQA = engine::Quaternion::identity();
  engine::Quaternion neckQB = engine::Quaternion::identity();
  engine::Ref<engine::ParticleSystem> musicNotes;
  engine::Ref<engine::ParticleSystem> soundEffectNotes;
  engine::Ref<Hero> hero;

  void Start() override;
  void Update() override;

  // Before each talk: fills the conversation and flips the switches.
  void PrepareConversation();
  void SetMood(AudiophileMood newMood);
  ConversationSentence CreateSentence(int vocalPlays, const std::string& words) const;

 private:
  void Say(int vocalPlays, const std::string& words);
  void Nod(float fromDegrees, float toDegrees, float seconds);
};

}  // namespace game
