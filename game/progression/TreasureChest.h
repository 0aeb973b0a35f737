#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SmoothStepHelper.h"
#include "game/progression/TreasureChestState.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Hero;
class Shield;
class TreasureChestContents;

// A chest with one piece of loot, chosen when the chest is placed. A hero opens it, sees the
// loot float above it and takes it; a chest guarded by a boss or an elite monster stays
// locked until that foe dies.
class TreasureChest : public engine::Behaviour {
  ENGINE_COMPONENT(TreasureChest)

 public:
  // The lid's rise and the glow's brightness, in one lid movement.
  static constexpr float kLidSeconds = 1.35f;
  static constexpr float kGlowAlphaMax = 0.12f;
  static constexpr float kLidMaxLocalY = 1.1f;
  // A boss chest's gear is three rarities above the hero's roll, so never below 4.
  static constexpr int kBossRarityBonus = 3;
  static constexpr int kHighestRarity = 7;
  // The colour the chest's name is written in.
  static constexpr const char* fontColor = "#af6a37";

  engine::Ref<engine::SpriteRenderer> lid;
  engine::Ref<engine::ParticleSystem> sparkles;
  engine::Ref<engine::SpriteRenderer> glow;
  float glowAlphaMaxPercentage = kGlowAlphaMax;
  float lidMaxLocalYPosition = kLidMaxLocalY;
  TreasureChestState state = TreasureChestState::Closed;
  engine::Ref<engine::AudioSource> openingSound;
  engine::Ref<engine::AudioSource> closingSound;
  SmoothStepHelper ssh;
  // What the chest holds; none once it is taken.
  engine::Ref<engine::GameObject> loot;
  float lootOrigScaleX = 1.0f;
  float lootOrigScaleY = 1.0f;
  // The templates a chest may hold, set on the chest template.
  std::vector<engine::Ref<engine::GameObject>> possibleContents;
  engine::Ref<TreasureChestContents> contents;
  // The chest's looks; mirrored to face the open floor.
  engine::Ref<engine::GameObject> sprites;
  bool justHadLoot = false;
  engine::Ref<engine::ParticleSystem> shine2;
  engine::Ref<Hero> hero;
  bool hasBeenOpened = false;
  bool lockedByBoss = false;
  // The glow of a guarded chest, and the burst when it is freed.
  engine::Ref<engine::ParticleSystem> bossParticles;
  engine::Ref<engine::ParticleSystem> bossParticlesFinale;
  engine::Ref<engine::AudioSource> unbossedSound;
  engine::Ref<engine::SpriteRenderer> unbossedGlow;
  bool lockedByElite = false;

  // Picks and hides the loot and marks the current room as holding a chest. A lock is set
  // before the call.
  void Init(Hero* hero);
  // Start the lid's movement; a hero's Interact calls them.
  void Open();
  void Close();
  // Whether a template may go into this chest under the rule in force for `hero`.
  bool LootFits(const engine::GameObject& candidate, const Hero* forHero) const;
  // The rarity the chest's equipment is given: 0 rolls it from the hero's passives, and a roll
  // may be capped by the rooms the run has reached.
  struct LootRarity {
    int rarity = 0;
    bool restrictedByRooms = false;
  };
  LootRarity ChooseRarity(Hero* forHero) const;

  // Gives a piece of loot to the hero: a weapon or potion goes into the inventory, gear onto
  // the hero's lists. With `equip` the piece is put in hand or worn; without it the piece is
  // tried on and the one worn before put back, and it is marked new. The chest may be none
  // (a restored run, the console).
  static void InitLootForHero(TreasureChest* chest, engine::GameObject* loot, Hero* hero,
                              bool equip);
  // Ready an item to be shown inside a chest rather than used.
  static void InitShieldVars(Shield* shield);
  static void InitOutfitVars(engine::GameObject* outfit);
  static void InitHeadgearVars(engine::GameObject* hat);

  void Update() override;
  void DumpFields(engine::Fields& fields) const override;

 private:
  void ParkLoot(engine::GameObject* made, Hero* forHero);
  void PoseLoot();
};

}  // namespace game
