#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/items/Axe.h"
#include "game/items/Inventory.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterType.h"
#include "game/progression/ShrineEffectsManager.h"
#include "game/story/Boss.h"
#include "game/story/BossBody.h"
#include "game/story/BossBodyOnFire.h"
#include "tests/game/core/GameSceneFixture.h"

namespace gametest {

// Hero 1 with the axe of its starting kit, on a floor of its own far from the rooms the
// scene builds, and helpers to put things in reach.
class AxeTest : public GameSceneTest {
 protected:
  using GameSceneTest::GameSceneTest;
  static constexpr engine::Vector3 kArena{500.0f, 500.0f, 0.0f};
  static constexpr float kFloorThickness = 1.0f;
  static constexpr int kRoomBuilt = 30;
  static constexpr int kAttackKey = 276;
  static constexpr int kShieldBlockKey = 275;
  // Comfortably beyond the hero's attack rate limit.
  static constexpr float kBetweenPresses = 0.4f;
  // In front of the hero's face, inside the swing.
  static constexpr float kInReach = 1.2f;
  static constexpr engine::Vector2 kMonsterSize{0.8f, 1.2f};
  static constexpr int kAxeDamage = 5;

  void SetUp() override {
    StartGameScene();
    // The first room puts the hero at its entrance once it is built.
    harness().Step(kRoomBuilt);
    hero_ = Hero1();
    ASSERT_NE(hero_, nullptr);
    hero_->transform()->SetPosition(kArena);
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    floor->SetTag(game::tags::kBlock);
    floor->SetLayer(game::layers::kDefault);
    floor->transform()->SetPosition({kArena.x, kArena.y - 0.9f - kFloorThickness * 0.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({40.0f, kFloorThickness});
    // Let the hero settle on it.
    harness().Step(60);
    // No critical hits unless a test asks for them.
    hero_->passives.critChance = 0;
    hero_->passives.gear_critChance = 0;
    // The starting axe rolls its own attributes, which count as gear; these tests weigh the
    // axe's base damage alone.
    game::Passives& p = hero_->passives;
    for (int* gear : {&p.gear_baseDamage, &p.gear_meleeDamage, &p.gear_axeDamage}) *gear = 0;
    game::InventoryItem* item = hero_->inventory ? hero_->inventory->equippedItem.get() : nullptr;
    axe_ = item ? item->GetComponent<game::Axe>() : nullptr;
    ASSERT_NE(axe_, nullptr) << "the starting kit puts the axe in hand";
    ASSERT_NE(game::ShrineEffectsManager::Global, nullptr);
  }

  game::Hero& hero() { return *hero_; }
  game::Axe& axe() { return *axe_; }
  engine::Vector3 HeroAt() const { return hero_->transform()->position(); }
  float FloorTop() const { return HeroAt().y - 0.9f; }

  void FaceLeft() {
    engine::Vector3 scale = hero_->transform()->localScale();
    scale.x = -std::abs(scale.x);
    hero_->transform()->SetLocalScale(scale);
  }

  // A plain monster standing on the floor, `dx` from the hero.
  game::Monster* PlaceMonster(float dx, int health, const std::string& name = "Ogre") {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(game::tags::kMonster);
    go->SetLayer(game::layers::kMonsters);
    go->transform()->SetPosition({HeroAt().x + dx, FloorTop() + kMonsterSize.y * 0.5f, 0.0f});
    go->AddComponent<engine::Rigidbody2D>()->SetFreezeRotation(true);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(kMonsterSize);
    auto* monster = go->AddComponent<game::Monster>();
    monster->monsterType = game::MonsterType::Ogre;
    monster->maxHealth = health;
    monster->health = health;
    monster->isAlive = true;
    return monster;
  }

  // Knock-back carries a struck monster off; this puts it back, standing still.
  void BackInReach(game::Monster* monster, float dx = kInReach) {
    monster->transform()->SetPosition({HeroAt().x + dx, FloorTop() + kMonsterSize.y * 0.5f, 0.0f});
    monster->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2::zero());
    harness().Step();
  }

  // A solid thing of the level in front of the hero's face.
  engine::GameObject* PlaceSolid(const std::string& name, const std::string& tag) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(tag);
    go->SetLayer(game::layers::kDefault);
    go->transform()->SetPosition({HeroAt().x + 0.4f + 0.5f, HeroAt().y + 0.6f, 0.0f});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 3.0f});
    return go;
  }

  game::ShrineEffectsManager& Shrines() { return *game::ShrineEffectsManager::Global; }

  // A hittable part of a boss, `at` from it, able to burn; a trigger, as boss parts are.
  static game::BossBody* BurnableBossPart(game::Boss& boss, const std::string& name,
                                          engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name, boss.gameObject());
    go->SetTag(game::tags::kBossBody);
    go->SetLayer(game::layers::kBossBodies);
    go->transform()->SetLocalPosition({at.x, at.y, 0.0f});
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    auto* body = go->AddComponent<game::BossBody>();
    body->boss = &boss;
    auto* fire = go->AddComponent<game::BossBodyOnFire>();
    fire->bossBody = body;
    fire->ps = go->AddComponent<engine::ParticleSystem>();
    fire->SetEnabled(false);
    body->onFire = fire;
    return body;
  }

  // One press and release of Attack, then time for the next press to count.
  void PressAttack() {
    harness().KeyDown(kAttackKey);
    harness().Step();
    harness().KeyUp(kAttackKey);
    harness().Step();
    harness().StepSeconds(kBetweenPresses);
  }

  int AttacksPerformed() const { return hero_->stats->attacksPerformed; }
  float RightArmAngle() const { return hero_->rightArm->transform()->localEulerAngles().z; }

  game::CombatLog& Log() { return *game::MyUI::GetUI()->combatLog; }
  // The combat-log lines that contain `text`, oldest first.
  std::vector<std::string> LinesWith(const std::string& text) {
    std::vector<std::string> lines;
    for (const game::CombatLogEvent& e : Log().events) {
      if (e.description.find(text) != std::string::npos) lines.push_back(e.description);
    }
    return lines;
  }

 private:
  game::Hero* hero_ = nullptr;
  game::Axe* axe_ = nullptr;
};

}  // namespace gametest
