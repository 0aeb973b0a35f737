/*
 * Checks when the hero's shield goes up, what keeps it down, and what blocking and equipping leave
 * behind. The tests drive the block key through the fixture and step a few frames, because the
 * shield reacts during the frame update and not at the key press itself. The raised state and the
 * shield's collider are expected to change together, so that blows are stopped exactly while the
 * shield is up.
 */
#include "game/items/Shield.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/items/EquipmentManager.h"
#include "game/items/HeroIsStealthed.h"
#include "game/items/ShieldBlockSpark.h"
#include "game/items/ShieldCollider.h"
#include "game/menu/MassiveGui.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/monsters/Feeler.h"
#include "tests/game/monsters/MonsterFightFixture.h"

namespace {

using gametest::MonsterFightTest;

// Works on the shield the hero starts with, so Held may be used without equipping anything first.
class ShieldTest : public MonsterFightTest {
 protected:
  game::Shield& Held() { return *hero().shield; }
  bool ColliderOn() { return Held().shieldCollider->gameObject()->activeSelf(); }
};

TEST_F(ShieldTest, HeldUpWhileTheButtonIsHeldWithItsColliderInFrontAndDownOnRelease) {
  ASSERT_FALSE(Held().IsRaised());
  EXPECT_FALSE(ColliderOn());
  HoldShield();
  harness().Step(2);
  EXPECT_TRUE(Held().IsRaised());
  EXPECT_TRUE(ColliderOn());
  const float front = Held().shieldCollider->transform()->position().x - HeroAt().x;
  // The sign follows the hero's facing, so the check holds whichever way the fixture turns him.
  EXPECT_GT(front * (hero().FacesRight() ? 1.0f : -1.0f), 0.0f) << "in front of the hero";
  harness().KeyUp(kShieldBlockKey);
  harness().Step(2);
  EXPECT_FALSE(Held().IsRaised());
  EXPECT_FALSE(ColliderOn());
}

TEST_F(ShieldTest, RaisingItEndsStealth) {
  hero().stealthComponent->FadeOut();
  // Stealth takes a while to set in after FadeOut, hence the full second before it is asserted.
  harness().StepSeconds(1.0f);
  ASSERT_TRUE(hero().isStealthed);
  HoldShield();
  harness().Step(2);
  EXPECT_FALSE(hero().isStealthed);
}

TEST_F(ShieldTest, AFeelerHangingOnTheHerosFrontKeepsItDown) {
  engine::GameObject* go = engine::GameObject::Create("Feeler");
  auto* feeler = go->AddComponent<game::Feeler>();
  go->transform()->SetPosition(HeroAt() +
                               engine::Vector3(hero().FacesRight() ? 1.0f : -1.0f, 0.0f, 0.0f));
  // The feeler must be in the hero's list as well as standing in front of him.
  hero().feelers.emplace_back(feeler);
  HoldShield();
  harness().Step(3);
  EXPECT_FALSE(Held().IsRaised());
  // Behind him it does not stop the shield.
  go->transform()->SetPosition(HeroAt() -
                               engine::Vector3(hero().FacesRight() ? 1.0f : -1.0f, 0.0f, 0.0f));
  // The block key is still down from before, so the shield rises by itself once the way is clear,
  // without a second press.
  harness().Step(2);
  EXPECT_TRUE(Held().IsRaised());
}

TEST_F(ShieldTest, ABlockLeavesASparkThatGoesAfterAMoment) {
  Held().HitShield(HeroAt());
  harness().Step();
  EXPECT_EQ(CountLive<game::ShieldBlockSpark>(), 1);
  harness().StepSeconds(0.4f);
  EXPECT_EQ(CountLive<game::ShieldBlockSpark>(), 0);
}

TEST_F(ShieldTest, EquippingTheWornShieldAgainFilesItOnlyOnce) {
  // A reference and not a copy, so the size read after Equip is the current one.
  const auto& shields = hero().em->shields;
  ASSERT_EQ(shields.size(), 1u) << "the starting shield is filed";
  Held().Equip(&hero());
  EXPECT_EQ(shields.size(), 1u);
  EXPECT_EQ(UI()->massiveGui->shieldsCat->items.size(), 1u) << "and has one row";
  EXPECT_FALSE(Held().IsRaised()) << "a newly equipped shield starts lowered";
}

}  // namespace
