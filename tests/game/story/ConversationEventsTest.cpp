// The events that conversations run on a dismissed line, and the endings they run after the
// last one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ScreenText.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameInfo.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/dungeon/SmallKey.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/HeroItemGet.h"
#include "game/hud/MyUI.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/progression/ChallengeType.h"
#include "game/story/AwardSouls.h"
#include "game/story/CollectSouls.h"
#include "game/story/Conversation.h"
#include "game/story/Cutscene.h"
#include "game/story/CutsceneController.h"
#include "game/story/ExclamationMark.h"
#include "game/story/GiveLaxativeToHero.h"
#include "game/story/HealHero.h"
#include "game/story/IncreaseMaxSouls.h"
#include "game/story/Laxative.h"
#include "game/story/OldMan1.h"
#include "game/story/OldMan1PrepareConvo.h"
#include "game/story/QuestGiverApparition.h"
#include "game/story/SoulForOldMan.h"
#include "tests/game/progression/LootSceneFixture.h"

namespace {

constexpr int kKeySpace = 32;

// Runs single events and endings directly on the old man's talk, without typing through his lines.
// An event reports that it is done by clearing the talk's eventBeingExecuted, so the tests step
// time to just before and just after the expected moment and ask TalkResumed on both sides.
class ConversationEventsTest : public gametest::LootSceneTest {
 protected:
  // Comes first in a test, after any challenge that is to be kept: it starts the scene and fills
  // the two pointers that the other helpers use.
  void Start(int heroes = 1) {
    StartWithHeroes(heroes);
    engine::GameObject* man =
        engine::GameObject::Find("/LevelCreator/LevelCreatorRoom Encampment/OldMan1(Clone)");
    ASSERT_NE(man, nullptr);
    oldMan_ = man->GetComponent<game::OldMan1>();
    talk_ = oldMan_->conversation.get();
  }

  // The event on its own child of the old man's talk object, as a line's event.
  template <class T>
  T& EventOnTalk() {
    // The event starts with its default fields; a test sets what it needs on the returned
    // reference before calling Run.
    engine::GameObject* go = engine::GameObject::Create("Event", talk_->gameObject());
    return *go->AddComponent<T>();
  }

  // The talk waits for the event, as it does after a dismissed line.
  void Run(game::ConversationEvent& event, game::Hero* hero) {
    // The slot is filled before the event runs. The other way round, an event that finished within
    // the call would be put back as still running.
    talk_->eventBeingExecuted = &event;
    event.ExecuteEvent(hero);
  }
  bool TalkResumed() const { return !talk_->eventBeingExecuted; }

