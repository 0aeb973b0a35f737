/*
 * Hangs a poison trap near a hero, lets simulated time run and judges the result by combat log
 * lines, lost health and clouds left in the room. The fixture supplies the hero and the log
 * counts, and each test sets up its own trap and hands it the hero through Init before time
 * advances. Log counts add up over a whole test, so the order of its waits and cases matters.
 */
#include "game/dungeon/PoisonTrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/PoisonCloud.h"
#include "game/items/Shield.h"
#include "tests/game/dungeon/TrapSceneFixture.h"

namespace {

// An odd value shows how halving rounds: half of 5 is 2.5, which gives 3 rounded up but 2 cut off.
constexpr int kDamage = 5;
constexpr const char* kTriggeredLine = "You triggered an <color=#9fcc00>acid cloud trap</color>!";

class PoisonTrapTest : public gametest::TrapSceneTest {
 protected:
  // A skull looking straight down at the hero from a few units above.
  game::PoisonTrap* PlaceTrapAbove(float height) {
    engine::GameObject* go = Place(game::templates::kPoisonTrap, Beside(0.0f, height));
    auto* trap = go->GetComponent<game::PoisonTrap>();
    trap->damage = kDamage;
    trap->Init(hero_);
    return trap;
  }

  // Takes the damage as measured from the hero's health, so the log text and the real loss must
  // agree.
  static std::string CorrodedLine(int dealt) {
    return "<color=#d80000>The <color=#9fcc00>acid cloud</color> corroded you for " +
           std::to_string(dealt) + " damage.</color>";
  }

  // The clouds drifting in the room, which holds everything made during play.
  static size_t Clouds() {
    engine::GameObject* room = game::LevelCreator::GetLevelCreator()->currentLevelContainer.get();
    return room->GetComponentsInChildren<game::PoisonCloud>(true).size();
  }
};

TEST_F(PoisonTrapTest, AHeroOnTheLineIsCorrodedByTheCloudAndTheTrapRearms) {
  PlaceTrapAbove(3.0f);
  const int before = hero_->health;

  // Armed after 0.5 s; the cloud drifts the few units down to the hero.
  HoldFor(hero_->gameObject(), 3.0f);
  ASSERT_EQ(CountLines(kTriggeredLine), 1u);
  const int dealt = before - hero_->health;
  EXPECT_GT(dealt, 0);
  EXPECT_EQ(CountLines(CorrodedLine(dealt)), 1u) << "one cloud, one hurt";

  // The skull rests 4.75 s after its breath, then breathes again.
  HoldFor(hero_->gameObject(), 1.0f);
  // At 4 s in total the second breath, due at about 0.5 + 4.75 = 5.25 s, has not come; at 6 s it
  // has, and a third is not due before about 10 s.
  EXPECT_EQ(CountLines(kTriggeredLine), 1u);
  HoldFor(hero_->gameObject(), 2.0f);
  EXPECT_EQ(CountLines(kTriggeredLine), 2u);
}

TEST_F(PoisonTrapTest, ACloudDissolvesAndIsGone) {
  PlaceTrapAbove(3.0f);
  HoldFor(hero_->gameObject(), 2.5f);
  // Without this breath, finding no clouds at the end would prove nothing.
  ASSERT_EQ(CountLines(kTriggeredLine), 1u);
  // It touched the hero and dissolves for 2.5 s; the next breath is not due before 5.25 s.
  EXPECT_EQ(Clouds(), 1u);
  // This ends at 4.5 s, before the next breath, so a new cloud cannot hide that the first is gone.
  HoldFor(hero_->gameObject(), 2.0f);
  EXPECT_EQ(Clouds(), 0u);
}

TEST_F(PoisonTrapTest, NothingSetsItOffButAVisibleHeroFirstOnTheLine) {
  struct Case {
    const char* what;
    bool stealthed;
    bool monsterInBetween;
  };
  for (const Case& c : std::vector<Case>{{"a stealthed hero", true, false},
                                         {"a hero behind a monster", false, true}}) {
    SCOPED_TRACE(c.what);
    hero_->isStealthed = c.stealthed;
    engine::GameObject* blocker = nullptr;
    if (c.monsterInBetween) {
      blocker = engine::GameObject::Create("Blocker");
      blocker->SetLayer(game::layers::kMonsters);
      blocker->transform()->SetPosition(Beside(0.0f, 1.6f));
      blocker->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    }
    game::PoisonTrap* trap = PlaceTrapAbove(3.0f);
    // Well past the 0.5 s of arming, so silence cannot come from a trap that is not ready yet.
    HoldFor(hero_->gameObject(), 1.5f);
    EXPECT_EQ(CountLines(kTriggeredLine), 0u);
    engine::Object::Destroy(trap->gameObject());
    if (blocker) engine::Object::Destroy(blocker);
    hero_->isStealthed = false;
    // A frame passes after the removal, before the next case places its trap at the same height.
    harness().Step();
  }
}

TEST_F(PoisonTrapTest, AShieldRaisedTowardTheSkullHoldsItBackUnlessFarBelowAndHalvesTheAcid) {
  HoldShield(true);
  ASSERT_TRUE(hero_->shield->IsRaised());
  // The sign puts the trap on the side the hero faces: 0.3 to the right, or -0.3 when facing left.
  const float facing = hero_->FacesRight() ? 1.0f : -1.0f;
  struct Case {
    float height;
    bool fires;
  };
  // The silent case must come first: a line logged by a firing trap would still be counted in the
  // case after it.
  for (const Case& c : std::vector<Case>{{2.5f, false}, {3.5f, true}}) {
    SCOPED_TRACE(c.height);
    engine::GameObject* go = Place(game::templates::kPoisonTrap, Beside(0.3f * facing, c.height));
    auto* trap = go->GetComponent<game::PoisonTrap>();
    trap->damage = kDamage;
    trap->Init(hero_);
    // Read anew for each case, so only that case's loss is compared.
    const int before = hero_->health;
    HoldFor(hero_->gameObject(), 3.0f);
    EXPECT_EQ(CountLines(kTriggeredLine), c.fires ? 1u : 0u);
    EXPECT_EQ(before - hero_->health, c.fires ? 3 : 0) << "the ceiling of half of 5";
    engine::Object::Destroy(go);
    harness().Step();
  }
}

TEST_F(PoisonTrapTest, ATrapOffScreenNeverFires) {
  engine::GameObject* go = Place(game::templates::kPoisonTrap, Beside(200.0f, 53.0f));
  auto* trap = go->GetComponent<game::PoisonTrap>();
  trap->Init(hero_);
  // A hero standing right under it, far from the camera, which stays with hero 1.
  engine::GameObject* other = engine::GameObject::Create("Bystander");
  // With a hero's tag, layer and a collider, 3 units below the trap, the bystander leaves distance
  // from the camera as the reason for silence.
  other->SetTag(game::tags::kHero);
  other->SetLayer(game::layers::kHeroes);
  other->transform()->SetPosition(Beside(200.0f, 50.0f));
  other->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
  harness().StepSeconds(1.5f);
  EXPECT_FALSE(trap->enabled());
  EXPECT_EQ(CountLines(kTriggeredLine), 0u);
}

}  // namespace
