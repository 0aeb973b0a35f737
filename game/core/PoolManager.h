#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/FontWarmup.h"

namespace engine {
class GameObject;
struct TextLayout;
}  // namespace engine

namespace game {

class Coin;
class FloatingText;
class HealthGlobe;
class Heart;
class Hero;
class OgreBottle;
class Soul;
class ZaerieExplosion;

// Idle lists of the pooled pickups, souls, floating texts and explosions. A hand-out reuses
// the longest-idle instance of its kind and makes a new one from the template only when none
// is idle.
class PoolManager : public engine::Behaviour {
  ENGINE_COMPONENT(PoolManager)

 public:
  static engine::Ref<PoolManager> Global;

  // Hero 1, passed to the pickups' Init.
  engine::Ref<Hero> hero;
  std::vector<engine::Ref<Coin>> coins;
  // Stays empty: picked-up globes are destroyed.
  std::vector<engine::Ref<HealthGlobe>> healthGlobes;
  std::vector<engine::Ref<Heart>> hearts;
  std::vector<engine::Ref<Soul>> souls;
  std::vector<engine::Ref<FloatingText>> floatingTexts;
  std::vector<engine::Ref<ZaerieExplosion>> zaerieExplosions;
  // Nothing fills it.
  std::vector<engine::Ref<OgreBottle>> ogreBottles;

  void Awake() override;

  Coin* PutCoinAtPosition(engine::Vector3 position, int value);
  Heart* PutHeartAtPosition(engine::Vector3 position);
  HealthGlobe* PutHealthGlobeAtPosition(engine::Vector3 position);
  Soul* PutSoulAtPosition(engine::Vector3 position, Hero* owner);
  ZaerieExplosion* PutZaerieExplosionAtPosition(engine::Vector3 position);
  // Active and not filled in: the caller writes the text.
  FloatingText* PutFloatingTextAtPosition(engine::Vector3 position);
  // Not placed and not pooled.
  OgreBottle* GetOgreBottle();

 private:
  // Every size a floating text passes through while it grows, opened and shaped while the game
  // loads and kept open: else the fight that first shows a size pays for a fresh font.
  std::vector<engine::FontWarmup::Ticket> floatingTextFonts_;
};

}  // namespace game