  game::OldMan1* oldMan_ = nullptr;
  game::Conversation* talk_ = nullptr;
};

TEST_F(ConversationEventsTest, HealHeroHealsTheInjuredAndGoesOnAfterAPause) {
  Start();
  game::Hero* hero = Hero1();
  hero->health = 10;
  auto& heal = EventOnTalk<game::HealHero>();
  Run(heal, hero);
  // The two steps bracket the pause: at 0.3 s the hero is healed but the talk still waits, at 0.4
  // s it has gone on.
  harness().StepSeconds(0.3f);
  EXPECT_EQ(hero->health, hero->maxHealth) << "the super heart is picked up at once";
  EXPECT_FALSE(TalkResumed());
  harness().StepSeconds(0.1f);
  EXPECT_TRUE(TalkResumed());
}

TEST_F(ConversationEventsTest, HealHeroGivesNoHeartInTheHundredHealthChallengeButStillGoesOn) {
  // The challenge is kept before Start so that it is in place when the scene begins.
  KeepChallengeManager(game::ChallengeType::OneHundredHealthChallenge);
  Start();
  game::Hero* hero = Hero1();
  hero->health = 10;
  auto& heal = EventOnTalk<game::HealHero>();
  Run(heal, hero);
  // The same 0.4 s as in the healing case: the pause runs its course even though there is no heart
  // to wait for.
  harness().StepSeconds(0.4f);
  EXPECT_EQ(hero->health, 10);
  EXPECT_TRUE(TalkResumed());
}

TEST_F(ConversationEventsTest, TheGhostsHealLetsHerFloatAway) {
  Start();
  engine::GameObject* ghost = engine::GameObject::Create("QuestGiverApparition");
  auto* apparition = ghost->AddComponent<game::QuestGiverApparition>();
  auto* body = ghost->AddComponent<engine::Rigidbody2D>();
  auto* box = ghost->AddComponent<engine::BoxCollider2D>();
  engine::GameObject* talkObject = engine::GameObject::Create("Conversation Apparition", ghost);
  auto* talk = talkObject->AddComponent<game::Conversation>();
  auto* talkArea = talkObject->AddComponent<engine::BoxCollider2D>();
  talkArea->SetIsTrigger(true);
  // The heal sits under the talk, and the talk under the ghost, so one event can reach both the
  // conversation and the body that floats away.
  auto* heal = engine::GameObject::Create("HealHero", talkObject)->AddComponent<game::HealHero>();
  heal->isForApparition = true;
  talk->eventBeingExecuted = heal;
  heal->ExecuteEvent(Hero1());
  harness().StepSeconds(0.4f);
  EXPECT_TRUE(apparition->hasBeenTalkedTo);
  EXPECT_FLOAT_EQ(body->gravityScale(), game::HealHero::kApparitionGravityScale);
  // Both colliders go: the ghost's own box, and the trigger area of her talk.
  EXPECT_FALSE(box->enabled());
  EXPECT_FALSE(talkArea->enabled());
  EXPECT_EQ(talk->eventBeingExecuted, nullptr) << "her own talk goes on";
}

TEST_F(ConversationEventsTest, AwardSoulsPaysEveryHeroOneSoulATenthOfASecondThenAKey) {
  Start(2);
  const std::vector<game::Hero*> heroes = Heroes();
  auto& award = EventOnTalk<game::AwardSouls>();
  award.transform()->SetPosition(heroes[0]->transform()->position());
  // Four souls at a tenth of a second are paid out well within the first 1.2 s. The key comes a
  // second after the last of them, so it is still missing at 1.2 s and has arrived by 2.2 s.
  award.soulsToAward = 4;
  const int first = heroes[0]->souls;
  const int second = heroes[1]->souls;
  const int keys = heroes[0]->smallKeys;
  talk_->hero = heroes[0];
  heroes[0]->currentConversation = talk_;
  Run(award, heroes[0]);
  // The flag counts as turned in within the call itself, before any frame has passed;
  // eventsCompleted rises only later, and is checked once the key is in.
  EXPECT_EQ(heroes[0]->flagsTurnedIn, 1);
  harness().StepSeconds(1.2f);
  EXPECT_EQ(heroes[0]->souls, first + 4);
  EXPECT_EQ(heroes[1]->souls, second + 4) << "every hero gets the reward";
  // Any hero takes a key he touches: the second one steps aside so the key's flight shows.
  heroes[1]->transform()->SetPosition(heroes[0]->transform()->position() +
                                      engine::Vector3{6.0f, 0.0f, 0.0f});
  EXPECT_EQ(heroes[0]->smallKeys, keys) << "the key follows a second after the last soul";
  EXPECT_FALSE(TalkResumed());
  harness().StepSeconds(1.0f);
  EXPECT_EQ(heroes[0]->smallKeys, keys + 1) << "the key flies to the hero";
  EXPECT_EQ(heroes[0]->eventsCompleted, 1);
  EXPECT_TRUE(TalkResumed());
  // With nothing held before the flag, the hero ends up holding his last item.
  const game::Inventory& inventory = *heroes[0]->inventory;
  EXPECT_EQ(inventory.equippedItem, inventory.items.back());
}

TEST_F(ConversationEventsTest, AwardSoulsWithNoSoulsWaitsASecondForItsKey) {
  Start();
  auto& award = EventOnTalk<game::AwardSouls>();
  Hero1()->currentConversation = talk_;
  Run(award, Hero1());
  // The steps put the end of the wait between 0.9 s and 1.1 s, so having no souls to pay does not
  // end the event at once.
  harness().StepSeconds(0.9f);
  EXPECT_FALSE(TalkResumed());
  harness().StepSeconds(0.2f);
  EXPECT_TRUE(TalkResumed());
}

TEST_F(ConversationEventsTest, TheOldManGrowsHisElixirAndThrowsItIntoTheHerosHands) {
  Start();
  game::Hero* hero = Hero1();
  // This event is already part of the old man's talk in the scene, so the test takes that one and
  // does not add its own.
  auto* give = talk_->GetComponent<game::GiveLaxativeToHero>();
  ASSERT_NE(give, nullptr) << "the hand-over sits on his talk";
  Run(*give, hero);
  EXPECT_TRUE(UI()->homeTownManager->heroHasLaxativeForBigguns);
  ASSERT_TRUE(give->laxative);
  // A plain pointer into the bottle, which is destroyed when the catch scene ends. It must not be
  // read after the loop that presses through that scene.
  engine::Transform* elixir = give->laxative->transform();
  EXPECT_FLOAT_EQ(elixir->localScale().x, 0.0f) << "out of nothing";
  // The bottle takes half a second to grow, so 0.55 s is just past full size. It ends at a quarter
  // in width while its depth scale stays 1, and it has not left the spawn point.
  harness().StepSeconds(0.55f);
  EXPECT_NEAR(elixir->localScale().x, 0.25f, 1e-4f);
  EXPECT_NEAR(elixir->localScale().z, 1.0f, 1e-4f);
  const engine::Vector3 spawn = oldMan_->laxativeSpawnPoint->transform()->position();
  EXPECT_NEAR(elixir->position().x, spawn.x, 1e-3f);
  EXPECT_NEAR(elixir->position().y, spawn.y, 1e-3f);
  // Now 1.05 s have passed: half a second of growing and half a second of hanging, so the flight
  // has only just begun.
  harness().StepSeconds(0.5f);
  EXPECT_EQ(give->phase, 1) << "it hangs half a second, then flies";
  EXPECT_FALSE(TalkResumed());
  harness().StepSeconds(0.8f);
  EXPECT_TRUE(TalkResumed());
  EXPECT_NEAR(elixir->position().x, hero->transform()->position().x, 1e-3f);
  EXPECT_EQ(elixir->gameObject()->GetComponent<engine::Rigidbody2D>(), nullptr)
      << "caught, it flies no more";
  // He holds it up in the item-get pose, his own item put away, until the catch scene ends.
  game::HeroItemGet* pose = hero->itemGet.get();
  ASSERT_NE(pose, nullptr);
  EXPECT_NEAR(elixir->position().y, pose->transform()->position().y, 1e-3f);
  EXPECT_GT(elixir->position().y, hero->transform()->position().y + 1.0f) << "over his head";
  EXPECT_TRUE(pose->enabled());
  EXPECT_TRUE(pose->sunburst->gameObject()->activeSelf());
  // The item is remembered while it is put away, so that the same object can be checked again when
  // the pose ends.
  engine::GameObject* held = hero->inventory->equippedItem->gameObject();
  EXPECT_FALSE(held->activeSelf());
  harness().StepSeconds(3.0f);
  EXPECT_TRUE(pose->enabled()) << "the catch scene holds the pose until it is pressed through";
  ASSERT_TRUE(hero->cutsceneController);
  EXPECT_EQ(UI()->cutscene->textToDisplay,
            game::LanguageManager::GetString("Cutscene_YouGotTheLaxative"));
  // Space is tapped only when the scene has finished writing and its component is off, so no tap
  // is spent on a line still being typed. The limit of 600 passes makes a scene that never ends
  // fail the test instead of hanging it.
  for (int frame = 0; frame < 600 && hero->cutsceneController; ++frame) {
    const game::Cutscene& screen = *UI()->cutscene;
    if (!screen.isWritingDialogue && !screen.enabled()) harness().TapKey(kKeySpace);
    harness().Step(1);
  }
  EXPECT_FALSE(hero->cutsceneController) << "two presses end it";
  EXPECT_FALSE(pose->enabled()) << "the scene's end puts him back to normal";
  EXPECT_FALSE(pose->sunburst->gameObject()->activeSelf());
  EXPECT_TRUE(held->activeSelf());
  EXPECT_EQ(gametest::CountLive<game::Laxative>(harness()), 0) << "the bottle goes with the scene";
  harness().StepSeconds(1.4f);
  EXPECT_EQ(UI()->collectablesText->instructionsText->text(),
            game::LanguageManager::GetString("Cutscene_Instructions_GiveTheLaxtiveToMrBigguns"))
      << "once the screen is back from black, the objective names the cat";

  // The phase never goes back: a second run makes no second elixir.
  Run(*give, hero);
  harness().StepSeconds(2.0f);
  // The second run still has to release the talk, or the conversation would wait for a hand-over
  // that no longer happens.
  EXPECT_EQ(give->phase, 1);
  EXPECT_EQ(gametest::CountLive<game::Laxative>(harness()), 0);
  EXPECT_TRUE(TalkResumed());
}

TEST_F(ConversationEventsTest, CollectSoulsPacesOneSoulByTheSoulCap) {
  Start();
  struct Case {
    int cap;
    float seconds;
  };
  // The cases fit the smaller of 0.1 s and 3 s divided by the cap. A cap of 15 would give 0.2 s
  // and is held to 0.1 s, 30 gives exactly 0.1 s, and 45 gives 0.067 s, so filling a larger cap
  // takes no more than three seconds.
  const Case cases[] = {{15, 0.1f}, {30, 0.1f}, {45, 3.0f / 45.0f}};
  auto& collect = EventOnTalk<game::CollectSouls>();
  collect.hero = Hero1();
  for (const Case& c : cases) {
    Hero1()->maxSouls = c.cap;
    EXPECT_FLOAT_EQ(collect.GetSeconds(), c.seconds) << c.cap;
  }
}

TEST_F(ConversationEventsTest, CollectSoulsDrawsTheHerosSoulsAndNextTimeOpensTheSoulDoor) {
  Start();
  game::Hero* hero = Hero1();
  // The hero holds four souls more than the old man asks for, so the test can tell taking the
  // required number from taking everything.
  hero->maxSouls = 15;
  hero->souls = 14;
  oldMan_->soulsRequiredToOpenDoor = 10;
  engine::GameObject* soul = engine::GameObject::Create("SoulForOldMan");
  soul->AddComponent<game::SoulForOldMan>();
  // The prefab is only a pattern to copy, so it is switched off and takes no part in the scene
  // itself.
  soul->SetActive(false);
  auto& collect = EventOnTalk<game::CollectSouls>();
  collect.oldMan = oldMan_;
  collect.soulPrefab = soul;
  collect.keyhole = oldMan_->keyholeSoul;

  // One soul at once, then one every tenth of a second, each on the first frame due.
  Run(collect, hero);
  // Five souls have gone by now, the one taken at once and four at the tenths that follow, which
  // brings 14 down to 9.
  harness().StepSeconds(0.5f);
  EXPECT_EQ(hero->souls, 9);
  // After 1.25 s the remaining five have gone too. Collecting stops at the ten required, and the
  // hero keeps his other four.
  harness().StepSeconds(0.75f);
  EXPECT_EQ(hero->souls, 4);
  EXPECT_EQ(collect.soulsTransferred, 10);
  EXPECT_EQ(oldMan_->soulsRequiredToOpenDoor, 25) << "the next door asks for more";
  EXPECT_FALSE(TalkResumed());
  // The talk does not go on with the last soul taken, but a little later, once the transfer has
  // played out.
  harness().StepSeconds(0.6f);
  EXPECT_TRUE(TalkResumed());

  // He faces left already, so the souls leave his stick for the keyhole at once.
  Run(collect, hero);
  // This run spends the ten souls gathered before. The new demand of 25 does not matter to it,
  // although the hero has only 4 left.
  harness().StepSeconds(2.4f);
  EXPECT_FALSE(oldMan_->keyholeSoul->activeSelf()) << "the keyhole soul bursts";
  ASSERT_TRUE(oldMan_->door);
  EXPECT_EQ(oldMan_->door->phase, 0);
  // The door starts only after the keyhole soul has burst, and the talk waits until the door has
  // finished rising.
  harness().StepSeconds(1.0f);
  EXPECT_EQ(oldMan_->door->phase, 3) << "the soul door rises";
  EXPECT_FALSE(TalkResumed());
  harness().StepSeconds(1.0f);
  EXPECT_TRUE(TalkResumed());
  EXPECT_EQ(collect.soulsTransferred, 10);
  EXPECT_EQ(hero->souls, 4) << "the door took what the stick held";
}

TEST_F(ConversationEventsTest, IncreaseMaxSoulsWidensTheCapAndGoesOnASecondLater) {
  Start();
  game::Hero* hero = Hero1();
  // The old cap is read first, since the event raises it within the call, before a single frame is
  // stepped.
  const int cap = hero->maxSouls;
  auto& increase = EventOnTalk<game::IncreaseMaxSouls>();
  increase.oldMan = oldMan_;
  Run(increase, hero);
  EXPECT_EQ(hero->maxSouls, cap + game::Hero::maxSoulsIncrement);
  EXPECT_EQ(oldMan_->hero.get(), hero);
  harness().StepSeconds(0.9f);
  EXPECT_FALSE(TalkResumed());
  harness().StepSeconds(0.2f);
  EXPECT_TRUE(TalkResumed());
}

TEST_F(ConversationEventsTest, AfterHisTalkTheOldManSendsTheHeroBackWhileTheElixirIsAwaited) {
  Start();
  auto* ending = talk_->GetComponent<game::OldMan1PrepareConvo>();
  ASSERT_NE(ending, nullptr);
  game::HomeTownManager& story = *UI()->homeTownManager;
  // The cat's need stays set for both calls below; only the flag for the elixir changes, so it
  // alone decides between the reminder and the request.
  story.biggunsNeedsLaxative = true;
  story.heroHasLaxativeForBigguns = true;
  const std::string before = UI()->collectablesText->instructionsText->text();

  // Once the elixir is handed over his reminder puts up no mark.
  ending->DoEnding();
  // DoEnding acts within the call, so the mark and the objective text can be checked without
  // stepping.
  EXPECT_FALSE(talk_->exclamationMark);
  EXPECT_EQ(UI()->collectablesText->instructionsText->text(), before) << "no mark, no change";

  // While it is awaited his request marks him again.
  story.heroHasLaxativeForBigguns = false;
  ending->DoEnding();
  EXPECT_TRUE(talk_->exclamationMark);
  EXPECT_EQ(UI()->collectablesText->instructionsText->text(),
            "Tell Old Man Zuvive about Ve Zavizaz.");
}

}  // namespace
