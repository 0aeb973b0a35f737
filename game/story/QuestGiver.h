#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/story/ConversationSentence.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class AwardSouls;
class Conversation;
class HealHero;
class Hero;
class TalkingPoint;

// Lady Ashcrondel: she greets the heroes in the home town, heals them, rewards her returned
// flag, is kidnapped and caged, escapes with a small key and, in the last room, starts the
// finale.
class QuestGiver : public engine::Behaviour {
  ENGINE_COMPONENT(QuestGiver)

 public:
  // The lady's colour in combat-log texts.
  static constexpr const char* fontColor = "#e8a3e5";
  // Her flag pays a whole number of souls in this range, both ends included.
  static constexpr int kMinFlagSouls = 4;
  static constexpr int kMaxFlagSouls = 32;
  // Rooms counted before she counts as introduced: at her enabling, and when a talk starts.
  static constexpr int kRoomsIntroducedAtEnable = 2;
  static constexpr int kRoomsIntroducedAtTalk = 3;
  static constexpr float kCageFlightSeconds = 1.0f;

  engine::Ref<Conversation> conversation;
  engine::Ref<Hero> hero;
  engine::Ref<TalkingPoint> talkingPoint;
  engine::Ref<HealHero> healHero;
  engine::Ref<AwardSouls> awardSouls;
  bool hasIntroducedHerself = false;
  engine::Ref<engine::ParticleSystem> kidnappingTearsLeftEye;
  engine::Ref<engine::ParticleSystem> kidnappingTearsRightEye;
  // Tagged "CageUnlockTrigger": a hero with a small key frees her here.
  engine::Ref<engine::GameObject> cageUnlockTrigger;
  engine::Vector3 cageEscapeLandingPosition;
  engine::Ref<engine::AudioSource> cageUnlockSound;
  engine::Ref<engine::AudioSource> landingSound;
  engine::Ref<engine::AudioSource> jumpSound;
  // Tagged "FinaleTrigger": starts the last scene in the finale room.
  engine::Ref<engine::GameObject> finaleTrigger;

  void Init(Hero* newHero);
  // The talk dispatch for the hero starting a talk: her farewell scene once she is back from
  // the cage (answers false: no talk follows), else her flag turn-in, introduction or healing
  // lines.
  bool PrepareForTalk(Hero* talker);
  void PrepForIntroduction();
  void PrepForHealing();
  void PrepForFlagTurnIn();
  // Her lines from the cage while her cat is fought.
  void PrepForBiggunsBeatdown();
  void EscapeFromCage();
  // Called by name a second after her escape.
  void LandFromCage();
  void ResetConversation();
  ConversationSentence CreateSentence(int vocalPlays, const std::string& words) const;

  void OnEnable() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  // Rooms of this run plus those cleared before a resumed run.
  int RoomsCounted() const;
  bool HeroCarriesTheCat() const;
  void Say(int vocalPlays, const char* stringId);
};

}  // namespace game
