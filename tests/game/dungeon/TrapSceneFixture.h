#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Resources.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LevelCreator.h"
#include "game/items/Shield.h"
#include "game/monsters/Monster.h"
#include "game/monsters/Ogre.h"
#include "game/monsters/OgreIsHoldingBottle.h"
#include "game/monsters/OgreIsThrowingBottle.h"
#include "tests/game/progression/LootSceneFixture.h"

namespace gametest {

// The home town with hero 1 free to be hurt and pushed, and traps and monsters put beside
// it. A creature can be held in place, so that a trap keeps touching it.
class TrapSceneTest : public LootSceneTest {
 protected:
  // The first keyboard player's ShieldBlock key.
  static constexpr int kShieldBlockKey = 275;

  void SetUp() override {
    StartWithHeroes(1);
    hero_ = Hero1();
    ASSERT_NE(hero_, nullptr);
    HeroBody().SetBodyType(engine::RigidbodyType2D::Dynamic);
    home_ = At(hero_);
  }

  engine::Rigidbody2D& HeroBody() const { return *hero_->GetComponent<engine::Rigidbody2D>(); }
  engine::Vector3 Beside(float dx, float dy = 0.0f) const {
    return home_ + engine::Vector3(dx, dy, 0.0f);
  }

  static engine::GameObject* Place(const std::string& path, engine::Vector3 at) {
    engine::GameObject* t = engine::Resources::Load(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? engine::Instantiate(t, at, engine::Quaternion::identity()) : nullptr;
  }

  // A monster of the game's own kind template, set up for the hero. An ogre here never
  // throws: its bottles would set off bombs and stun the hero the traps are tried on.
  game::Monster* SpawnMonster(const std::string& kind, engine::Vector3 at) {
    engine::GameObject* go = Place("Prefabs/Monsters/" + kind, at);
    if (!go) return nullptr;
    auto* monster = go->GetComponent<game::Monster>();
    game::Monster::InitMonster(monster, hero_, false);
    engine::Object::Destroy(go->GetComponent<game::OgreIsThrowingBottle>());
    engine::Object::Destroy(go->GetComponent<game::OgreIsHoldingBottle>());
    engine::Object::Destroy(go->GetComponent<game::Ogre>());
    return monster;
  }

  // Holds the ShieldBlock button, or lets it go, and steps until the shield follows (a hero
  // still reeling from a hit moves his shield only once he can act again).
  void HoldShield(bool raised) {
    if (raised) {
      harness().KeyDown(kShieldBlockKey);
    } else {
      harness().KeyUp(kShieldBlockKey);
    }
    for (int frame = 0; frame < 60 && (frame == 0 || hero_->shield->IsRaised() != raised);
         ++frame) {
      harness().Step();
    }
  }

  // Steps the game while the object stays where it is, however it is pushed.
  void HoldFor(engine::GameObject* go, float seconds) {
    const engine::Vector3 at = go->transform()->position();
    auto* body = go->GetComponent<engine::Rigidbody2D>();
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
      harness().Step();
      if (body) {
        body->SetPosition({at.x, at.y});
        body->SetVelocity(engine::Vector2::zero());
      }
      go->transform()->SetPosition(at);
    }
  }

  game::Hero* hero_ = nullptr;
  engine::Vector3 home_;
};

}  // namespace gametest
