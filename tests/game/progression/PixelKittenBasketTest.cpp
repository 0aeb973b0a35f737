/*
 * Plays the sacrifice of kittens from the town's basket and checks what a hero gains, in what
 * order the kittens go and when the basket closes. A test calls Start, which holds the heroes in
 * place and finds the basket, then uses a simulated key press or calls the basket directly. A
 * kitten leaves its row soon after the press, but the health comes only when it bursts, so game
 * time must pass between the two. Other tests cover the silent removal of kittens already
 * sacrificed before a restart or a save.
 */
#include "game/progression/PixelKittenBasket.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/PersistentFiles.h"
#include "game/core/Tags.h"
#include "game/progression/ChallengeType.h"
#include "game/progression/PixelKitten.h"
#include "game/progression/Punisher.h"
#include "game/progression/Punishments.h"
#include "game/progression/QuickRestart.h"
#include "game/savedrun/GameSaver.h"
#include "tests/game/progression/LootSceneFixture.h"

namespace {

// The character code of a lower-case e, the key that triggers the sacrifice once the hero stands
// at the basket.
constexpr int kKeyE = 101;
// The rise, the hover and a frame or two to burst.
constexpr float kSacrificeSeconds = 1.0f + 0.75f + 0.1f;
// Waited on top of the burst, so that Sacrifice takes 1.85 + 1.0 = 2.85 seconds of game time.
// Without it the next key press could fall while the hero still cannot act.
constexpr float kFlinchSeconds = 1.0f;

class PixelKittenBasketTest : public gametest::LootSceneTest {
 protected:
  // Whatever the scene must find as it starts, such as a challenge manager or a quick-restart
  // marker, has to be set up before this call. basket_ is null until then.
  void Start(int heroes = 1) {
    StartWithHeroes(heroes);
    engine::GameObject* go = engine::GameObject::FindWithTag(game::tags::kPixelKittenBasket);
    ASSERT_NE(go, nullptr) << "the basket stands in the town";
    basket_ = go->GetComponent<game::PixelKittenBasket>();
  }

  // Moves the transform and the rigidbody to the same point, so that the two do not disagree when
  // physics next runs. The two frames let the move take effect before a key is pressed.
  void StandAtBasket(game::Hero* hero) {
    const engine::Vector3 at = basket_->transform()->position() + engine::Vector3(0.5f, 0.9f, 0);
    hero->transform()->SetPosition(at);
    hero->GetComponent<engine::Rigidbody2D>()->SetPosition({at.x, at.y});
    harness().Step(2);
  }

  // Plays one whole sacrifice, from stepping up to the basket to being free to act again, so calls
  // can follow each other directly.
  void Sacrifice(game::Hero* hero) {
    StandAtBasket(hero);
    harness().TapKey(kKeyE);
    // The sacrifice's point of damage makes the hero flinch; he acts again once it passes.
    harness().StepSeconds(kSacrificeSeconds + kFlinchSeconds);
  }

  // The box collider stands for the basket's state: it is switched off once the ninth kitten has
  // been sacrificed.
  bool BasketOpen() const { return basket_->GetComponent<engine::BoxCollider2D>()->enabled(); }

