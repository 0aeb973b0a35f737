/*
 * Runs shrines through a started scene: a console command spawns one, a hero is placed at it and
 * presses the key, and the resulting boon is read from the shared ShrineEffectsManager. The checks
 * then follow the flags, the heroes' looks, the floating texts and the coins while game time is
 * stepped past the end of the boon. Pop-up layout, random stones and shrines drawn by a room are
 * covered as well. The manager and the UI come from the scene, so the helpers work only after
 * SetUp has started it.
 */
#include "game/progression/Shrine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "game/core/Tags.h"
#include "game/devtools/DevConsole.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/FloatingText.h"
#include "game/hud/InteractionText.h"
#include "game/hud/ShrinePopUp.h"
#include "game/progression/ShrineEffect.h"
#include "game/progression/ShrineEffectsManager.h"
#include "game/progression/ShrineStone.h"
#include "tests/game/progression/LootSceneFixture.h"

namespace {

constexpr int kKeyE = 101;

// Ties a spawn command to what its stone must cause. The flag is a pointer to member, so one loop
// can read a different bool of the same manager for each row, as in Boons().*stone.flag.
struct StoneCase {
  const char* command;
  game::ShrineStoneType type;
  bool game::ShrineEffectsManager::*flag;
  const char* exclaim;
};

const StoneCase kStones[] = {
    {"spawn double damage shrine", game::ShrineStoneType::DoubleDamage,
     &game::ShrineEffectsManager::doubleDamageEffectIsActive, "Double Damage!"},
    {"spawn haste shrine", game::ShrineStoneType::Haste,
     &game::ShrineEffectsManager::hasteEffectIsActive, "Swiftness!"},
    {"spawn wealth shrine", game::ShrineStoneType::Wealth,
     &game::ShrineEffectsManager::wealthEffectIsActive, "Wealth!"},
    {"spawn health regen shrine", game::ShrineStoneType::Regen,
     &game::ShrineEffectsManager::healthRegenEffectIsActive, "Health Regen!"},
    {"spawn cold shrine", game::ShrineStoneType::Cold,
     &game::ShrineEffectsManager::coldEffectIsActive, "Chilling!"},
    {"spawn fire shrine", game::ShrineStoneType::Fire,
     &game::ShrineEffectsManager::fireEffectIsActive, "Fire!"},
};

class ShrineTest : public gametest::LootSceneTest {
 protected:
  // SetUp runs on the finished fixture object, so the call reaches an overriding Players(). The
  // same call in a constructor of this class would always give 1.
  void SetUp() override { StartWithHeroes(Players()); }
  virtual int Players() const { return 1; }

  // Runs the command and returns the shrine at the back of the tag search, which is taken to be
  // the newest one. The count before and after shows that exactly one was added. The checks are
  // EXPECT because an ASSERT cannot be used in a function that returns a value.
  game::Shrine& Spawn(const char* command) {
    const size_t before = engine::GameObject::FindGameObjectsWithTag(game::tags::kShrine).size();
    EXPECT_TRUE(UI()->devConsole->RunCommand(command));
    const auto shrines = engine::GameObject::FindGameObjectsWithTag(game::tags::kShrine);
    EXPECT_EQ(shrines.size(), before + 1);
    return *shrines.back()->GetComponent<game::Shrine>();
  }

  // Puts the hero slightly beside and above the shrine's origin. The transform and the physics
  // body are both moved so that they agree on where he is, and two steps pass before a caller
  // presses a key or reads the pop-up.
  void StandAt(game::Hero* hero, const game::Shrine& shrine) {
    const engine::Vector3 at = shrine.transform()->position() + engine::Vector3(0.2f, 1.0f, 0.0f);
    hero->transform()->SetPosition(at);
    if (auto* body = hero->GetComponent<engine::Rigidbody2D>()) body->SetPosition({at.x, at.y});
    harness().Step(2);
  }

