#include "game/content/TownTemplates.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/RoomCreator.h"
#include "game/progression/ChallengeKeeper.h"
#include "game/story/Conversation.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

constexpr int kKeyE = 101;

class TownTemplatesTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    BuildTheTown();
  }
};

TEST_F(TownTemplatesTest, TheChallengeKeeperStandsInTownAndTalksToTheHero) {
  game::ChallengeKeeper* keeper = nullptr;
  for (engine::GameObject* npc : engine::GameObject::FindGameObjectsWithTag("NPC")) {
    if (auto* k = npc->GetComponent<game::ChallengeKeeper>()) keeper = k;
  }
  ASSERT_NE(keeper, nullptr);
  game::Hero* hero = Hero1();
  const engine::Vector3 at = keeper->transform()->position() + engine::Vector3(0.4f, 0.9f, 0.0f);
  hero->transform()->SetPosition(at);
  hero->thisRigidbody2D->SetPosition({at.x, at.y});
  harness().Step(2);
  harness().TapKey(kKeyE);

  EXPECT_EQ(keeper->hero.get(), hero);
  ASSERT_TRUE(keeper->conversation);
  EXPECT_TRUE(keeper->conversation->enabled());
  ASSERT_EQ(keeper->conversation->sentences.size(), 3u);
  EXPECT_EQ(keeper->conversation->sentences[1].words,
            game::LanguageManager::GetString("Samuel_CareToParticipateInAChallenge"));
}

}  // namespace
