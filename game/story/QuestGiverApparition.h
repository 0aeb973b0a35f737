#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/story/ConversationSentence.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class Conversation;
class HealHero;
class Hero;
class TalkingPoint;

// The lady's ghost, who appears in special rooms of the dungeon: she says a few lines about
// the room, heals the party once and floats away.
class QuestGiverApparition : public engine::Behaviour {
  ENGINE_COMPONENT(QuestGiverApparition)

 public:
  static constexpr const char* fontColor = "#e8a3e5";

  engine::Ref<Conversation> conversation;
  engine::Ref<Hero> hero;
  engine::Ref<TalkingPoint> talkingPoint;
  engine::Ref<engine::ParticleSystem> kidnappingTearsLeftEye;
  engine::Ref<engine::ParticleSystem> kidnappingTearsRightEye;
  engine::Ref<HealHero> healHero;
  // Set once her last line is spoken; she then floats away.
  bool hasBeenTalkedTo = false;
  engine::Ref<engine::AudioSource> fadeSound;

  // Faces the hero and picks her lines for the room she stands in.
  void Init(Hero* newHero);
  void ResetConversation();
  // Her cry from beside the cage; nothing calls it.
  void PrepForBiggunsBeatdown();
  ConversationSentence CreateSentence(int vocalPlays, const std::string& words) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnBecameInvisible() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void PickLinesForRoom();
  void LeaveIfDone();
};

}  // namespace game
