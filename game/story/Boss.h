#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/core/Creature.h"

namespace game {

class Punishments;
class TreasureChest;

// Base of the bosses: a third kind of creature beside heroes and monsters. A boss is hit only
// through the BossBody components on its colliders, and each kind runs its own death step
// from the shared pieces here: the rumble, the chest unlocking and the death reward.
class Boss : public Creature {
  ENGINE_COMPONENT(Boss)

 public:
  static constexpr float kRumbleIntensity = 0.4f;
  static constexpr float kRumbleSeconds = 0.2f;
  // The death coins: a draw of 12 to 22 plus the party's extra coins; above 14, coins of
  // value 10 are taken while more than 14 remain.
  static constexpr int kMinDeathCoins = 12;
  static constexpr int kMaxDeathCoinsExclusive = 23;
  static constexpr int kMostSingleCoins = 14;
  static constexpr int kBigCoinValue = 10;
  static constexpr int kDeathSouls = 6;
  // Souls after the first scatter this far around the boss in x and y.
  static constexpr float kSoulScatter = 1.0f;
  // A thrown key reaches its hero in this time.
  static constexpr float kKeyFlightSeconds = 0.75f;

  // The chests of the boss's room that stay locked until it dies; filled by its creator.
  std::vector<engine::Ref<TreasureChest>> treasureChests;
  // The tint of the blood splats it leaves.
  engine::Color bloodColor = engine::Color::white();
  bool hasGivenHalfwayHealthGlobe = false;

  // The shared death step: every hero's pad rumbles. Each boss kind calls it first.
  virtual void Slay();
  // Once, when health has fallen to half: a health globe flies from the boss.
  void DropHalfwayHealthGlobeIfNeeded();
  void OpenTreasureChests();
  // The boss kind's name in the current language; empty for kinds without one. Bosses show
  // their names through their object's name, which each sets to this when it is set up.
  std::string GetLocalisedBossName() const;

  // The death reward, each piece dropped where the boss kind says.
  void DropDeathCoins(engine::Vector3 at) const;
  void DropDeathHearts(engine::Vector3 at, int hearts) const;
  // Every hero gets the same count, set by the boss's hero's soul passives.
  void GiveDeathSouls(engine::Vector3 at) const;
  void ThrowSmallKeys(engine::Vector3 at, int keys) const;

  struct CoinSplit {
    int ones = 0;
    int tens = 0;
  };
  // How a drawn total of t is paid in coins of value 1 and 10.
  static CoinSplit SplitDeathCoins(int total);

  void DumpFields(engine::Fields& fields) const override;

 private:
  const Punishments* RunPunishments() const;
};

}  // namespace game
