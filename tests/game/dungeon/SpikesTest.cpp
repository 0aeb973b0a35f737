/*
 * Checks whom spikes hurt, how often and what the combat log says about it. Each test places
 * spikes at or just below a target, lets time pass, then compares health with the value noted
 * beforehand. Heroes are hit repeatedly under a shared cool-down, while a monster must be on
 * screen to be hurt at all.
 */
#include "game/dungeon/Spikes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.h"
#include "game/core/TemplatePaths.h"
#include "game/core/hero/Hero.h"
#include "game/monsters/Monster.h"
#include "tests/game/dungeon/TrapSceneFixture.h"

namespace {

// The monster's log line below spells this 3 out in its text, so the two must change together.
constexpr int kDamage = 3;

class SpikesTest : public gametest::TrapSceneTest {
 protected:
  game::Spikes* PlaceSpikes(engine::Vector3 at) {
    engine::GameObject* go = Place(game::templates::kSpikes, at);
    auto* spikes = go->GetComponent<game::Spikes>();
    spikes->damage = kDamage;
    return spikes;
  }

  static std::string HeroLine(int dealt) {
    return "<color=#d80000>The <color=#ffffff>spike trap</color> punctured you for " +
           std::to_string(dealt) + " damage.</color>";
  }
};

TEST_F(SpikesTest, AHeroStandingInSpikesIsHurtOncePerCoolDown) {
  PlaceSpikes(Beside(0.0f, -0.3f));
  const int before = hero_->health;

  // Hits at once, then at 0.75 s and 1.5 s; the next is not due until 2.25 s.
  HoldFor(hero_->gameObject(), 2.1f);

  // The damage per hit is worked out from the loss, not assumed to be kDamage. The division drops
  // any remainder, which the check on the total then catches: a loss of 10 gives 3 per hit, and 3
  // * 3 is not 10.
  const int perHit = (before - hero_->health) / 3;
  EXPECT_GT(perHit, 0);
  EXPECT_EQ(before - hero_->health, 3 * perHit);
  EXPECT_EQ(CountLines(HeroLine(perHit)), 3u);
}

TEST_F(SpikesTest, TwoRowsOfSpikesShareOneCoolDown) {
  PlaceSpikes(Beside(0.0f, -0.3f));
  PlaceSpikes(Beside(0.3f, -0.3f));
  const int before = hero_->health;

  HoldFor(hero_->gameObject(), 2.1f);

  const int perHit = (before - hero_->health) / 3;
  EXPECT_GT(perHit, 0);
  // With a cool-down for each row there would be six lines, three from each.
  EXPECT_EQ(CountLines(HeroLine(perHit)), 3u) << "the second row waits for the first's cool-down";
}

TEST_F(SpikesTest, AHeroWhoCannotTakeDamageIsSpared) {
  PlaceSpikes(Beside(0.0f, -0.3f));
  hero_->isWaypointing = true;
  const int before = hero_->health;

  HoldFor(hero_->gameObject(), 1.0f);

  EXPECT_EQ(hero_->health, before);
}

TEST_F(SpikesTest, AMonsterOnScreenIsHurtThrownAndNamedInTheLog) {
  game::Monster* ogre = SpawnMonster("Ogre", Beside(2.5f, 0.5f));
  ASSERT_NE(ogre, nullptr);
  harness().Step(2);
  // Placed only after two frames, at the spot where the ogre then stands.
  game::Spikes* spikes = PlaceSpikes(ogre->transform()->position() + engine::Vector3(0, -0.6f, 0));
  spikes->facingEast = true;
  const int before = ogre->health;

  // Well short of the 0.75 s cool-down, so exactly one hit and one line are expected.
  harness().StepSeconds(0.1f);

  EXPECT_EQ(ogre->health, before - kDamage);
  EXPECT_EQ(CountLines("The <color=#ffffff>spike trap</color> punctured <color=" +
                       game::CombatLog::GetHexColorFromEntityType(ogre->GetEntityType()) + ">" +
                       ogre->gameObject()->name() + "</color> for 3 damage."),
            1u);
  EXPECT_GT(ogre->GetComponent<engine::Rigidbody2D>()->velocity().x, 0.0f)
      << "thrown the way the spikes face";
}

TEST_F(SpikesTest, AMonsterOffScreenIsNeverHurt) {
  // Far beyond the camera's view of the town.
  game::Monster* ogre = SpawnMonster("Ogre", Beside(200.0f, 50.0f));
  ASSERT_NE(ogre, nullptr);
  auto* body = ogre->GetComponent<engine::Rigidbody2D>();
  // Without gravity the ogre does not fall away from the spikes put beneath it.
  body->SetGravityScale(0.0f);
  PlaceSpikes(ogre->transform()->position() + engine::Vector3(0, -0.6f, 0));
  const int before = ogre->health;

  // Long enough for two hits at the usual pace, so unchanged health cannot be put down to the
  // cool-down.
  HoldFor(ogre->gameObject(), 1.0f);

  EXPECT_EQ(ogre->health, before);
}

}  // namespace
