#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

class CombatLog;
class Coin;
class Hero;

// The pick-up trigger of a coin: the first hero to touch it makes the coin pay every living
// hero, and the toucher's combat log keeps one running coin line while nothing else is logged.
class CoinTriggerHandler : public engine::Behaviour {
  ENGINE_COMPONENT(CoinTriggerHandler)

 public:
  // Font size of the floating "+10 coins" of a 10- or 100-coin.
  static constexpr int kBigCoinFontSize = 17;

  engine::Ref<Coin> coin;

  void ProcessTrigger(engine::Collider2D& other);
  // The coin line of the combat log for n coins.
  static std::string CreateCombatLogString(int n);

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

 private:
  void ShowPickupToPicker(Hero& picker);
  static void MergeIntoCoinLine(CombatLog& log, int value);
};

}  // namespace game
