#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/story/ConversationEvent.h"

namespace game {

class Hero;
class OldMan1;

// The soul door by conversation: the first time, the old man draws souls from the hero into
// his stick; the next time, he sends them into the door's keyhole and the door opens.
class CollectSouls : public ConversationEvent {
  ENGINE_COMPONENT(CollectSouls)

 public:
  // A full transfer takes a tenth of a second per soul up to a cap of 30, and three seconds
  // above it.
  static constexpr int kSlowPaceCap = 30;
  static constexpr float kSecondsPerSoulUpToCap = 0.1f;
  static constexpr float kSecondsAboveCap = 3.0f;
  static constexpr float kAdvanceDelay = 0.5f;
  static constexpr float kTurnDelay = 0.4f;
  static constexpr float kExplodeDelay = 1.0f;
  static constexpr float kOpenDoorDelay = 2.0f;
  static constexpr float kFaceHeroDelay = 3.0f;
  static constexpr float kFinalAdvanceDelay = 3.0f;

  engine::Ref<Hero> hero;
  engine::Ref<OldMan1> oldMan;
  // Carries a SoulForOldMan.
  engine::Ref<engine::GameObject> soulPrefab;
  int32_t soulsToTransfer = 0;
  int32_t soulsTransferred = 0;
  engine::Ref<engine::GameObject> keyhole;
  bool objectAlwaysFacesHero = false;

  void ExecuteEvent(Hero* commandingHero) override;
  // Seconds between two souls for the hero's soul cap.
  float GetSeconds() const;
  void TransferSoulsToDoor();

  // Called by name.
  void CollectSoulFromHero();
  void TransferSoulToDoor();
  void ExplodeSouls();
  void OpenDoor();
  void SetObjectAlwaysFacesHero();
  void Advance();

  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void SendSoul(engine::GameObject* from, engine::GameObject* to);
};

}  // namespace game