  game::PixelKittenBasket* basket_ = nullptr;
};

// Follows a single kitten through its phases: two frames after the key, 1.0 second for the rise,
// then 0.85 for the hover and the burst, which together cover kSacrificeSeconds.
TEST_F(PixelKittenBasketTest, ASacrificedKittenRisesBurstsAndGivesTenMaximumHealth) {
  Start();
  game::Hero* hero = Hero1();
  ASSERT_EQ(basket_->bottomRowKittens.size(), 5u);
  ASSERT_EQ(basket_->topRowKittens.size(), 4u);
  const int maxHealth = hero->maxHealth;
  const int health = hero->health;
  // A copy of the row, needed because the chosen kitten drops out of topRowKittens when it is
  // picked and could no longer be found there.
  const std::vector<engine::Ref<game::PixelKitten>> top = basket_->topRowKittens;

  StandAtBasket(hero);
  harness().TapKey(kKeyE);
  harness().Step(2);
  ASSERT_EQ(basket_->topRowKittens.size(), 3u) << "a top-row kitten goes first";
  // Held by reference: the burst destroys the kitten.
  engine::Ref<game::PixelKitten> chosen;
  // The chosen kitten is known by its rising phase and not by its place, so the test does not
  // depend on which of the four is picked.
  for (const auto& kitten : top) {
    if (kitten && kitten->phase == game::PixelKitten::kRising) chosen = kitten;
  }
  ASSERT_NE(chosen, nullptr);
  const float restingY = chosen->transform()->localPosition().y;
  harness().StepSeconds(1.0f);
  EXPECT_EQ(chosen->phase, game::PixelKitten::kHovering);
  EXPECT_GT(chosen->transform()->localPosition().y, restingY + 0.7f);
  EXPECT_EQ(hero->maxHealth, maxHealth) << "nothing until the burst";

  harness().StepSeconds(0.85f);
  EXPECT_EQ(hero->maxHealth, maxHealth + 10);
  // This is the net change: health ends 10 up although the sacrifice also hurts the hero.
  EXPECT_EQ(hero->health, health + 10);
  EXPECT_EQ(hero->kittensSacrificed, 1);
  EXPECT_EQ(CountLines("You sacrificed a kitten and gained 10 max health. Mmm."), 1u);
  harness().Step(1);
  EXPECT_EQ(chosen, nullptr) << "the kitten is gone";
}

// Nine kittens, four above and five below. After the third the rows hold 1 and min(5, 6) = 5;
// after the sixth, max(0, -2) = 0 and 3. The basket stays open until both are 0.
TEST_F(PixelKittenBasketTest, TheTopRowGoesFirstAndTheNinthKittenClosesTheBasket) {
  Start();
  game::Hero* hero = Hero1();
  for (int i = 1; i <= 9; ++i) {
    SCOPED_TRACE(i);
    Sacrifice(hero);
    EXPECT_EQ(basket_->topRowKittens.size(), static_cast<size_t>(std::max(0, 4 - i)));
    EXPECT_EQ(basket_->bottomRowKittens.size(), static_cast<size_t>(std::min(5, 9 - i)));
    EXPECT_EQ(BasketOpen(), i < 9);
  }
  EXPECT_EQ(hero->kittensSacrificed, 9);
  // A direct call needs neither the key nor the collider, so it shows that the method itself
  // ignores an empty basket.
  basket_->SacrificeAKitten();
  EXPECT_EQ(hero->kittensSacrificed, 9) << "an empty basket does nothing";
}

// The second hero does the sacrificing, so a gain limited to the one at the basket, or to the
// first hero, would show up.
TEST_F(PixelKittenBasketTest, InCoopBothHeroesGainAndCountEveryKitten) {
  Start(2);
  const std::vector<game::Hero*> heroes = Heroes();
  const int first = heroes[0]->maxHealth;
  const int second = heroes[1]->maxHealth;
  Sacrifice(heroes[1]);
  EXPECT_EQ(heroes[0]->maxHealth, first + 10);
  EXPECT_EQ(heroes[1]->maxHealth, second + 10);
  EXPECT_EQ(heroes[0]->kittensSacrificed, 1);
  EXPECT_EQ(heroes[1]->kittensSacrificed, 1);
}

// The flags are set on the live record after Start. Doubling costs one more point of health, a net
// 9 instead of 10, while the maximum still rises by 10.
TEST_F(PixelKittenBasketTest, UnderDoubleEnemyDamageTheSacrificeNetsNine) {
  Start();
  game::Punishments& punishments = UI()->punisher->finalPunishments;
  punishments.areEnabled = true;
  punishments.enemiesDealDoubleDamage = true;
  game::Hero* hero = Hero1();
  const int health = hero->health;
  const int maxHealth = hero->maxHealth;
  Sacrifice(hero);
  EXPECT_EQ(hero->health, health + 9);
  EXPECT_EQ(hero->maxHealth, maxHealth + 10);
}

// The manager is put in place before Start. The whole key press and wait are played, so a
// sacrifice that was merely delayed would still be caught.
TEST_F(PixelKittenBasketTest, NoKittenIsSacrificedDuringAChallenge) {
  KeepChallengeManager(game::ChallengeType::ShieldChallenge);
  Start();
  game::Hero* hero = Hero1();
  Sacrifice(hero);
  EXPECT_EQ(hero->kittensSacrificed, 0);
  EXPECT_EQ(basket_->topRowKittens.size(), 4u);
}

// The marker is made before the scene loads and must survive the load, hence DontDestroyOnLoad.
// Its 6 kittens take the 4 of the top row and 2 of the bottom, leaving 3.
TEST_F(PixelKittenBasketTest, AQuickRestartStartsWithTheSacrificedKittensGone) {
  engine::GameObject* marker = engine::GameObject::Create("QUICK_RESTART");
  marker->SetTag(game::tags::kQuickRestart);
  marker->AddComponent<game::QuickRestart>()->kittensToKill = 6;
  engine::Object::DontDestroyOnLoad(marker);
  Start();
  EXPECT_TRUE(basket_->topRowKittens.empty());
  ASSERT_EQ(basket_->bottomRowKittens.size(), 3u);
  EXPECT_EQ(Hero1()->kittensSacrificed, 6);
  EXPECT_TRUE(BasketOpen()) << "the removal leaves the basket open";
  harness().Step(1);
  // Counts the kittens alive in the scene itself, as one could leave the row lists and still be
  // standing there.
  EXPECT_EQ(gametest::CountLive<game::PixelKitten>(harness()), 3);
  EXPECT_EQ(CountLines("You sacrificed a kitten and gained 10 max health. Mmm."), 0u)
      << "the removal is silent";
}

TEST_F(PixelKittenBasketTest, ARestoredSavedRunStartsWithTheSacrificedKittensGone) {
  Start();
  // Five sacrifices use up the top row and one kitten below, so the restored basket must hold 0
  // and 4.
  for (int i = 0; i < 5; ++i) Sacrifice(Hero1());
  ASSERT_EQ(Hero1()->kittensSacrificed, 5);
  game::GameSaver::global->SaveGame();
  // The save may still be waiting to be written. It has to be on disk before a second harness
  // reads the same data directory.
  engine::Files::FinishPendingWrites();
  ASSERT_TRUE(harness().LogContains("SavedGame written to: "));

  engine::testing::HarnessOptions options = Options();
  options.dataDir = harness().dataDir();
  engine::testing::Harness next(options);
  next.StartScene("Dungeon-Day14");
  gametest::BuildTheTown(next);
  next.Step(1);
  // basket_ points into the first harness's scene, so the restored basket is looked up afresh.
  auto* basket = engine::GameObject::FindWithTag(game::tags::kPixelKittenBasket)
                     ->GetComponent<game::PixelKittenBasket>();
  EXPECT_TRUE(basket->topRowKittens.empty());
  EXPECT_EQ(basket->bottomRowKittens.size(), 4u);
  EXPECT_EQ(Hero1()->kittensSacrificed, 5);
  EXPECT_EQ(gametest::CountLive<game::PixelKitten>(next), 4);
}

// The first removal of 6 uses up the 4 top kittens and the first 2 below, so the old bottom[2] to
// bottom[4] move to places 0 to 2.
TEST_F(PixelKittenBasketTest, TheResumedRemovalTakesTheTopRowThenTheBottomInCreationOrder) {
  Start();
  const std::vector<engine::Ref<game::PixelKitten>> bottom = basket_->bottomRowKittens;
  basket_->DestroyKittensFromResumingGame(6);
  ASSERT_EQ(basket_->bottomRowKittens.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(basket_->bottomRowKittens[i], bottom[i + 2]);
  // Asks for 10 with 3 left. Unlike the ninth sacrifice, a removal leaves the basket open though
  // empty, so the last call must return with no kitten to take.
  basket_->DestroyKittensFromResumingGame(10);
  EXPECT_TRUE(basket_->bottomRowKittens.empty()) << "more than there are stops quietly";
  EXPECT_TRUE(BasketOpen());
  basket_->SacrificeAKitten();
}

}  // namespace
