#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// Scene switches that allow or forbid whole families of monsters and traps.
class PrefabEnabler : public engine::Behaviour {
  ENGINE_COMPONENT(PrefabEnabler)

 public:
  static engine::Ref<PrefabEnabler> global;

  bool allowArchers = true;
  bool allowBloats = true;
  bool allowConductors = true;
  bool allowFeelers = true;
  bool allowFireMages = true;
  bool allowFlailKnights = true;
  bool allowLeapers = true;
  bool allowOgres = true;
  bool allowZaeries = true;
  bool allowAcidTraps = true;
  bool allowPinwheels = true;
  bool allowSpikes = true;

  // The published switches, else those on the object tagged "PrefabEnabler".
  static PrefabEnabler* Get();

  void Awake() override;
};

}  // namespace game
