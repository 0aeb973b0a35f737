/*
 * Tests the audiophile by herself, built by hand in the game scene rather than taken from the
 * town. Meet() stores the two sound switches, starts the scene and assembles her with her
 * conversation, talking point and neck. The tests then call PrepareConversation() directly, which
 * stands for one talk each time, and read the switches, her mood and the lines she would say.
 * Since the switches decide her starting mood, they must be stored before she is created.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/audio/Audiophile.h"
#include "game/monsters/ObjectAlwaysFacesHero.h"
#include "game/story/Conversation.h"
#include "game/story/TalkingPoint.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

using game::AudiophileMood;

class AudiophileTest : public gametest::GameSceneTest {
 protected:
  // Takes 1 for on, -1 for off and 0 for not set. It can be called again within a test: it starts
  // the scene anew and points audiophile_ at the new object.
  void Meet(int music, int effects) {
    engine::PlayerPrefs::SetInt("enableMusic", music);
    engine::PlayerPrefs::SetInt("enableSoundEffects", effects);
    StartGameScene();
    harness().Step();
    engine::GameObject* her = engine::GameObject::Create("Audiophile");
    her->AddComponent<game::ObjectAlwaysFacesHero>();
    engine::GameObject* talk =
        engine::GameObject::Create(game::Audiophile::kConversationObjectName, her);
    auto* conversation = talk->AddComponent<game::Conversation>();
    // One line stands in for her first-meeting lines, so a test can tell by the count whether they
    // were kept or replaced.
    conversation->sentences.push_back({});
    conversation->sentences.back().words = "Hi! I love music.";
    audiophile_ = her->AddComponent<game::Audiophile>();
    // Her parts are handed over before the step at the end, so they are in place for her first
    // frame.
    audiophile_->conversation = conversation;
    audiophile_->talkingPoint =
        engine::GameObject::Create("TalkingPoint", her)->AddComponent<game::TalkingPoint>();
    audiophile_->neck = engine::GameObject::Create("Neck", her);
    harness().Step();
  }
  // Refers to the conversation's own list, so it shows the current lines after a talk has
  // rewritten them.
  const std::vector<game::ConversationSentence>& Lines() const {
    return audiophile_->conversation->sentences;
  }
  static int Pref(const char* key) { return engine::PlayerPrefs::GetInt(key); }
  game::Audiophile* audiophile_ = nullptr;
};

TEST_F(AudiophileTest, HerStartingMoodFollowsTheStoredSwitches) {
  struct Case {
    int music, effects;
    int mood;
  };
  // Unset switches (0) are stored as on by the run sequencer before she wakes.
  const Case cases[] = {{1, 1, 1}, {-1, 1, 2}, {-1, -1, 3}, {1, -1, 0}, {0, 0, 1}};
  // For example, music off with effects on, -1 and 1, must give mood 2, while music on with
  // effects off gives 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.music) + "/" + std::to_string(c.effects));
    Meet(c.music, c.effects);
    EXPECT_EQ(static_cast<int>(audiophile_->mood), c.mood);
  }
}

TEST_F(AudiophileTest, TalksCycleMusicOffThenAllOffThenBothOn) {
  Meet(1, 1);
  // The first talk is the introduction. It sets the flag and leaves both switches as they were, so
  // the cycle starts with the second.
  audiophile_->PrepareConversation();
  EXPECT_TRUE(audiophile_->hasIntroducedHerself);
  ASSERT_EQ(Lines().size(), 1u) << "her first-meeting lines stay";
  EXPECT_EQ(Pref("enableMusic"), 1);

  audiophile_->PrepareConversation();
  EXPECT_EQ(Pref("enableMusic"), -1);
  EXPECT_EQ(Pref("enableSoundEffects"), 1);
  EXPECT_EQ(audiophile_->mood, AudiophileMood::Sad);
  // The size is asserted before the lines are indexed, here and in the next test.
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[0].words, "I've turned the music off for you.");
  EXPECT_EQ(Lines()[0].vocalPlays, 5);
  EXPECT_EQ(Lines()[0].talkingPoint.get(), audiophile_->talkingPoint.get());

  audiophile_->PrepareConversation();
  // The music was switched off one talk earlier, so now both are off.
  EXPECT_EQ(Pref("enableSoundEffects"), -1);
  EXPECT_EQ(audiophile_->mood, AudiophileMood::Depressed);
  EXPECT_EQ(Lines().size(), 4u);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f) << "only the voices remain";
  // In this mood she no longer turns towards the hero, so the component that does so is disabled.
  EXPECT_FALSE(audiophile_->GetComponent<game::ObjectAlwaysFacesHero>()->enabled());

  // The fourth talk closes the circle: both switches, her mood and the volume are back where they
  // began.
  audiophile_->PrepareConversation();
  EXPECT_EQ(Pref("enableMusic"), 1);
  EXPECT_EQ(Pref("enableSoundEffects"), 1);
  EXPECT_EQ(audiophile_->mood, AudiophileMood::Happy);
  EXPECT_EQ(Lines().back().words, "Happy days!");
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(AudiophileTest, HerFirstWordsDependOnHerMood) {
  Meet(-1, 1);
  audiophile_->PrepareConversation();
  // With the music already off she gets two new lines in place of the one Meet() gave her,
  // although this is still the introduction.
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[0].words, "Hey.");
  EXPECT_EQ(Lines()[1].words, "Life is dull with only sound effects, but I'll survive.");
  EXPECT_EQ(Pref("enableMusic"), -1) << "an introduction switches nothing";
}

TEST_F(AudiophileTest, SheNodsBackAndForth) {
  Meet(1, 1);
  engine::Transform* neck = audiophile_->neck->transform();
  // The two samples, 0.6 seconds apart, catch opposite ends of the nod, about -1.53 degrees and
  // then about 4. Angles read back from 0 to 360, so values above 180 are turned into negative
  // ones before comparing.
  harness().StepSeconds(0.6f);
  const float end = neck->localEulerAngles().z;
  // -1.53 degrees reads as 358.47.
  EXPECT_NEAR(end > 180.0f ? end - 360.0f : end, -1.53f, 0.3f);
  harness().StepSeconds(0.6f);
  const float back = neck->localEulerAngles().z;
  EXPECT_NEAR(back > 180.0f ? back - 360.0f : back, 4.0f, 0.3f);
}

}  // namespace
