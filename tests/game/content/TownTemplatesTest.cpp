/*
 * Plays the two town characters through the real game scene, as a player would: put the hero
 * beside one, press the talk key and look at the conversation that results. One test checks the
 * challenge keeper's lines, the other talks to the audiophile twice and follows her effect on the
 * stored sound switches. The town must be built before either can be found by tag.
 */
#include "game/content/TownTemplates.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Tags.h"
#include "game/core/audio/Audiophile.h"
#include "game/core/audio/AudiophileMood.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/RoomCreator.h"
#include "game/progression/ChallengeKeeper.h"
#include "game/story/Conversation.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

// These are the ASCII codes of the lower-case e and the space.
constexpr int kKeyE = 101;
constexpr int kKeySpace = 32;

class TownTemplatesTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    BuildTheTown();
  }
};

TEST_F(TownTemplatesTest, TheChallengeKeeperStandsInTownAndTalksToTheHero) {
  game::ChallengeKeeper* keeper = nullptr;
  for (engine::GameObject* npc : engine::GameObject::FindGameObjectsWithTag(game::tags::kNPC)) {
    // The tag is shared by other townspeople, so the component decides who is the keeper.
    if (auto* k = npc->GetComponent<game::ChallengeKeeper>()) keeper = k;
  }
  ASSERT_NE(keeper, nullptr);
  game::Hero* hero = Hero1();
  const engine::Vector3 at = keeper->transform()->position() + engine::Vector3(0.4f, 0.9f, 0.0f);
  hero->transform()->SetPosition(at);
  // The transform and the physics body get the same position, so that the two agree when the
  // frames below are stepped.
  hero->thisRigidbody2D->SetPosition({at.x, at.y});
  // The world gets two frames with the hero in his new place before the key is pressed.
  harness().Step(2);
  harness().TapKey(kKeyE);

  EXPECT_EQ(keeper->hero.get(), hero);
  ASSERT_TRUE(keeper->conversation);
  EXPECT_TRUE(keeper->conversation->enabled());
  // The size is asserted first because the next check indexes the second sentence.
  ASSERT_EQ(keeper->conversation->sentences.size(), 3u);
  EXPECT_EQ(keeper->conversation->sentences[1].words,
            game::LanguageManager::GetString("Samuel_CareToParticipateInAChallenge"));
}

// The audiophile stands in the town: the first talk is her greeting, the next one turns the
// music off, as the stored switch shows.
TEST_F(TownTemplatesTest, TheAudiophileStandsInTownAndHerSecondTalkTurnsTheMusicOff) {
  game::Audiophile* audiophile = nullptr;
  for (engine::GameObject* npc : engine::GameObject::FindGameObjectsWithTag(game::tags::kNPC)) {
    if (auto* a = npc->GetComponent<game::Audiophile>()) audiophile = a;
  }
  ASSERT_NE(audiophile, nullptr);
  EXPECT_EQ(audiophile->mood, game::AudiophileMood::Happy);
  game::Hero* hero = Hero1();
  // An ASSERT in this lambda returns from the lambda alone, so after a failed talk the test body
  // still carries on with its own checks.
  auto talk = [&] {
    const engine::Vector3 at =
        audiophile->transform()->position() + engine::Vector3(0.4f, 0.9f, 0.0f);
    hero->transform()->SetPosition(at);
    hero->thisRigidbody2D->SetPosition({at.x, at.y});
    harness().StepSeconds(0.6f);
    harness().TapKey(kKeyE);
    harness().Step(1);
    ASSERT_EQ(hero->currentConversation.get(), audiophile->conversation.get());
    // Read every line to the end.
    for (int i = 0; i < 200 && hero->currentConversation; ++i) {
      harness().TapKey(kKeySpace);
      harness().Step(8);
    }
    ASSERT_EQ(hero->currentConversation.get(), nullptr);
  };
  talk();
  EXPECT_TRUE(audiophile->hasIntroducedHerself);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("enableMusic"), 1);
  talk();
  // The switches are stored as 1 for on and -1 for off. Sound effects stay at 1, since this talk
  // changes the music alone.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("enableMusic"), -1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("enableSoundEffects"), 1);
  EXPECT_EQ(audiophile->mood, game::AudiophileMood::Sad);
}

}  // namespace
