#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/SmoothStepHelper.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

class Hero;
class ShrineStone;

// A shrine with one floating, bobbing stone. A hero who stands at it sees what the stone
// grants; Interact activates it once, for a sixty-second boon to every hero of the game.
class Shrine : public engine::Behaviour {
  ENGINE_COMPONENT(Shrine)

 public:
  // A wealth shrine pays this coin on activation, this far above itself.
  static constexpr int kWealthCoinValue = 100;
  static constexpr float kWealthCoinRise = 1.0f;
  static constexpr int kActivationParticles = 11;

  // The trigger a hero stands in to interact.
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
  bool hasBeenActivated = false;
  // Where the pop-up points.
  engine::Ref<engine::GameObject> popUpPoint;
  // Seconds of one leg of the stone's bobbing.
  float stoneDuration = 1.0f;
  // The upper end of the bobbing, from the start.
  engine::Vector3 upAmount;
  // Bobs and carries the stones.
  engine::Ref<engine::GameObject> stoneContainer;
  engine::Vector3 stoneStartPosition;
  engine::Vector3 stoneUpPosition;
  SmoothStepHelper sshStone;
  // 0 moving down (from the upper to the start position), 1 moving up.
  int32_t stoneState = 0;
  // The stones a room's shrine chooses from.
  std::vector<engine::Ref<ShrineStone>> shrineStones;
  // One stone of each kind, for the developer console.
  engine::Ref<ShrineStone> healthRegenStone;
  engine::Ref<ShrineStone> doubleDamageStone;
  engine::Ref<ShrineStone> hasteStone;
  engine::Ref<ShrineStone> wealthStone;
  engine::Ref<ShrineStone> coldStone;
  engine::Ref<ShrineStone> fireStone;
  // The stone shown.
  engine::Ref<ShrineStone> currentStone;
  // Degrees per second about the particles' own vertical axis.
  float stoneParticlesSpinSpeed = 0.0f;

  // Gives the shrine one of its stones at random and shows it.
  void InitWithRandomStone();
  // Makes the stone the shrine's own and shows it.
  void InitStone(ShrineStone* newStone);
  // Grants the stone's boon, once.
  void Activate(Hero* h);

  void Start() override;
  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void StartLeg();
};

}  // namespace game
