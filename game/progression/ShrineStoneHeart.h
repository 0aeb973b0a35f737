#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"
#include "game/progression/ShrineStone.h"

namespace engine {
class AudioSource;
}

namespace game {

enum class HeartStoneState { Null = 0, Waiting = 1, Expanding = 2, Shrinking = 3 };

// A stone that beats like a heart: it waits, swells and shrinks again, but only while it can be
// seen, so an unseen shrine is silent. Its timer runs on while unseen.
class ShrineStoneHeart : public ShrineStone {
  ENGINE_COMPONENT(ShrineStoneHeart)

 public:
  HeartStoneState heartStoneState = HeartStoneState::Null;
  SmoothStepHelper sshHeartStone;
  engine::Vector3 smallScale{1.0f, 1.0f, 1.0f};
  engine::Vector3 normalScale{1.0f, 1.0f, 1.0f};
  float waitDuration = 0.0f;
  float pulseDuration = 0.0f;
  engine::Ref<engine::AudioSource> beatSound;

  void SetStateToShrinking();

  void Start() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void SetStateToWaiting();
  void SetStateToExpanding();
  bool SpriteIsVisible() const;
};

}  // namespace game
