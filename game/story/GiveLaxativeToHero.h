#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"
#include "game/story/ConversationEvent.h"

namespace game {

class Hero;
class HeroGotLaxativeCC;
class Laxative;
class OldMan1;

// The old man hands the hero his elixir: it grows out of nothing beside him, hangs a moment
// and flies into the hero's hands, and the story scene of the catch starts. Its phase only
// counts up, so it hands the elixir over once a game.
class GiveLaxativeToHero : public ConversationEvent {
  ENGINE_COMPONENT(GiveLaxativeToHero)

 public:
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kHangSeconds = 0.5f;
  static constexpr float kFlightSeconds = 0.75f;
  static constexpr float kGrownScale = 0.25f;
  // Where the hands are while no item-get pose marks them: this far over the hero's centre.
  static constexpr float kHandsRaise = 1.0f;

  engine::Ref<Hero> hero;
  engine::Ref<OldMan1> oldMan;
  engine::Ref<Laxative> laxative;
  int32_t phase = 0;
  SmoothStepHelper ssh;
  engine::Ref<HeroGotLaxativeCC> heroGotLaxativeCC;

  void ExecuteEvent(Hero* commandingHero) override;
  void DoPhase();
  // Called by name.
  void IncreaseAndDoNextPhase();
  void HaveHeroCatchLaxative();

  void Awake() override;
  void Update() override;
  const engine::MethodTable& Methods() const override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  engine::Vector3 HandsOfHero() const;
};

}  // namespace game
