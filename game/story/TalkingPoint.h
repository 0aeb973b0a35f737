#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

// A speaker's mouth point: speech hangs over it and its voice blips from it. While enabled
// (a line with voice blips is typing) it nods the speaker's neck.
class TalkingPoint : public engine::Behaviour {
  ENGINE_COMPONENT(TalkingPoint)

 public:
  static constexpr float kMinNodDegrees = 3.0f;
  static constexpr float kMaxNodDegrees = 6.0f;
  static constexpr float kMinNodSeconds = 0.08f;
  static constexpr float kMaxNodSeconds = 0.12f;

  engine::Ref<engine::AudioSource> vocalSource;
  // The part that nods; none for speakers without a neck.
  engine::Ref<engine::GameObject> neck;
  // The speaker's body, turned toward the target.
  engine::Ref<engine::GameObject> character;
  // Whom the speaker faces during the current line.
  engine::Ref<engine::GameObject> lookAtTarget;

  const engine::MethodTable& Methods() const override;
  void OnEnable() override;
  void OnDisable() override;
  void DumpFields(engine::Fields& fields) const override;

  void LookUp();
  void LookDown();

 private:
  void SetNeckTilt(float degrees);
};

}  // namespace game
