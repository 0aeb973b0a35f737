/*
 * Covers how the player reuses its audio sources and at what volume it starts a clip. Each test
 * plays made-up clips, which have just a name and a length, on a player added to a running game
 * scene, then reads the source list or the audio system's records.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "game/core/audio/OneShotAudioPlayer.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class OneShotAudioPlayerTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    harness().Step();
    player_ =
        engine::GameObject::Create("OneShotAudioPlayer")->AddComponent<game::OneShotAudioPlayer>();
  }
  static std::shared_ptr<const engine::AudioClip> Clip(const char* name, float seconds) {
    engine::AudioClipShape shape;
    shape.length = seconds;
    return engine::AudioClip::Create(name, shape);
  }
  game::OneShotAudioPlayer* player_ = nullptr;
};

TEST_F(OneShotAudioPlayerTest, SourcesGrowOnlyWhileAllAreBusy) {
  player_->PlayAudioClip(Clip("a", 1.0f), 0.5f, Hero1());
  player_->PlayAudioClip(Clip("b", 1.0f), 0.5f, Hero1());
  ASSERT_EQ(player_->audioSources.size(), 2u);
  // Outlasts the 1.0 s clips by 0.1 s, so both sources are idle when the third request arrives.
  harness().StepSeconds(1.1f);
  player_->PlayAudioClip(Clip("c", 1.0f), 0.5f, Hero1());
  ASSERT_EQ(player_->audioSources.size(), 2u) << "an idle source is reused";
  EXPECT_EQ(player_->audioSources[0]->clip()->name(), "c");
}

TEST_F(OneShotAudioPlayerTest, TheEffectsLevelDecidesTheVolume) {
  harness().engine().audio().ClearRecords();
  player_->PlayAudioClip(Clip("quiet please", 0.2f), 0.25f, Hero1());
  const auto& records = harness().engine().audio().records();
  ASSERT_EQ(records.size(), 1u);
  // The call passed 0.25, yet 1.0 is recorded: that argument does not become the volume.
  EXPECT_FLOAT_EQ(records[0].volume, 1.0f);
}

}  // namespace
