#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/scene/Resources.h"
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
