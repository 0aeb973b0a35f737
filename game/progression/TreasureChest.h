#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/progression/TreasureChestState.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;

// A treasure chest; one guarded by an elite monster stays locked until that monster dies.
class TreasureChest : public engine::Behaviour {
  ENGINE_COMPONENT(TreasureChest)

 public:
  TreasureChestState state = TreasureChestState::Closed;
  // The templates a chest may hold, set on the chest template.
  std::vector<engine::Ref<engine::GameObject>> possibleContents;
  // What the chest holds; none once it is taken.
  engine::Ref<engine::GameObject> loot;
  bool lockedByBoss = false;
  bool lockedByElite = false;
  // The chest's looks; mirrored to face the open floor.
  engine::Ref<engine::GameObject> sprites;
  // The glow of a guarded chest, and the burst when it is freed.
  engine::Ref<engine::ParticleSystem> bossParticles;
  engine::Ref<engine::ParticleSystem> bossParticlesFinale;
  engine::Ref<engine::AudioSource> unbossedSound;
  engine::Ref<engine::SpriteRenderer> unbossedGlow;

  // Picks and hides the loot and marks the current room as holding a chest.
  void Init(Hero* hero);
  // Gives a piece of loot to the hero: a weapon or potion goes into the inventory, gear onto
  // the hero's lists. With `equip` the piece is put in hand or worn; without it the piece is
  // tried on and the one worn before put back, and it is marked new. The chest may be none
  // (a restored run, the console).
  static void InitLootForHero(TreasureChest* chest, engine::GameObject* loot, Hero* hero,
                              bool equip);
};

}  // namespace game
