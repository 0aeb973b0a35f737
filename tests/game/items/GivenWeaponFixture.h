#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Resources.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "tests/game/items/AxeFixture.h"

namespace gametest {

// The hero of the axe tests, handed the weapon of template `path` and holding it, its rolled
// attributes cleared so that the tests weigh its base damage alone.
template <class W>
class GivenWeaponTest : public AxeTest {
 protected:
  void Give(const char* path) {
    engine::GameObject* go = engine::Instantiate(engine::Resources::Load(path));
    ASSERT_NE(go, nullptr);
    weapon_ = go->GetComponent<W>();
    ASSERT_NE(weapon_, nullptr);
    hero().inventory->AddItemToInventory(weapon_);
    hero().inventory->Equip(go, false);
    harness().Step();
    game::Passives& p = hero().passives;
    p.gear_baseDamage = 0;
    p.gear_meleeDamage = 0;
    p.gear_emeraldDaggerDamage = 0;
    p.gear_katanaDamage = 0;
    p.gear_spikedClubDamage = 0;
  }

  W& weapon() { return *weapon_; }

  // A thing on the loot layer that an explosion flings, `dx` from the hero on the floor.
  engine::Rigidbody2D* PlaceLoot(float dx) {
    engine::GameObject* go = engine::GameObject::Create("Coin");
    go->SetTag(game::tags::kCoin);
    go->SetLayer(game::layers::kLoot);
    go->transform()->SetPosition({HeroAt().x + dx, FloorTop() + 0.2f, 0.0f});
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.15f);
    return body;
  }
  game::Passives& passives() { return hero().passives; }

  // The press only: the weapon strikes on this frame.
  void PressOnce() {
    harness().KeyDown(kAttackKey);
    harness().Step();
    harness().KeyUp(kAttackKey);
    harness().Step();
  }

 private:
  W* weapon_ = nullptr;
};

}  // namespace gametest