  // The key comes after StandAt because the shrine has to notice the hero before it can take his
  // key press.
  void Activate(game::Hero* hero, const game::Shrine& shrine) {
    StandAt(hero, shrine);
    harness().TapKey(kKeyE);
    harness().Step(2);
  }

  // Every hero's floating texts showing the line.
  int FloatingTextsSaying(const std::string& line) {
    int n = 0;
    for (const auto& go : harness().engine().world().objects()) {
      const auto* text = go->GetComponent<game::FloatingText>();
      // Inactive texts are skipped, so an exclaim that has run out no longer counts. The search is
      // for a part of the text, which lets the line stand among other characters.
      if (text && go->activeInHierarchy() && text->thisGuiText &&
          text->thisGuiText->text().find(line) != std::string::npos) {
        ++n;
      }
    }
    return n;
  }

  // Dereferences Global, so it needs the started scene.
  static game::ShrineEffectsManager& Boons() { return *game::ShrineEffectsManager::Global; }
};

TEST_F(ShrineTest, EachStoneGrantsItsOwnBoonToEveryHeroForSixtySecondsOfGameTime) {
  for (const StoneCase& stone : kStones) {
    SCOPED_TRACE(stone.command);
    game::Shrine& shrine = Spawn(stone.command);
    ASSERT_EQ(shrine.currentStone->type, stone.type);
    // Taken before the activation, so the few steps spent walking up and pressing the key are part
    // of the measured time.
    const float start = engine::Time::time();
    Activate(Hero1(), shrine);
    EXPECT_TRUE(shrine.hasBeenActivated);
    EXPECT_FALSE(shrine.boxCollider2D->enabled()) << "a shrine is used once";
    EXPECT_TRUE(Boons().*stone.flag);
    EXPECT_EQ(FloatingTextsSaying(stone.exclaim), 1);
    // Only its own flag is up.
    for (const StoneCase& other : kStones) {
      if (other.type != stone.type) {
        EXPECT_FALSE(Boons().*other.flag) << other.command;
      }
    }
    // Subtracting the time already used lands at 59.5 s after start, and one more second lands at
    // 60.5 s. The boon begins a few steps after start and ends slightly past 60 s, between the two
    // checks.
    harness().StepSeconds(59.5f - (engine::Time::time() - start));
    EXPECT_TRUE(Boons().*stone.flag) << "still running just before the minute is up";
    harness().StepSeconds(1.0f);
    EXPECT_FALSE(Boons().*stone.flag) << "over a minute after the activation";
    // The next stone in the loop needs a clean manager, since a boon left over would raise a
    // second flag in its check.
    EXPECT_TRUE(Boons().effects.empty());
    EXPECT_EQ(engine::GameObject::Find("/ShrineEffectsManager")->transform()->childCount(), 0);
  }
}

TEST_F(ShrineTest, TheBoonsShowOnTheHeroWhileTheyRun) {
  game::Hero* hero = Hero1();
  Activate(hero, Spawn("spawn haste shrine"));
  Activate(hero, Spawn("spawn wealth shrine"));
  Activate(hero, Spawn("spawn health regen shrine"));
  EXPECT_TRUE(hero->hasteEffect->activeSelf());
  EXPECT_TRUE(hero->wealthEffect->activeSelf());
  EXPECT_TRUE(hero->shrineHealthRegenParticles->emission().enabled);
  // Counted from the third activation, so 61 s outlasts all three boons.
  harness().StepSeconds(61.0f);
  EXPECT_FALSE(hero->hasteEffect->activeSelf());
  EXPECT_FALSE(hero->wealthEffect->activeSelf());
  EXPECT_FALSE(hero->shrineHealthRegenParticles->emission().enabled);
  EXPECT_TRUE(hero->shrineHealthRegenParticles->gameObject()->activeSelf())
      << "the regeneration particles only stop emitting";
}

// Shows that times add up rather than restart. The first shrine gives 60 s and the second, about
// 20 s later, moves the end to about 120 s; a restart would have ended the boon near 80 s. One
// entry in effects shows that the running boon was extended and no second one was made.
TEST_F(ShrineTest, ASecondShrineOfARunningKindAddsAMinuteToTheSameBoon) {
  game::Hero* hero = Hero1();
  const float start = engine::Time::time();
  Activate(hero, Spawn("spawn haste shrine"));
  harness().StepSeconds(20.0f);
  Activate(hero, Spawn("spawn haste shrine"));
  ASSERT_EQ(Boons().effects.size(), 1u);
  EXPECT_EQ(FloatingTextsSaying("Swiftness!"), 0) << "the first exclaim is gone, no second came";
  harness().StepSeconds(119.5f - (engine::Time::time() - start));
  EXPECT_TRUE(Boons().hasteEffectIsActive) << "120 s after the first activation";
  harness().StepSeconds(1.0f);
  EXPECT_FALSE(Boons().hasteEffectIsActive);
}

// Fire starts near 0 s and cold near 30 s. At about 61 s fire is over while cold has nearly half
// its minute left, and at about 91 s cold is over too.
TEST_F(ShrineTest, TwoKindsRunSideBySideAndEndApart) {
  game::Hero* hero = Hero1();
  Activate(hero, Spawn("spawn fire shrine"));
  harness().StepSeconds(30.0f);
  Activate(hero, Spawn("spawn cold shrine"));
  EXPECT_TRUE(Boons().fireEffectIsActive);
  EXPECT_TRUE(Boons().coldEffectIsActive);
  harness().StepSeconds(31.0f);
  EXPECT_FALSE(Boons().fireEffectIsActive);
  EXPECT_TRUE(Boons().coldEffectIsActive);
  harness().StepSeconds(30.0f);
  EXPECT_FALSE(Boons().coldEffectIsActive);
}

TEST_F(ShrineTest, APausedGameKeepsTheBoonRunning) {
  Activate(Hero1(), Spawn("spawn double damage shrine"));
  engine::Time::SetTimeScale(0.0f);
  // Step counts frames, not game seconds: 60 a second for 90 seconds makes 5400 frames, in which
  // game time stands still at scale 0.
  harness().Step(60 * 90);
  EXPECT_TRUE(Boons().doubleDamageEffectIsActive) << "ninety seconds of pause cost no boon time";
  engine::Time::SetTimeScale(1.0f);
  harness().StepSeconds(61.0f);
  EXPECT_FALSE(Boons().doubleDamageEffectIsActive);
}

// The second shrine only prolongs the boon that is already running, yet it must still pay its own
// 100 coins. The payment therefore belongs to the activation and not to the start of a new boon.
TEST_F(ShrineTest, TheWealthShrinePaysAHundredCoinsEvenWhileItsBoonRuns) {
  game::Hero* hero = Hero1();
  const int coins = hero->coins;
  Activate(hero, Spawn("spawn wealth shrine"));
  // The coins arrive as a drop, so the count is read only after it has had time to reach the hero.
  harness().StepSeconds(1.5f);
  EXPECT_EQ(hero->coins, coins + 100) << "the coin drops onto the hero standing at the shrine";
  Activate(hero, Spawn("spawn wealth shrine"));
  harness().StepSeconds(1.5f);
  EXPECT_EQ(hero->coins, coins + 200);
}

// Tries the used shrine in two ways. The key press goes through the hero and the trigger, while
// the direct call skips both and so reaches the shrine's own check. Comparing endTime catches a
// silent extension that the number of effects would not show.
TEST_F(ShrineTest, AnActivatedShrineDoesNothingMore) {
  game::Hero* hero = Hero1();
  game::Shrine& shrine = Spawn("spawn fire shrine");
  Activate(hero, shrine);
  const float end = Boons().EffectOfType(game::ShrineStoneType::Fire)->ssh.endTime;
  // Pressed again where the trigger was: nothing is offered and nothing changes.
  Activate(hero, shrine);
  EXPECT_FLOAT_EQ(Boons().EffectOfType(game::ShrineStoneType::Fire)->ssh.endTime, end);
  shrine.Activate(hero);
  EXPECT_EQ(Boons().effects.size(), 1u);
  EXPECT_FLOAT_EQ(Boons().EffectOfType(game::ShrineStoneType::Fire)->ssh.endTime, end);
}

TEST_F(ShrineTest, ThePopUpNamesTheStoneWhileTheHeroStandsAtTheShrine) {
  game::Hero* hero = Hero1();
  game::Shrine& shrine = Spawn("spawn cold shrine");
  StandAt(hero, shrine);
  game::ShrinePopUp& popUp = *UI()->shrinePopUp;
  ASSERT_TRUE(popUp.gameObject()->activeSelf());
  EXPECT_EQ(popUp.title->text(), "Shrine of Chilling");
  EXPECT_EQ(popUp.description->text(),
            "\xE2\x80\xA2 Your weapons chill every monster they hit.\n\xE2\x80\xA2 Lasts 60 "
            "seconds.");
  EXPECT_NE(UI()->interactionText->thisGuiText->text().find("Activate the Shrine of Chilling"),
            std::string::npos);
  // The stone's icon stands left of the texts, and a boon shows no stars.
  ASSERT_NE(popUp.icon, nullptr);
  EXPECT_TRUE(popUp.icon->gameObject()->activeSelf());
  // Name and shape together identify the picture, so the icon is compared with the stone's own
  // texture on both.
  EXPECT_EQ(popUp.icon->look().name, shrine.currentStone->popUpIconTexture.name);
  EXPECT_EQ(popUp.icon->look().shape, shrine.currentStone->popUpIconTexture.shape);
  EXPECT_FALSE(popUp.stars->gameObject()->activeSelf());
  // The left edge of the description may touch the right edge of the icon but not cross it.
  EXPECT_GE(popUp.description->GetScreenRect().x,
            popUp.icon->GetScreenRect().x + popUp.icon->GetScreenRect().width);
  // The background has to be at least as wide as both parts side by side.
  EXPECT_GE(popUp.background->GetScreenRect().width,
            popUp.description->GetScreenRect().width + popUp.icon->GetScreenRect().width);
  // The box sits over the shrine with its pointer centred under it.
  const engine::Rect box = popUp.background->GetScreenRect();
  const engine::Rect pointer = popUp.triangle->GetScreenRect();
  EXPECT_NEAR(pointer.x + pointer.width / 2.0f, box.x + box.width / 2.0f, 1.0f);
  // Screen y grows upwards here: the pointer's top edge, y plus height, meets the box's lower edge
  // within a pixel.
  EXPECT_NEAR(pointer.y + pointer.height, box.y, 1.0f);

  // Six units to the side is out of the shrine's reach. As in StandAt, the body is moved along
  // with the transform.
  hero->transform()->SetPosition(shrine.transform()->position() +
                                 engine::Vector3(6.0f, 1.0f, 0.0f));
  hero->GetComponent<engine::Rigidbody2D>()->SetPosition(
      {hero->transform()->position().x, hero->transform()->position().y});
  harness().Step(2);
  EXPECT_FALSE(popUp.gameObject()->activeSelf()) << "gone once nobody shows it";
}

// The cast makes a value outside the six stones in kStones. Creation logs one message and still
// adds an effect, which falls back to a one-second life, so it is gone after 1.1 s; a second
// message has been logged by then.
TEST_F(ShrineTest, AStoneOfNoKnownKindLastsASecondAndSetsNoFlag) {
  Boons().CreateEffectWithStoneType(static_cast<game::ShrineStoneType>(9));
  EXPECT_TRUE(
      harness().LogContains("ShrineEffect does not have case to init for ShrineStoneType 9"));
  ASSERT_EQ(Boons().effects.size(), 1u);
  harness().StepSeconds(1.1f);
  EXPECT_TRUE(harness().LogContains("ShrineEffect does not have case for ShrineStoneType 9"));
  EXPECT_TRUE(Boons().effects.empty());
}

TEST_F(ShrineTest, TheHasteStoneBobsTwiceAsFastAndTheWealthStoneKeepsItsParticlesStill) {
  game::Shrine& haste = Spawn("spawn haste shrine");
  game::Shrine& wealth = Spawn("spawn wealth shrine");
  harness().Step(2);
  // One bob of the haste stone takes half as long as one of the wealth stone.
  EXPECT_FLOAT_EQ(haste.sshStone.duration * 2.0f, wealth.sshStone.duration);
  // Both rotations are taken after the first steps, so that only movement during the next half
  // second is compared.
  const engine::Quaternion still = wealth.currentStone->particles->transform()->localRotation();
  const engine::Quaternion turning = haste.currentStone->particles->transform()->localRotation();
  harness().StepSeconds(0.5f);
  EXPECT_EQ(wealth.currentStone->particles->transform()->localRotation(), still);
  EXPECT_NE(haste.currentStone->particles->transform()->localRotation(), turning);
}

TEST_F(ShrineTest, RoomShrinesChooseOneOfTheirStones) {
  engine::GameObject* prefab = engine::Resources::Load("Prefabs/Shrine");
  const auto* shrine = prefab->GetComponent<game::Shrine>();
  EXPECT_EQ(shrine->shrineStones.size(), 6u);
  game::Shrine& made = Spawn("spawn fire shrine");
  // The stone set by the command is switched off first. Whichever stone is drawn next, even the
  // same one, can then be active only because InitWithRandomStone turned it on.
  made.currentStone->gameObject()->SetActive(false);
  made.InitWithRandomStone();
  ASSERT_NE(made.currentStone, nullptr);
  EXPECT_TRUE(made.currentStone->gameObject()->activeSelf());
  EXPECT_TRUE(made.currentStone->smallStoneObject->activeSelf());
}

// Builds on the game scene fixture rather than on ShrineTest, because here the shrines have to
// come from a room and not from a spawn command.
class RoomShrineTest : public gametest::GameSceneTest {};

TEST_F(RoomShrineTest, ARoomThatDrawsItsShrinesStandsThemOnItsFloorEachWithAStone) {
  StartGameScene();
  game::LevelCreator& lc = BuildTheTown();
  // Has to come before the exit is taken, since the next room makes its draws while it is being
  // built.
  ASSERT_TRUE(UI()->devConsole->RunCommand("force shrines"));
  ASSERT_TRUE(gametest::TakeExit(harness(), lc, true));
  std::vector<game::Shrine*> shrines;
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(game::tags::kShrine)) {
    // The tag search covers the whole world, so shrines outside the current level's container are
    // left out of the count.
    if (go->transform()->IsChildOf(lc.currentLevelContainer->transform())) {
      shrines.push_back(go->GetComponent<game::Shrine>());
    }
  }
  EXPECT_EQ(shrines.size(), 2u) << "both draws forced";
  for (const game::Shrine* shrine : shrines) {
    ASSERT_TRUE(shrine->currentStone);
    EXPECT_TRUE(shrine->currentStone->gameObject()->activeInHierarchy());
    EXPECT_FALSE(shrine->hasBeenActivated);
  }
}

// Reuses all helpers of ShrineTest and changes only the number of heroes that SetUp starts with.
class CoopShrineTest : public ShrineTest {
 protected:
  int Players() const override { return 2; }
};

TEST_F(CoopShrineTest, EveryHeroGetsTheExclaimAndTheLookWhoeverActivatedTheShrine) {
  const std::vector<game::Hero*> heroes = Heroes();
  ASSERT_EQ(heroes.size(), 2u);
  // The second hero activates the shrine, so a boon that reached only the first hero or only the
  // one pressing the key would fail here.
  Activate(heroes[1], Spawn("spawn haste shrine"));
  EXPECT_EQ(FloatingTextsSaying("Swiftness!"), 2);
  for (game::Hero* hero : heroes) EXPECT_TRUE(hero->hasteEffect->activeSelf());
  harness().StepSeconds(61.0f);
  for (game::Hero* hero : heroes) EXPECT_FALSE(hero->hasteEffect->activeSelf());
}

}  // namespace
